/*
 * Turns YAML scene text into objects in a Scene, either spread over several steps or all at once.
 * Both ways run the same job: its first step parses, the next ones build objects, and references
 * are resolved last; the immediate loaders just call it in a loop until it reports success or
 * failure. Files read from disk go through a small cache of parsed documents, while text passed in
 * is parsed afresh. Errors gather in the job, and a single one makes the load fail. The scene and
 * template checkers build into a throwaway scene and judge by whether the error list grew.
 */
#include "engine/scene/scene_files.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/data_cache.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/object_builder.hpp"
#include "engine/scene/template_store.hpp"

namespace orca {
namespace {

constexpr size_t kObjectsPerStep = 250;  // objects built per frame of an asynchronous load

// Parsed scene files, so that loading a scene again (a replay, the next level in the same
// scene) skips reading the YAML. A few of the latest are kept; a changed file is read again.
struct ParsedFile {
  std::string path;
  std::filesystem::file_time_type time;
  uintmax_t size = 0;
  std::shared_ptr<const DataNode> doc;
};
constexpr size_t kParsedKept = 4;

std::vector<ParsedFile>& parsedFiles() {
  static auto* files = new std::vector<ParsedFile>;  // never destroyed: used until exit
  return *files;
}

// A hit needs the same path, time and size. If the time or size cannot be read, both the lookup
// and the storing are skipped, so the file is parsed again on each such call. Failed parses are
// not stored either.
std::shared_ptr<const DataNode> parsedFile(const std::string& path, LoadErrors& errors) {
  std::error_code ec;
  // Taken before the contents are read: a file changed in between is stored under its old time and
  // size, so the next call finds a mismatch and reads it again.
  auto time = std::filesystem::last_write_time(path, ec);
  uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
  auto& files = parsedFiles();
  for (size_t i = 0; !ec && i < files.size(); ++i)
    if (files[i].path == path && files[i].time == time && files[i].size == size) {
      std::rotate(files.begin() + static_cast<long>(i), files.begin() + static_cast<long>(i) + 1, files.end());
      return files.back().doc;  // most recently used last
    }
  std::string text;
  if (!readFile(path, text)) {
    errors.push_back({path, 0, 0, "", "", "", "cannot read the file"});
    return nullptr;
  }
  auto doc = std::make_shared<DataNode>();
  std::string perr;
  if (!parseKeptData(text, *doc, perr)) {
    errors.push_back(errorAt(path, perr));
    return nullptr;
  }
  std::erase_if(files, [&](const ParsedFile& f) { return f.path == path; });
  if (!ec) files.push_back({path, time, size, doc});
  // The front is the least recently used entry, since hits and new entries go to the back. A job
  // still building from a dropped document keeps it alive through its own shared_ptr.
  if (files.size() > kParsedKept) files.erase(files.begin());
  return doc;
}

// Builds one scene file: parse on the first step, then a batch of top-level objects per
// step, then references once everything exists.
class FileSceneJob : public SceneLoadJob {
 public:
  FileSceneJob(std::string file, std::optional<std::string> text, bool logErrors)
      : file_(std::move(file)), text_(std::move(text)), log_(logErrors) {}

  // Returns 1 when loaded, -1 on errors and the progress otherwise. Each call must get the same
  // scene, because the builder holds a reference to the one from the first call.
  float advance(Scene& scene) override {
    if (!parsed_) return begin(scene);
    const auto& items = objects_->items;
    size_t budget = 0;
    // A top-level object is built whole, so a step can pass the limit: with three subtrees of 200
    // objects, the first step builds two of them, 400 objects.
    while (next_ < items.size() && budget < kObjectsPerStep) {
      size_t n = ObjectBuilder::countObjects(items[next_]);
      builder_->build(items[next_++], nullptr);
      budget += n;
      built_ += n;
    }
    // After 400 of 600 objects this gives 0.05 + 0.9 * 400 / 600 = 0.65. total_ cannot be zero
    // here, as built_ has already reached the step limit.
    if (next_ < items.size()) return 0.05f + 0.9f * static_cast<float>(built_) / static_cast<float>(total_);
    builder_->resolve(ScenePathScope(scene));
    return finish();
  }

  LoadErrors errors;

