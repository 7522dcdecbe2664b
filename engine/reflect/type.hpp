// The type registry: component classes, their fields and operations by name, enumerations
// with fixed numbers and nested records. It serves scene files, copies, messages, delayed
// calls and the inspector.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/value.hpp"

namespace orca {

class Asset;
class Component;
class GameObject;
class Tracked;

enum class Kind : uint8_t {
  Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color,
  Enum, Array, Record, ObjectRef, ComponentRef, Asset,
};

struct TypeDesc;

struct FieldDesc {
  std::string name;
  const TypeDesc* type = nullptr;
  // The field's address inside its owner (a Component* for components, the record itself for
  // records), passed as void*.
  void* (*address)(void* owner) = nullptr;
};

struct TypeDesc {
  Kind kind = Kind::Int;
  std::string name;
  void (*copy)(void* dst, const void* src) = nullptr;

  // Enum: members with their fixed numbers.
  std::vector<std::pair<std::string, int>> members;
  int (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, int) = nullptr;
  const char* memberName(int v) const;
  bool memberValue(std::string_view name, int& out) const;

  // Array.
  const TypeDesc* elem = nullptr;
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;

  // Record.
  std::vector<FieldDesc> fields;
  const FieldDesc* field(std::string_view n) const;

  // Object and component references. `setRef` returns false when the target has the wrong type.
  Tracked* (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, Tracked*) = nullptr;
  Component* (*findOn)(GameObject&) = nullptr;  // the referenced class's component on an object
  const std::type_info* target = nullptr;        // the referenced class
  std::string targetName() const;                // its described name ("Text", "GameObject")

  // Assets.
  std::string assetKind;
  std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
  bool (*setAsset)(void*, std::shared_ptr<Asset>) = nullptr;
};

struct Operation {
  enum class Arg : uint8_t { None, Bool, Int, Float, String };
  std::function<void(Component&, const Value&)> call;
  Arg arg = Arg::None;
  bool sequence = false;  // starts a timed sequence
};

class ComponentType {
 public:
  std::string name;
  std::type_index cpp{typeid(void)};
  const ComponentType* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldDesc> fields;  // inherited fields first
  std::map<std::string, Operation, std::less<>> ops;
  std::vector<std::function<void(Component*)>> instanceClearers;

  const FieldDesc* field(std::string_view n) const;
  const Operation* op(std::string_view n) const;
  bool isA(const ComponentType& other) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& get();
  ComponentType& addComponent(std::string name, std::type_index cpp);
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index cpp) const;
  const std::vector<std::unique_ptr<ComponentType>>& components() const { return components_; }

  void addNamedType(const TypeDesc* t) { named_[t->name] = t; }
  const TypeDesc* findType(std::string_view name) const;

 private:
  std::vector<std::unique_ptr<ComponentType>> components_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byCpp_;
  std::map<std::string, const TypeDesc*, std::less<>> named_;
};

}  // namespace orca
