/*
 * Turns asset file entries into live assets, generating each one when it is first asked for.
 * Loading a file only stores definitions; a later find or generateAll picks the registered
 * generator, hands it the entry's parameters as an AssetSpec, and files the result under its kind
 * and name. Kinds that have a keeper go through the disk cache first when their entry names a
 * generator. Problems gather in a LoadErrors list, and the code compares the list's size before
 * and after a step to see whether that step failed. All this shares one unlocked global registry,
 * and generators must be registered before the assets that need them are looked up, because a
 * failed definition is not tried again by find.
 */
#include "engine/scene/assets.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/disk_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/data_cache.hpp"
#include "engine/scene/file_util.hpp"

namespace orca {

// ---- AssetSpec ------------------------------------------------------------------------

AssetSpec::AssetSpec(const DataNode& params, std::string kind, std::string name, std::string file,
                     LoadErrors* errors)
    : params_(&params), kind_(std::move(kind)), name_(std::move(name)), file_(std::move(file)),
      errors_(errors), read_(std::make_shared<std::vector<std::string>>()),
      errorsAtStart_(errors ? errors->size() : 0) {}

// Notes each key that is present as read, which is what reportUnread checks against. The list sits
// behind a shared pointer, so copies of a spec add to the same one and this const method can still
// write to it.
const DataNode* AssetSpec::lookup(std::string_view key) const {
  const DataNode* v = params_->get(key);
  if (v && std::find(read_->begin(), read_->end(), key) == read_->end()) read_->emplace_back(key);
  return v;
}

// Counts as reading the key, so a generator that only tests for a parameter does not get it
// reported as unknown.
bool AssetSpec::has(std::string_view key) const { return lookup(key) != nullptr; }

// Without an error list the message goes to the log, and failed() stays false.
void AssetSpec::error(const std::string& message, std::string_view key) const {
  if (!errors_) {
    log("Asset " + kind_ + " '" + name_ + "': " + message);
    return;
  }
  // Uses get rather than lookup so that reporting a problem does not mark the key as read. A key
  // that is absent has no position, so the error points at the parameters as a whole.
  const DataNode* at = key.empty() ? params_ : params_->get(key);
  if (!at) at = params_;
  LoadError e;
  e.file = file_;
  e.line = at->line;
  e.column = at->column;
  e.objectPath = kind_ + " " + name_;
  e.field = std::string(key);
  e.message = message;
  errors_->push_back(std::move(e));
}

// Compares with the list's size when this spec was made. Child specs write to the same list, so
// their errors count for the parent too, as do errors that anyone else has added since.
bool AssetSpec::failed() const { return errors_ && errors_->size() > errorsAtStart_; }

void AssetSpec::wrong(std::string_view key, const DataNode& v, const char* expected) const {
  error(std::string("expected ") + expected + ", found " + v.describe(), key);
}

bool AssetSpec::getBool(std::string_view key, bool def) const {
  const DataNode* v = lookup(key);
  if (!v) return def;
  if (auto b = v->asBool()) return *b;
  wrong(key, *v, "true or false");
  return def;
}

int AssetSpec::getInt(std::string_view key, int def) const {
  const DataNode* v = lookup(key);
  if (!v) return def;
  auto i = v->asInt();
  // A whole number outside 32 bits is refused rather than cut down by the cast: 3000000000 is
  // reported and the default returned.
  if (i && *i >= INT32_MIN && *i <= INT32_MAX) return static_cast<int>(*i);
  wrong(key, *v, "a whole number");
  return def;
}

float AssetSpec::getFloat(std::string_view key, float def) const {
  const DataNode* v = lookup(key);
  if (!v) return def;
  if (auto d = v->asNumber()) return static_cast<float>(*d);
  wrong(key, *v, "a number");
  return def;
}

std::string AssetSpec::getString(std::string_view key, std::string def) const {
  const DataNode* v = lookup(key);
  if (!v) return def;
  if (v->isScalar()) return v->scalar;
  wrong(key, *v, "text");
  return def;
}

std::vector<float> AssetSpec::getFloats(std::string_view key) const {
  const DataNode* v = lookup(key);
  std::vector<float> out;
  if (!v) return out;
  if (!v->isList()) {
    wrong(key, *v, "a list of numbers");
    return out;
  }
  for (auto& i : v->items) {
    auto d = i.asNumber();
    if (!d) {
      wrong(key, i, "a number");
      // One bad item discards the numbers read so far, so callers get the whole list or an empty
      // one.
      return {};
    }
    out.push_back(static_cast<float>(*d));
  }
  return out;
}

namespace {
// Needs exactly N items: [1, 2] fails for a vec3 instead of being padded. On failure `out` may be
// partly filled, so callers use it only when this returns true.
template <int N>
bool numbers(const DataNode& v, float (&out)[N]) {
  if (!v.isList() || v.items.size() != N) return false;
  for (int i = 0; i < N; ++i) {
    auto d = v.items[static_cast<size_t>(i)].asNumber();
    if (!d) return false;
    out[i] = static_cast<float>(*d);
  }
  return true;
}
}  // namespace

vec2 AssetSpec::getVec2(std::string_view key, vec2 def) const {
  const DataNode* v = lookup(key);
  float f[2];
  if (!v) return def;
  if (numbers(*v, f)) return {f[0], f[1]};
  wrong(key, *v, "[x, y]");
  return def;
}

vec3 AssetSpec::getVec3(std::string_view key, vec3 def) const {
  const DataNode* v = lookup(key);
  float f[3];
  if (!v) return def;
  if (numbers(*v, f)) return {f[0], f[1], f[2]};
  wrong(key, *v, "[x, y, z]");
  return def;
}

vec4 AssetSpec::getVec4(std::string_view key, vec4 def) const {
  const DataNode* v = lookup(key);
  float f[4];
  if (!v) return def;
  if (numbers(*v, f)) return {f[0], f[1], f[2], f[3]};
  wrong(key, *v, "[x, y, z, w]");
  return def;
}

Color AssetSpec::getColor(std::string_view key, Color def) const {
  const DataNode* v = lookup(key);
  if (!v) return def;
  Color c;
  if (parseColor(*v, c)) return c;
  wrong(key, *v, "a colour ([r, g, b], [r, g, b, a] or \"#rrggbb\")");
  return def;
}

std::string AssetSpec::getPath(std::string_view key) const {
  std::string p = getString(key);
  if (p.empty()) return p;
  std::filesystem::path path(p);
  // Paths are taken from the asset file's folder, not the working directory. In
  // content/assets/a.yaml, "../tex/b.png" becomes content/assets/../tex/b.png, which the next line
  // shortens to content/tex/b.png by text alone, without touching the disk.
  if (path.is_relative() && !file_.empty()) path = std::filesystem::path(file_).parent_path() / path;
  return path.lexically_normal().string();
}

// The child points into the parent's parameter tree, so it must not outlive it. Its name is
// extended for messages, as in "OrcaBody.fin" for key fin of OrcaBody.
std::optional<AssetSpec> AssetSpec::child(std::string_view key) const {
  const DataNode* v = lookup(key);
  if (!v) return std::nullopt;
  if (!v->isMap() && !v->isList()) {
    wrong(key, *v, "a map or a list");
    return std::nullopt;
  }
  AssetSpec s(*v, kind_, name_ + "." + std::string(key), file_, errors_);
  return s;
}

// Each item's name carries its index from 0, so an error in the third item of parts reads
// "OrcaBody.parts[2]".
std::vector<AssetSpec> AssetSpec::items(std::string_view key) const {
  const DataNode* v = lookup(key);
  std::vector<AssetSpec> out;
  if (!v) return out;
  if (!v->isList()) {
    wrong(key, *v, "a list");
    return out;
  }
  for (size_t i = 0; i < v->items.size(); ++i)
    out.emplace_back(v->items[i], kind_, name_ + "." + std::string(key) + "[" + std::to_string(i) + "]", file_,
                     errors_);
  return out;
}

// Looks at this spec's own entries only. A child keeps a separate list of read keys, so unknown
// names inside a nested map show up only if reportUnread is called on that child.
void AssetSpec::reportUnread() const {
  if (!params_->isMap()) return;
  for (auto& e : params_->entries)
    if (std::find(read_->begin(), read_->end(), e.key) == read_->end()) {
      LoadError err;
      err.file = file_;
      err.line = e.line;
      err.column = e.column;
      err.objectPath = kind_ + " " + name_;
      err.field = e.key;
      err.message = "unknown parameter";
      if (errors_) errors_->push_back(std::move(err));
      else log("Asset " + kind_ + " '" + name_ + "': unknown parameter '" + e.key + "'");
    }
}

// ---- the registry ---------------------------------------------------------------------

namespace {

// What one file entry says about an asset, kept after generation so the asset's origin stays
// known.
struct Definition {
  std::string generator;
  // Serves error messages and also tells a reload from a clash: the same name coming from a
  // different file is an error.
  std::string file;
  std::shared_ptr<DataNode> params;  // shared so specs stay valid while a file is reloaded
  int line = 0, column = 0;
  // Set when generation fails, so find neither repeats the work nor logs again. Loading the
  // definition anew stores a fresh one with this cleared.
  bool failed = false;
};

// The nested maps go from kind to name; for generators the inner key "" is the kind's default. The
// std::less<> comparators allow lookups by string_view without building a string.
struct Registry {
  std::map<std::string, std::map<std::string, std::shared_ptr<Asset>, std::less<>>, std::less<>> assets;
  std::map<std::string, std::map<std::string, Definition, std::less<>>, std::less<>> defs;
  std::map<std::string, std::map<std::string, AssetGenerator, std::less<>>, std::less<>> generators;
  std::map<std::string, Assets::Keeper, std::less<>> keepers;
};

// Stands in for missing parameters, so generateAfresh can dereference a definition's params
// without a null test.
std::shared_ptr<DataNode> emptyMap() {
  auto n = std::make_shared<DataNode>();
  n->type = DataNode::Type::Map;
  return n;
}

// Never destroyed: assets may hold backend resources that are gone by the time statics end.
Registry& reg() {
  static Registry* r = new Registry;
  return *r;
}

// Finds without inserting, where operator[] would leave empty entries behind. The pointer stays
// good while other entries are added, since std::map does not move its nodes, but not once its own
// entry is erased.
template <class M>
auto* lookup2(M& m, std::string_view a, std::string_view b) {
  auto i = m.find(a);
  if (i == m.end()) return static_cast<decltype(&i->second.begin()->second)>(nullptr);
  auto j = i->second.find(b);
  return j == i->second.end() ? nullptr : &j->second;
}

// Counts are hashed ahead of the children so that nesting matters: [[1], 2] and [[1, 2]] would
// otherwise feed in the same sequence. Entries go in as stored, so reordering parameters gives
// another key.
void hashData(Fnv1a& h, const DataNode& n) {
  h.value(n.type), h.value(n.quoted), h.text(n.scalar);
  h.value(n.items.size());
  for (auto& i : n.items) hashData(h, i);
  h.value(n.entries.size());
  for (auto& e : n.entries) h.text(e.key), hashData(h, e.value);
}

// The file, line and column are left out, so moving an entry within or between files still finds
// its kept bytes.
uint64_t keyOf(std::string_view kind, std::string_view name, const Definition& d) {
  Fnv1a h;
  h.text(kind), h.text(name), h.text(d.generator);
  if (d.params) hashData(h, *d.params);
  return h.h;
}

std::shared_ptr<Asset> generateAfresh(std::string_view kind, std::string_view name, Definition& d, LoadErrors& errors);

// A generated asset, read back from the cache folder when this definition was generated before.
std::shared_ptr<Asset> generate(std::string_view kind, std::string_view name, Definition& d, LoadErrors& errors) {
  // Only named generators draw from their parameters alone; the default ones read files.
  auto keeper = reg().keepers.find(kind);
  if (keeper == reg().keepers.end() || d.generator.empty()) return generateAfresh(kind, name, d, errors);
  const uint64_t key = keyOf(kind, name, d);
  const std::string folder = "asset-" + std::string(kind);
  // Missing bytes, or bytes the keeper cannot use, fall through to a fresh generation that writes
  // the same key again. A hit skips the parameter checks, which is sound because only results that
  // passed them are written.
  if (auto bytes = DiskCache::read(folder, key))
    if (auto a = keeper->second.load(*bytes)) {
      // The keeper need not store the name; the texture keeper, for one, makes its texture with an
      // empty name.
      a->name = std::string(name);
      return a;
    }
  auto a = generateAfresh(kind, name, d, errors);
  if (a)
    if (auto bytes = keeper->second.save(*a); !bytes.empty()) DiskCache::write(folder, key, bytes);
  return a;
}

// Runs the generator and accepts its asset only if no error was added on the way. Exceptions
// derived from std::exception become errors here instead of reaching whoever asked for the asset.
std::shared_ptr<Asset> generateAfresh(std::string_view kind, std::string_view name, Definition& d, LoadErrors& errors) {
  size_t before = errors.size();
  auto fail = [&](const std::string& message) {
    errors.push_back({d.file, d.line, d.column, std::string(kind) + " " + std::string(name), "", "", message});
  };
  AssetGenerator* gen = lookup2(reg().generators, kind, d.generator);
  if (!gen) {
    fail(d.generator.empty() ? "no generator makes assets of kind '" + std::string(kind) + "'"
                             : "no generator '" + d.generator + "' for kind '" + std::string(kind) + "'");
    return nullptr;
  }
  auto params = d.params;  // keeps the parameters alive through the call
  AssetSpec spec(*params, std::string(kind), std::string(name), d.file, &errors);
  std::shared_ptr<Asset> a;
  try {
    a = (*gen)(spec);
  } catch (const std::exception& x) {
    fail(std::string("generator failed: ") + x.what());
  }
  // Only after a clean run: a generator that stopped at an error may not have reached its other
  // parameters, and those would be wrongly called unknown.
  if (errors.size() == before) spec.reportUnread();
  if (!a && errors.size() == before) fail("generator made nothing");
  // Drops even a finished asset if anything was reported, so a wrong value that fell back to its
  // default, or a misspelt parameter, still fails the definition.
  if (errors.size() != before) return nullptr;
  // The registry files the asset under the requested kind, and Assets::get casts on that basis, so
  // another kind must not get in.
  if (std::string_view(a->kind()) != kind) {
    fail("generator made a " + std::string(a->kind()) + ", not a " + std::string(kind));
    return nullptr;
  }
  a->name = std::string(name);
  return a;
}

}  // namespace

// Leaves a definition of the same name in place, but find looks at made assets first and so
// returns this one.
void Assets::add(std::shared_ptr<Asset> asset) {
  if (!asset) return;
  reg().assets[asset->kind()][asset->name] = std::move(asset);
}

std::shared_ptr<Asset> Assets::find(std::string_view kind, std::string_view name) {
  if (auto* a = lookup2(reg().assets, kind, name)) return *a;
  Definition* d = lookup2(reg().defs, kind, name);
  if (!d || d->failed) return nullptr;
  LoadErrors errors;
  auto a = generate(kind, name, *d, errors);
  if (!a) {
    // The errors are logged this once; later calls return null quietly until the definition is
    // loaded again.
    d->failed = true;
    for (auto& e : errors) log(e.str());
    return nullptr;
  }
  reg().assets[std::string(kind)][std::string(name)] = a;
  return a;
}

bool Assets::has(std::string_view kind, std::string_view name) {
  return lookup2(reg().assets, kind, name) || lookup2(reg().defs, kind, name);
}

// Defined assets are listed whether or not they have been made, and a name that is both made and
// defined appears once.
std::vector<std::string> Assets::names(std::string_view kind) {
  std::vector<std::string> out;
  if (auto i = reg().assets.find(kind); i != reg().assets.end())
    for (auto& [n, a] : i->second) out.push_back(n);
  if (auto i = reg().defs.find(kind); i != reg().defs.end())
    for (auto& [n, d] : i->second)
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

void Assets::keepGenerated(std::string kind, Keeper keeper) { reg().keepers[std::move(kind)] = std::move(keeper); }

void Assets::registerGenerator(std::string kind, AssetGenerator fn) {
  reg().generators[std::move(kind)][""] = std::move(fn);
}

void Assets::registerGenerator(std::string kind, std::string generator, AssetGenerator fn) {
  reg().generators[std::move(kind)][std::move(generator)] = std::move(fn);
}

bool Assets::hasGenerator(std::string_view kind, std::string_view generator) {
  return lookup2(reg().generators, kind, generator) != nullptr;
}

// Bad entries are reported and skipped while good ones are still defined, so a false result can
// leave part of the file loaded.
bool Assets::loadText(std::string_view text, const std::string& fileName, LoadErrors& errors) {
  size_t before = errors.size();
  auto err = [&](const DataNode& at, const std::string& what, const std::string& message) {
    errors.push_back({fileName, at.line, at.column, what, "", "", message});
  };
  auto root = std::make_shared<DataNode>();
  std::string perr;
  if (!parseKeptData(text, *root, perr)) {
    errors.push_back(errorAt(fileName, perr));
    return false;
  }
  if (root->isNull()) return true;  // an empty file defines nothing
  if (!root->isList()) {
    err(*root, "", "an asset file is a list of entries (kind, name, parameters), found " + root->describe());
    return false;
  }
  std::set<std::pair<std::string, std::string>> seen;
  for (const DataNode& item : root->items) {
    if (!item.isMap()) {
      err(item, "", "an asset entry is a map with kind, name and parameters, found " + item.describe());
      continue;
    }
    const DataNode* kind = item.get("kind");
    const DataNode* name = item.get("name");
    const DataNode* gen = item.get("generator");
    const DataNode* params = item.get("parameters");
    bool ok = true;
    for (auto& e : item.entries)
      if (e.key != "kind" && e.key != "name" && e.key != "generator" && e.key != "parameters") {
        errors.push_back({fileName, e.line, e.column, "", "", e.key, "unknown key in an asset entry"});
        ok = false;
      }
    if (!kind || !kind->isScalar() || kind->scalar.empty()) {
      err(kind ? *kind : item, "", "an asset entry needs a kind");
      continue;
    }
    if (!name || !name->isScalar() || name->scalar.empty()) {
      err(name ? *name : item, kind->scalar, "an asset entry needs a name");
      continue;
    }
    std::string what = kind->scalar + " " + name->scalar;
    if (gen && !gen->isScalar()) {
      err(*gen, what, "generator must be a name, found " + gen->describe());
      ok = false;
    }
    // A `parameters:` key with nothing after it is accepted and treated as an empty map.
    if (params && !params->isMap() && !params->isNull()) {
      err(*params, what, "parameters must be a map, found " + params->describe());
      ok = false;
    }
    auto& defs = reg().defs[kind->scalar];
    // The duplicate test must come first. The first entry has already stored its definition under
    // this file name, so a second one would otherwise pass for a reload and replace it.
    if (!seen.insert({kind->scalar, name->scalar}).second) {
      err(*name, what, "defined twice in this file");
      ok = false;
    } else if (auto it = defs.find(name->scalar); it != defs.end() && it->second.file != fileName) {
      err(*name, what, "already defined in " + it->second.file + ":" + std::to_string(it->second.line));
      ok = false;
    }
    if (!ok) continue;
    Definition d;
    d.generator = gen ? gen->scalar : "";
    d.file = fileName;
    d.line = item.line;
    d.column = item.column;
    // Points at the parameters but shares ownership of the whole parsed file, so the tree lives as
    // long as any definition made from it.
    d.params = params && params->isMap() ? std::shared_ptr<DataNode>(root, const_cast<DataNode*>(params))
                                         : emptyMap();
    defs[name->scalar] = std::move(d);
    // A reloaded definition replaces the asset made from the old one.
    if (lookup2(reg().assets, kind->scalar, name->scalar)) reg().assets[kind->scalar].erase(name->scalar);
  }
  return errors.size() == before;
}

// The path becomes the definitions' file name and is compared as text, so a reload must spell it
// the same way: "a.yaml" and "./a.yaml" count as two files and clash.
bool Assets::loadFile(const std::string& path, LoadErrors& errors) {
  std::string text;
  if (!readFile(path, text)) {
    errors.push_back({path, 0, 0, "", "", "", "cannot read the file"});
    return false;
  }
  return loadText(text, path, errors);
}

bool Assets::loadFolder(const std::string& dir, LoadErrors& errors) {
  bool ok = true;
  // loadFile stands before `&& ok` so that the remaining files are still read after one has
  // failed.
  for (const std::string& f : yamlFiles(dir)) ok = loadFile(f, errors) && ok;
  return ok;
}

// Definitions that failed earlier are tried again, so their problems are returned here even if
// find has already logged them.
bool Assets::generateAll(LoadErrors& errors) {
  size_t before = errors.size();
  // Names are gathered first because generators may add assets to the registry while they run.
  std::vector<std::pair<std::string, std::string>> todo;
  for (auto& [kind, defs] : reg().defs)
    for (auto& [name, d] : defs)
      if (!lookup2(reg().assets, kind, name)) todo.emplace_back(kind, name);
  for (auto& [kind, name] : todo) {
    // Made on the way by another generator (a material's texture, say): keep that copy.
    if (lookup2(reg().assets, kind, name)) continue;
    // Used without a null test, so a generator must not call clear or forgetFiles.
    Definition* d = lookup2(reg().defs, kind, name);
    if (auto a = generate(kind, name, *d, errors)) reg().assets[kind][name] = a;
    else d->failed = true;
  }
  return errors.size() == before;
}

// The definitions are the record of which assets came from files, so they are walked before being
// cleared. Anyone still holding such an asset keeps it alive.
void Assets::forgetFiles() {
  for (auto& [kind, defs] : reg().defs)
    if (auto it = reg().assets.find(kind); it != reg().assets.end())
      for (auto& [name, d] : defs) it->second.erase(name);
  reg().defs.clear();
}

// Keepers stay registered, as generators do, so files can be loaded again without setting the
// subsystems up anew.
void Assets::clear() {
  reg().assets.clear();
  reg().defs.clear();
}

}  // namespace orca
