// The asset registry: named assets by kind (meshes, materials, textures, sprites, fonts,
// clips, controllers), added from code or generated on first use from asset files.
//
// An asset file (content/assets/*.yaml) is a list of entries:
//   - kind: mesh            # the kind's name, as the asset class's kKind says
//     name: OrcaBody        # unique within its kind
//     generator: orca       # optional: a named generator of that kind
//     parameters: {length: 6, colour: [0.1, 0.1, 0.12]}
// Subsystems register a generator per kind (or named generators) that turns the parameters
// into an asset; the registry calls it the first time the asset is asked for.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/load_error.hpp"

namespace orca {

// The parameters of one asset entry, with typed lookups. A lookup of a key that is present
// but of the wrong form records an error at the value's place and returns the default; so do
// keys a generator never reads (a misspelt parameter), once the generator returns.
class AssetSpec {
 public:
  AssetSpec(const DataNode& params, std::string kind, std::string name, std::string file,
            LoadErrors* errors);

  const std::string& kind() const { return kind_; }
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }  // the asset file it comes from ("" in code)
  const DataNode& node() const { return *params_; }

  bool has(std::string_view key) const;
  bool getBool(std::string_view key, bool def) const;
  int getInt(std::string_view key, int def) const;
  float getFloat(std::string_view key, float def) const;
  std::string getString(std::string_view key, std::string def = {}) const;
  vec2 getVec2(std::string_view key, vec2 def) const;
  vec3 getVec3(std::string_view key, vec3 def) const;
  vec4 getVec4(std::string_view key, vec4 def) const;
  Color getColor(std::string_view key, Color def) const;  // [r,g,b], [r,g,b,a] or "#rrggbb[aa]"
  std::vector<float> getFloats(std::string_view key) const;
  // A file named relative to the asset file's folder, made absolute.
  std::string getPath(std::string_view key) const;
  // A nested map or list of parameters (a sub-spec sharing this one's error list).
  std::optional<AssetSpec> child(std::string_view key) const;
  // The items of a list parameter, each as a spec.
  std::vector<AssetSpec> items(std::string_view key) const;

  // Records a problem with the parameters (at `key`'s value, or at the entry when empty).
  void error(const std::string& message, std::string_view key = {}) const;
  bool failed() const;
  // Errors for parameters that were never read.
  void reportUnread() const;

 private:
  const DataNode* lookup(std::string_view key) const;
  void wrong(std::string_view key, const DataNode& v, const char* expected) const;
  const DataNode* params_;
  std::string kind_, name_, file_;
  LoadErrors* errors_;
  std::shared_ptr<std::vector<std::string>> read_;
  size_t errorsAtStart_ = 0;
};

// Makes an asset from its parameters; returns null (after spec.error) when it cannot.
using AssetGenerator = std::function<std::shared_ptr<Asset>(const AssetSpec& spec)>;

class Assets {
 public:
  // Adds or replaces the asset of its kind and name.
  static void add(std::shared_ptr<Asset> asset);
  // The asset, generating it from its definition on first use; null when there is none
  // (or its definition has errors, which are logged once).
  static std::shared_ptr<Asset> find(std::string_view kind, std::string_view name);
  template <class T>
  static std::shared_ptr<T> get(std::string_view name) {
    return std::dynamic_pointer_cast<T>(find(T::kKind, name));
  }
  // True when an asset of that kind and name exists or is defined (nothing is generated).
  static bool has(std::string_view kind, std::string_view name);
  static std::vector<std::string> names(std::string_view kind);

  // The default generator of a kind, and generators chosen by an entry's `generator:` key.
  static void registerGenerator(std::string kind, AssetGenerator fn);
  static void registerGenerator(std::string kind, std::string generator, AssetGenerator fn);
  static bool hasGenerator(std::string_view kind, std::string_view generator = {});
  // How generated assets of a kind are kept in the cache folder (`DiskCache`) between runs:
  // `save` lays one out as bytes (nothing: not kept), `load` makes it again from them (null:
  // unusable). Keyed by the kind, generator, name and parameters, so a changed definition is
  // generated afresh.
  struct Keeper {
    std::function<std::vector<uint8_t>(const Asset&)> save;
    std::function<std::shared_ptr<Asset>(std::span<const uint8_t>)> load;
  };
  static void keepGenerated(std::string kind, Keeper keeper);

  // Reads the definitions of one asset file, or of every *.yaml in a folder. Problems with
  // the file's form are returned; parameters are checked when an asset is generated.
  static bool loadFile(const std::string& path, LoadErrors& errors);
  static bool loadText(std::string_view text, const std::string& fileName, LoadErrors& errors);
  static bool loadFolder(const std::string& dir, LoadErrors& errors);
  // Generates every defined asset not yet made and returns their problems (the checker).
  static bool generateAll(LoadErrors& errors);

  // Forgets assets and definitions (generators stay).
  static void clear();
  // Forgets the definitions read from files and the assets made from them; assets added by
  // code (built-in meshes, say) stay.
  static void forgetFiles();
};

}  // namespace orca
