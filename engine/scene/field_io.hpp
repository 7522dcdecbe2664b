// Reading field values from content trees into described fields, and writing them back.
// Used by the scene loader, the dumper and tools that set or compare fields by name.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/load_error.hpp"

namespace orca {

// Where object paths resolve: a set of top-level objects by name (a scene's roots, or a
// template's single root under its authored name).
class PathScope {
 public:
  virtual ~PathScope() = default;
  // The object at `path`; null with `error` set when there is none or it is ambiguous.
  GameObject* find(std::string_view path, std::string& error) const;
  virtual std::vector<std::pair<std::string, GameObject*>> tops() const = 0;
};

// A scene's top-level objects, under their current names.
class ScenePathScope : public PathScope {
 public:
  explicit ScenePathScope(const Scene& s) : scene_(s) {}
  std::vector<std::pair<std::string, GameObject*>> tops() const override;

 private:
  const Scene& scene_;
};

// One step from a component to a value inside it: a field, or an array element.
struct FieldStep {
  const FieldDesc* field = nullptr;  // null for an index step
  size_t index = 0;
};
using FieldPath = std::vector<FieldStep>;

// Parses "speed", "items[2].name" against a component type; false with `error` if unknown.
bool parseFieldPath(const ComponentType& type, std::string_view text, FieldPath& out,
                    const TypeDesc*& leaf, std::string& error);
// The value's address inside `c` (null when an index is out of range now).
void* fieldAddress(Component& c, const FieldPath& path);
std::string fieldPathText(const FieldPath& path);

// Reads values, reporting each problem with file, place, object, class and field.
class ValueReader {
 public:
  std::string file;
  LoadErrors* errors = nullptr;
  std::string objectPath;
  std::string className;
  // Object and component references resolve here at once when set; otherwise they are
  // handed to `defer` to be resolved when the whole file is built.
  const PathScope* scope = nullptr;
  struct Deferred {
    Ref<Component> owner;
    FieldPath path;
    const TypeDesc* type;
    const DataNode* value;
    std::string objectPath, className, field;
  };
  std::function<void(Deferred)> defer;

  // Reads `v` into the component field at `path` (whose type is `t`). False on an error.
  bool read(Component& owner, FieldPath path, const TypeDesc& t, const DataNode& v);
  // Reads a value held outside any component (references resolve in `scope` at once).
  bool readValue(const TypeDesc& t, void* addr, const DataNode& v, const std::string& field);
  // Resolves one deferred reference in `scope`.
  bool resolve(const Deferred& d, const PathScope& scope);

 private:
  bool readAt(Component* owner, FieldPath& path, const TypeDesc& t, void* addr, const DataNode& v);
  bool readRef(const TypeDesc& t, void* addr, const DataNode& v, const PathScope& scope,
               const std::string& field);
  bool readAsset(const TypeDesc& t, void* addr, const DataNode& v, const std::string& field);
  bool fail(const DataNode& at, const std::string& field, const std::string& message);
};

// Writes a value in the canonical form the reader accepts. References are written as paths
// from the top of their scene ({template: Name} for template roots).
DataNode writeValue(const TypeDesc& t, const void* addr);

// While one lives, references to `root` are written as its path, not as its template: a template
// prototype that refers to its own root dumps back to what its file says.
class DumpRoot {
 public:
  explicit DumpRoot(const GameObject* root);
  ~DumpRoot();
  DumpRoot(const DumpRoot&) = delete;
  DumpRoot& operator=(const DumpRoot&) = delete;
  static const GameObject* current();

 private:
  const GameObject* previous_;
};
// Equal values, numbers within `tolerance` (0: exactly as written).
bool sameData(const DataNode& a, const DataNode& b, double tolerance = 0.0);

// The path of an object from the top of its scene, as references write it.
std::string objectPathOf(const GameObject& o);

}  // namespace orca