 private:
  float begin(Scene& scene) {
    // Set before anything else, because a scene without objects calls advance() from below, which
    // would otherwise come straight back here.
    parsed_ = true;
    holder_ = text_ ? parseText(*text_) : parsedFile(file_, errors);
    if (!errors.empty() || !holder_) return finish();
    const DataNode& doc_ = *holder_;
    static const DataNode kNoObjects = [] {
      DataNode n;
      n.type = DataNode::Type::List;
      return n;
    }();
    // A wrong key or shape does not stop the job: it goes on with the objects it found, or with
    // none, so one load can report further errors before finish() fails it.
    objects_ = &kNoObjects;
    if (doc_.isMap()) {
      for (auto& e : doc_.entries)
        if (e.key != "objects")
          errors.push_back({file_, e.line, e.column, "", "", "", "unknown key '" + e.key + "' (a scene file has objects)"});
      if (const DataNode* o = doc_.get("objects")) {
        if (o->isList()) objects_ = o;
        else if (!o->isNull())
          errors.push_back({file_, o->line, o->column, "", "", "", "objects are a list, found " + o->describe()});
      }
    } else if (!doc_.isNull()) {
      errors.push_back({file_, doc_.line, doc_.column, "", "", "",
                        "a scene file is a map with a list of objects, found " + doc_.describe()});
    }
    for (auto& item : objects_->items) total_ += ObjectBuilder::countObjects(item);
    builder_ = std::make_unique<ObjectBuilder>(file_, scene, errors);
    return objects_->items.empty() ? advance(scene) : 0.05f;
  }

  std::shared_ptr<const DataNode> parseText(const std::string& text) {
    auto doc = std::make_shared<DataNode>();
    std::string perr;
    if (parseKeptData(text, *doc, perr)) return doc;
    errors.push_back(errorAt(file_, perr));
    return nullptr;
  }

  float finish() {
    if (errors.empty()) return 1.0f;
    if (log_)
      for (auto& e : errors) log(e.str());
    return -1.0f;
  }

  std::string file_;
  std::optional<std::string> text_;
  bool log_;
  bool parsed_ = false;
  std::shared_ptr<const DataNode> holder_;  // the parsed file, kept while the job builds from it
  const DataNode* objects_ = nullptr;
  std::unique_ptr<ObjectBuilder> builder_;
  size_t next_ = 0, built_ = 0, total_ = 0;
};

bool runJob(FileSceneJob& job, Scene& scene, LoadErrors& errors) {
  float p = 0;
  do p = job.advance(scene);
  while (p >= 0 && p < 1);
  // Appended rather than assigned, since the caller's list may already hold errors from earlier
  // files.
  errors.insert(errors.end(), job.errors.begin(), job.errors.end());
  return p >= 1;
}

}  // namespace

void registerSceneFolder(Engine& engine, const std::string& dir) {
  // The path is captured by value because the factory can run long after this loop; the file
  // itself is not opened until the job's first step.
  for (const std::string& f : yamlFiles(dir)) engine.registerScene(stemOf(f), [f] { return sceneFileJob(f); });
}

void registerContent(Engine& engine, const std::string& contentDir) {
  registerSceneFolder(engine, contentDir + "/scenes");
  Templates::addFolder(contentDir + "/templates");
  LoadErrors errors;
  Assets::loadFolder(contentDir + "/assets", errors);
  for (auto& e : errors) log(e.str());
}

std::unique_ptr<SceneLoadJob> sceneFileJob(std::string path) {
  return std::make_unique<FileSceneJob>(std::move(path), std::nullopt, true);
}

bool loadSceneFile(const std::string& path, Scene& scene, LoadErrors& errors) {
  FileSceneJob job(path, std::nullopt, false);
  return runJob(job, scene, errors);
}

bool loadSceneText(std::string_view text, const std::string& fileName, Scene& scene, LoadErrors& errors) {
  FileSceneJob job(fileName, std::string(text), false);
  return runJob(job, scene, errors);
}

bool checkText(std::string_view text, const std::string& fileName, ContentKind kind, LoadErrors& errors) {
  // Only errors added by this call count: a list that enters with two errors and leaves with two
  // still gives true.
  size_t before = errors.size();
  switch (kind) {
    case ContentKind::Scene: {
      Scene scratch("check");
      loadSceneText(text, fileName, scratch, errors);
      break;
    }
    case ContentKind::Template: {
      Scene scratch("check");
      detail::buildTemplate(text, fileName, scratch, errors);
      break;
    }
    case ContentKind::Assets:
      if (Assets::loadText(text, fileName, errors)) Assets::generateAll(errors);
      break;
  }
  return errors.size() == before;
}

bool checkFile(const std::string& path, ContentKind kind, LoadErrors& errors) {
  std::string text;
  if (!readFile(path, text)) {
    errors.push_back({path, 0, 0, "", "", "", "cannot read the file"});
    return false;
  }
  return checkText(text, path, kind, errors);
}

}  // namespace orca
