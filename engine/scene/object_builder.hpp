// Builds scene objects from their descriptions in a parsed content file, checking every
// key, class, field and value; references are resolved once the whole file is built.
#pragma once
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/field_io.hpp"
#include "engine/scene/load_error.hpp"

namespace orca {

class ObjectBuilder {
 public:
  ObjectBuilder(std::string file, Scene& scene, LoadErrors& errors);

  // Builds one object (and its subtree) under `parent`, or at the scene's top level.
  // Returns null when the description is too broken to make an object.
  GameObject* build(const DataNode& desc, Transform* parent);
  // Resolves every reference met so far in `scope`.
  void resolve(const PathScope& scope);
  // The number of objects a description makes (a template copy counts as one).
  static size_t countObjects(const DataNode& desc);

 private:
  GameObject* buildPlain(const DataNode& desc, Transform* parent, const std::string& path);
  GameObject* buildInstance(const DataNode& desc, Transform* parent, const std::string& parentPath);
  void readHeader(const DataNode& desc, GameObject& o, const std::string& path);
  void readTransform(const DataNode& v, GameObject& o, const std::string& path);
  void readComponents(const DataNode& list, GameObject& o, const std::string& path);
  void readFields(const DataNode& desc, Component& c, const std::string& path,
                  std::initializer_list<const char*> reserved);
  void readOverrides(const DataNode& list, GameObject& root, const std::string& authoredName,
                     const std::string& path);
  void readChildren(const DataNode& list, GameObject& o, const std::string& path);
  void error(const DataNode& at, const std::string& path, const std::string& message,
             const std::string& cls = {}, const std::string& field = {});
  void errorAtKey(const DataNode::Entry& e, const std::string& path, const std::string& message,
                  const std::string& cls = {});

  std::string file_;
  Scene& scene_;
  LoadErrors& errors_;
  ValueReader reader_;
  std::vector<ValueReader::Deferred> deferred_;
};

}  // namespace orca
