/*
 * Moves field values between live components and DataNode trees, led by the type descriptions.
 * ValueReader goes down a value and its TypeDesc together and stores each leaf through a raw
 * address, collecting errors with their place in the file. References to objects may have to wait
 * until the objects exist: they are queued as a Deferred and later finished by resolve, which
 * finds the address again from the stored field path. writeValue goes the other way in forms the
 * reader accepts, and sameData compares the results. Object paths are looked up through a
 * PathScope, so the same text can be resolved among different sets of top-level objects.
 */
#include "engine/scene/field_io.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/templates.hpp"

namespace orca {

// ---- paths ----------------------------------------------------------------------------

GameObject* PathScope::find(std::string_view path, std::string& error) const {
  // One leading slash is optional: "/A/B" and "A/B" name the same object.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) {
    error = "an empty path names no object";
    return nullptr;
  }
  GameObject* at = nullptr;
  std::string walked;
  size_t start = 0;
  // The `<=` lets a trailing slash produce a last, empty segment. "A/" therefore looks for a child
  // with an empty name under A instead of quietly meaning A.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    GameObject* found = nullptr;
    int count = 0;
    if (!at) {
      // All matches are counted but only the first is kept, so the message for an ambiguous path
      // can say how many there are.
      for (auto& [name, o] : tops())
        if (name == seg && ++count == 1) found = o;
    } else {
      for (Transform* c : at->transform().children())
        if (c->gameObject().name == seg && ++count == 1) found = &c->gameObject();
    }
    std::string where = walked.empty() ? "at the top level" : "under '" + walked + "'";
    if (count == 0) {
      error = "no object '" + std::string(seg) + "' " + where + " (path '" + std::string(path) + "')";
      return nullptr;
    }
    // Checked at each level, so two objects named "A" make "A/B" ambiguous even when only one of
    // them has a child B.
    if (count > 1) {
      error = "path '" + std::string(path) + "' is ambiguous: " + std::to_string(count) + " objects named '" +
              std::string(seg) + "' " + where;
      return nullptr;
    }
    at = found;
    walked += (walked.empty() ? "" : "/") + std::string(seg);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return at;
}

std::vector<std::pair<std::string, GameObject*>> ScenePathScope::tops() const {
  std::vector<std::pair<std::string, GameObject*>> out;
  for (GameObject* r : scene_.roots()) out.emplace_back(r->name, r);
  return out;
}

std::string objectPathOf(const GameObject& o) { return o.path(); }

// ---- field paths ----------------------------------------------------------------------

bool parseFieldPath(const ComponentType& type, std::string_view text, FieldPath& out, const TypeDesc*& leaf,
                    std::string& error) {
  // Splits text such as "items[2].name" into the steps items, index 2 and name, and leaves `leaf`
  // at the type of the last one. Only the form is checked here: whether the list has an element 2
  // depends on the object, and fieldAddress finds that out.
  out.clear();
  leaf = nullptr;
  size_t i = 0;
  // Takes the characters up to the next '.' or '[' and leaves `i` on that character, or at the
  // end.
  auto name = [&] {
    size_t s = i;
    while (i < text.size() && text[i] != '.' && text[i] != '[') ++i;
    return text.substr(s, i - s);
  };
  std::string_view first = name();
  const FieldDesc* f = type.field(first);
  if (!f) {
    error = type.name + " has no field '" + std::string(first) + "'";
    return false;
  }
  out.push_back({f, 0});
  leaf = f->type;
  while (i < text.size()) {
    if (text[i] == '[') {
      size_t close = text.find(']', i);
      if (leaf->kind != Kind::Array || close == std::string_view::npos) {
        error = "'" + std::string(text) + "': '" + std::string(text.substr(0, i)) + "' is not a list";
        return false;
      }
      std::string_view digits = text.substr(i + 1, close - i - 1);
      size_t idx = 0;
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), idx);
      // from_chars stops at the first character that is not a digit, so the end is compared as
      // well: "1x" leaves it short. A minus sign fails for an unsigned index.
      if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) {
        error = "'" + std::string(text) + "': bad index '" + std::string(digits) + "'";
        return false;
      }
      out.push_back({nullptr, idx});
      leaf = leaf->elem;
      i = close + 1;
    } else {
      ++i;  // '.'
      std::string_view sub = name();
      const FieldDesc* rf = leaf->kind == Kind::Record ? leaf->field(sub) : nullptr;
      if (!rf) {
        error = "'" + std::string(text) + "': " + leaf->name + " has no field '" + std::string(sub) + "'";
        return false;
      }
      out.push_back({rf, 0});
      leaf = rf->type;
    }
  }
  return true;
}

// Follows the path from the component through its current storage. Gives null when an index is
// past the list's present size. The address goes stale once a list along the path is resized, so
// longer-lived code keeps the path and calls this again.
void* fieldAddress(Component& c, const FieldPath& path) {
  void* addr = static_cast<void*>(&c);
  const TypeDesc* cur = nullptr;
  for (const FieldStep& s : path) {
    if (s.field) {
      addr = s.field->address(addr);
      cur = s.field->type;
    } else {
      if (!cur || cur->kind != Kind::Array || s.index >= cur->size(addr)) return nullptr;
      addr = cur->at(addr, s.index);
      cur = cur->elem;
    }
  }
  return addr;
}

// The text form that parseFieldPath reads: a dot before each field but the first, and indexes in
// brackets.
std::string fieldPathText(const FieldPath& path) {
  std::string s;
  for (const FieldStep& st : path) {
    if (st.field) s += (s.empty() ? "" : ".") + st.field->name;
    else s += "[" + std::to_string(st.index) + "]";
  }
  return s;
}

// ---- reading --------------------------------------------------------------------------

namespace {

// Reads N numbers from a list of exactly that length, or from a map using some of the first N
// names. Names missing from the map leave their number as it was, so {y: 5} changes only y. An
// unknown name refuses the map before anything is stored.
template <int N>
bool readFloats(const DataNode& v, float* out, const char* const* names) {
  if (v.isList()) {
    if (v.items.size() != N) return false;
    for (int i = 0; i < N; ++i) {
      auto d = v.items[static_cast<size_t>(i)].asNumber();
      if (!d) return false;
      out[i] = static_cast<float>(*d);
    }
    return true;
  }
  if (v.isMap()) {
    for (auto& e : v.entries) {
      bool known = false;
      for (int i = 0; i < N; ++i) known = known || e.key == names[i];
      if (!known) return false;
    }
    for (int i = 0; i < N; ++i) {
      const DataNode* c = v.get(names[i]);
      if (!c) continue;
      auto d = c->asNumber();
      if (!d) return false;
      out[i] = static_cast<float>(*d);
    }
    return true;
  }
  return false;
}

const char* const kXyzw[] = {"x", "y", "z", "w"};

// The first number of a list or map of numbers (vectors, rotations, colours) that a float
// cannot hold; it would become infinity, and angles made from it NaN.
const DataNode* tooBigForFloat(const DataNode& v) {
  // A node that is not a number is passed over here; the reader for its type reports it.
  auto big = [](const DataNode& n) {
    auto d = n.asNumber();
    return d && std::fabs(*d) > std::numeric_limits<float>::max();
  };
  for (auto& i : v.items)
    if (big(i)) return &i;
  for (auto& e : v.entries)
    if (big(e.value)) return &e.value;
  return nullptr;
}

bool isFloatTuple(Kind k) { return k == Kind::Vec2 || k == Kind::Vec3 || k == Kind::Vec4 || k == Kind::Quat || k == Kind::Color; }

std::string memberList(const TypeDesc& t) {
  std::string s;
  for (auto& [n, i] : t.members) s += (s.empty() ? "" : ", ") + n + " = " + std::to_string(i);
  return s;
}

}  // namespace

// Returns false in every case, so callers can report and leave in one statement. With no `errors`
// list the message is dropped but the failure still counts.
bool ValueReader::fail(const DataNode& at, const std::string& field, const std::string& message) {
  if (errors) errors->push_back({file, at.line, at.column, objectPath, className, field, message});
  return false;
}

bool ValueReader::read(Component& owner, FieldPath path, const TypeDesc& t, const DataNode& v) {
  void* addr = fieldAddress(owner, path);
  if (!addr) return fail(v, fieldPathText(path), "no such element");
  return readAt(&owner, path, t, addr, v);
}

// Reads a value that belongs to no component. The local FieldDesc exists only to put the field's
// name into messages; its pointer does not outlive the call, because without an owner readAt never
// defers.
bool ValueReader::readValue(const TypeDesc& t, void* addr, const DataNode& v, const std::string& field) {
  FieldPath none;
  FieldDesc named;
  named.name = field;
  if (!field.empty()) none.push_back({&named, 0});
  return readAt(nullptr, none, t, addr, v);
}

bool ValueReader::readAt(Component* owner, FieldPath& path, const TypeDesc& t, void* addr, const DataNode& v) {
  auto field = [&] { return fieldPathText(path); };  // made only for errors and references
  auto expected = [&](const std::string& what) { return fail(v, field(), "expected " + what + ", found " + v.describe()); };
  // Done before the switch so that the error points at the offending number itself, not at the
  // whole list or map.
  if (isFloatTuple(t.kind))
    if (const DataNode* big = tooBigForFloat(v)) return fail(*big, field(), "number " + big->scalar + " is out of range");
  switch (t.kind) {
    case Kind::Bool: {
      auto b = v.asBool();
      if (!b) return expected("true or false");
      *static_cast<bool*>(addr) = *b;
      return true;
    }
    case Kind::Int: {
      auto i = v.asInt();
      if (!i) return expected("a whole number");
      // asInt reads 64 bits, so a value such as 3000000000 gets this far and would not fit an int.
      if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        return fail(v, field(), "number " + v.scalar + " is out of range");
      *static_cast<int*>(addr) = static_cast<int>(*i);
      return true;
    }
    case Kind::Float:
    case Kind::Double: {
      auto d = v.asNumber();
      if (!d) return expected("a number");
      if (t.kind == Kind::Float) {
        // The number is finite as a double but may still be too large for a float: 1e39 would turn
        // into infinity.
        if (std::fabs(*d) > std::numeric_limits<float>::max()) return fail(v, field(), "number " + v.scalar + " is out of range");
        *static_cast<float*>(addr) = static_cast<float>(*d);
      } else {
        *static_cast<double*>(addr) = *d;
      }
      return true;
    }
    case Kind::String:
      // Any scalar will do for text, so a plain 12 or true gives "12" or "true". A null word was
      // parsed as Null and gives the empty string; to get the text "null", the file has to quote
      // it.
      if (v.isNull()) *static_cast<std::string*>(addr) = "";
      else if (v.isScalar()) *static_cast<std::string*>(addr) = v.scalar;
      else return expected("text");
      return true;
    case Kind::Vec2:
      if (!readFloats<2>(v, &static_cast<vec2*>(addr)->x, kXyzw)) return expected("[x, y]");
      return true;
    case Kind::Vec3:
      if (!readFloats<3>(v, &static_cast<vec3*>(addr)->x, kXyzw)) return expected("[x, y, z]");
      return true;
    case Kind::Vec4:
      if (!readFloats<4>(v, &static_cast<vec4*>(addr)->x, kXyzw)) return expected("[x, y, z, w]");
      return true;
    case Kind::Quat: {
      // In x, y, z, w order and starting at no rotation, so a map that leaves out names is
      // completed from it: {y: 1} gives 0, 1, 0, 1 before unitRotation.
      float f[4] = {0, 0, 0, 1};
      // The length of the list chooses the meaning: three numbers are angles, four are a
      // quaternion. A list of three with a bad number falls through to the four-number read, fails
      // there on its length and gets the message naming both forms.
      if (v.isList() && v.items.size() == 3 && readFloats<3>(v, f, kXyzw)) {
        *static_cast<quat*>(addr) = math::euler(vec3{f[0], f[1], f[2]});
        return true;
      }
      if (!readFloats<4>(v, f, kXyzw)) return expected("Euler angles [x, y, z] or a quaternion [x, y, z, w]");
      // The constructor takes w first, while `f` holds it last.
      quat q{f[3], f[0], f[1], f[2]};
      if (glm::length(q) < 1e-6f) return fail(v, field(), "a rotation quaternion cannot be zero");
      *static_cast<quat*>(addr) = math::unitRotation(q);
      return true;
    }
    case Kind::Color:
      if (!parseColor(v, *static_cast<Color*>(addr))) return expected("a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
      return true;
    case Kind::Enum: {
      if (!v.isScalar()) return expected("a member of " + t.name);
      int value = 0;
      if (auto i = v.asInt()) {
        // An enum type that lists no members accepts any int. Otherwise a number must equal one of
        // the listed values.
        bool member = t.members.empty();
        for (auto& m : t.members) member = member || m.second == *i;
        if (!member || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
          return fail(v, field(), v.scalar + " is not a member of " + t.name + " (" + memberList(t) + ")");
        value = static_cast<int>(*i);
      } else if (!t.memberValue(v.scalar, value)) {
        return fail(v, field(), "'" + v.scalar + "' is not a member of " + t.name + " (" + memberList(t) + ")");
      }
      t.setInt(addr, value);
      return true;
    }
    case Kind::Array: {
      if (v.isNull()) {
        t.resize(addr, 0);
        return true;
      }
      if (!v.isList()) return expected("a list");
      // The list takes the length of the data before any element is read, since resizing later
      // could move the elements whose addresses are handed down.
      t.resize(addr, v.items.size());
      bool ok = true;
      for (size_t i = 0; i < v.items.size(); ++i) {
        path.push_back({nullptr, i});
        // readAt stands before `&& ok` on purpose: the other way round, the first failure would
        // skip the remaining elements and their errors would go unreported.
        ok = readAt(owner, path, *t.elem, t.at(addr, i), v.items[i]) && ok;
        path.pop_back();
      }
      return ok;
    }
    case Kind::Record: {
      // Null leaves the record as it is, and so does leaving a key out of the map: only the fields
      // named in the data are written.
      if (v.isNull()) return true;
      if (!v.isMap()) return expected("a map of " + t.name + " fields");
      bool ok = true;
      for (auto& e : v.entries) {
        const FieldDesc* f = t.field(e.key);
        if (!f) {
          // A blank node carries the key's line and column, because the mistake is in the key and
          // not in its value.
          DataNode at;
          at.line = e.line;
          at.column = e.column;
          ok = fail(at, field() + "." + e.key, "unknown field of " + t.name);
          continue;
        }
        path.push_back({f, 0});
        ok = readAt(owner, path, *f->type, f->address(addr), e.value) && ok;
        path.pop_back();
      }
      return ok;
    }
    case Kind::ObjectRef:
    case Kind::ComponentRef: {
      // A reference is settled now when there is a scope to search, when no component owns the
      // value, when nobody takes deferred ones, or when it is null and needs no search.
      bool immediate = scope || !owner || !defer || v.isNull();
      if (immediate) {
        static const struct EmptyScope : PathScope {
          std::vector<std::pair<std::string, GameObject*>> tops() const override { return {}; }
        } none;
        // Without a scope the empty one is used: templates can still be named, while object paths
        // are reported as dangling.
        return readRef(t, addr, v, scope ? *scope : none, field());
      }
      if (!v.isScalar() && !v.isMap())
        return expected(t.kind == Kind::ObjectRef ? "an object path" : "a path to an object with a " + t.targetName());
      // The type and the data node are held by pointer, so the parsed tree must stay alive and
      // unmoved until resolve has run. The path is copied, since the caller goes on changing it.
      defer(Deferred{Ref<Component>(owner), path, &t, &v, objectPath, className, field()});
      return true;
    }
    case Kind::Asset: return readAsset(t, addr, v, field());
  }
  return expected("a value");
}

bool ValueReader::resolve(const Deferred& d, const PathScope& s) {
  // The component may have been destroyed since the reference was queued, or its list may have
  // shrunk. Then there is nothing left to set, and that counts as success.
  Component* owner = d.owner.get();
  if (!owner) return true;
  void* addr = fieldAddress(*owner, d.path);
  if (!addr) return true;
  std::string savedPath = objectPath, savedClass = className;
  // fail takes the object path and class from the reader, so they are switched to those of the
  // queued reference for this one call and put back afterwards.
  objectPath = d.objectPath;
  className = d.className;
  bool ok = readRef(*d.type, addr, *d.value, s, d.field);
  objectPath = savedPath;
  className = savedClass;
  return ok;
}

// Works in two stages: find the object, by a path or by a template's name, then for a component
// reference pick the component on it. `where` keeps the spelling used in the data for the messages
// of the second stage.
bool ValueReader::readRef(const TypeDesc& t, void* addr, const DataNode& v, const PathScope& s,
                          const std::string& field) {
  const bool object = t.kind == Kind::ObjectRef;
  const std::string target = object ? "GameObject" : t.targetName();
  if (v.isNull()) {
    t.setRef(addr, nullptr);
    return true;
  }
  GameObject* obj = nullptr;
  const DataNode* cls = nullptr;
  const DataNode* index = nullptr;
  std::string where;
  if (v.isScalar()) {
    std::string err;
    obj = s.find(v.scalar, err);
    if (!obj) return fail(v, field, "dangling path: " + err);
    where = v.scalar;
  } else if (v.isMap()) {
    const DataNode* tmpl = v.get("template");
    const DataNode* path = v.get("object");
    cls = v.get("class");
    index = v.get("index");
    for (auto& e : v.entries)
      if (e.key != "template" && e.key != "object" && e.key != "class" && e.key != "index")
        return fail(v, field, "a reference is a path, {template: NAME} or {object: PATH, class: CLASS}; '" + e.key +
                                  "' is not one of its keys");
    // True when both keys are there and also when neither is.
    if ((tmpl != nullptr) == (path != nullptr))
      return fail(v, field, "a reference names either a template or an object path");
    if (object && (cls || index)) return fail(v, field, "a reference to an object takes no class");
    if (tmpl) {
      if (!tmpl->isScalar()) return fail(*tmpl, field, "expected a template name, found " + tmpl->describe());
      // Asked separately so that an unknown name and a known template that could not be built give
      // different messages.
      if (!Templates::has(tmpl->scalar)) return fail(*tmpl, field, "no template named '" + tmpl->scalar + "'");
      obj = Templates::get(tmpl->scalar);
      if (!obj) return fail(*tmpl, field, "template '" + tmpl->scalar + "' has errors");
      where = "template " + tmpl->scalar;
    } else {
      if (!path->isScalar()) return fail(*path, field, "expected an object path, found " + path->describe());
      std::string err;
      obj = s.find(path->scalar, err);
      if (!obj) return fail(*path, field, "dangling path: " + err);
      where = path->scalar;
    }
  } else {
    return fail(v, field, "expected " + std::string(object ? "an object path" : "a path to an object with a " + target) +
                              ", found " + v.describe());
  }
  if (object) {
    t.setRef(addr, obj);
    return true;
  }
  Component* c = nullptr;
  if (cls) {
    const ComponentType* ct = cls->isScalar() ? TypeRegistry::get().find(cls->scalar) : nullptr;
    if (!ct) return fail(*cls, field, "unknown class " + cls->describe());
    long long want = 0;
    if (index) {
      auto i = index->asInt();
      if (!i || *i < 0) return fail(*index, field, "expected a component index (0, 1, ...), found " + index->describe());
      want = *i;
    }
    for (auto& comp : obj->components())
      if (comp->type() && comp->type()->isA(*ct) && want-- == 0) {
        c = comp.get();
        break;
      }
    if (!c) return fail(v, field, "object '" + where + "' has no " + cls->scalar + (index ? " at index " + index->scalar : ""));
  } else {
    // With no class given, the field's own type picks the component.
    c = t.findOn ? t.findOn(*obj) : nullptr;
    if (!c) return fail(v, field, "object '" + where + "' has no " + target);
  }
  // The class in the data can be any registered one, so the component found may still not suit the
  // field; setRef has the last word.
  if (!t.setRef(addr, c)) return fail(v, field, c->className() + " on '" + where + "' is not a " + target);
  return true;
}

bool ValueReader::readAsset(const TypeDesc& t, void* addr, const DataNode& v, const std::string& field) {
  if (v.isNull()) {
    t.setAsset(addr, nullptr);
    return true;
  }
  if (!v.isScalar() || v.scalar.empty())
    return fail(v, field, "expected the name of a " + t.assetKind + ", found " + v.describe());
  // Looks before making the asset, so that a missing name is told apart from a definition with
  // errors.
  if (!Assets::has(t.assetKind, v.scalar)) return fail(v, field, "missing asset: no " + t.assetKind + " named '" + v.scalar + "'");
  auto a = Assets::find(t.assetKind, v.scalar);
  if (!a) return fail(v, field, t.assetKind + " '" + v.scalar + "' could not be made (its definition has errors)");
  if (!t.setAsset(addr, a)) return fail(v, field, "asset '" + v.scalar + "' is not a " + t.assetKind);
  return true;
}

// ---- writing --------------------------------------------------------------------------

namespace {

// to_chars gives the shortest digits that read back to the same value of type F. That is why
// floats are not widened first: 0.1f gives "0.1", but as a double it would give
// 0.10000000149011612.
template <class F>
std::string number(F f) {
  if (f == 0) return "0";  // also for -0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

DataNode plain(std::string s) { return DataNode::makeScalar(std::move(s), false); }
// Marked as quoted, so it is kept as a string. The emitter still leaves the quotes off where the
// text cannot be mistaken for something else.
DataNode text(std::string s) { return DataNode::makeScalar(std::move(s), true); }

DataNode floats(std::initializer_list<float> fs) {
  DataNode n;
  n.type = DataNode::Type::List;
  for (float f : fs) n.items.push_back(plain(number(f)));
  return n;
}

DataNode mapOf(std::vector<std::pair<std::string, DataNode>> kv) {
  DataNode n;
  n.type = DataNode::Type::Map;
  for (auto& [k, v] : kv) n.entries.push_back({k, 0, 0, std::move(v)});
  return n;
}

// Picks the shortest form readRef will resolve to the same target: a bare path when it is enough,
// and a map when a template or a particular component has to be named.
DataNode writeRef(const TypeDesc& t, const void* addr) {
  Tracked* p = t.getRef(addr);
  if (!p) return DataNode{};
  GameObject* obj = nullptr;
  Component* comp = nullptr;
  if (t.kind == Kind::ObjectRef) obj = static_cast<GameObject*>(p);
  else {
    comp = dynamic_cast<Component*>(p);
    if (!comp) return DataNode{};
    obj = &comp->gameObject();
  }
  std::string tmpl = Templates::nameOf(obj);
  // Only the root of a template can be named by the template. The object being dumped is left out,
  // so that references to it are written as paths within the dump.
  bool isTemplateRoot = !tmpl.empty() && !obj->transform().parent() && obj != DumpRoot::current();
  auto where = [&]() -> std::pair<std::string, DataNode> {
    if (isTemplateRoot) return {"template", text(tmpl)};
    return {"object", text(objectPathOf(*obj))};
  };
  // A bare path would let findOn choose on reading. When it would choose another component, the
  // class is written too, with an index counted by the same isA test as in readRef: the second of
  // two components of the same class gets index 1. Index 0 is left out, being what readRef
  // assumes.
  if (comp && (!t.findOn || t.findOn(*obj) != comp)) {
    int index = 0;
    for (auto& c : obj->components()) {
      if (c.get() == comp) break;
      if (c->type() && comp->type() && c->type()->isA(*comp->type())) ++index;
    }
    std::vector<std::pair<std::string, DataNode>> kv{where(), {"class", text(comp->className())}};
    if (index) kv.push_back({"index", plain(std::to_string(index))});
    return mapOf(std::move(kv));
  }
  // Needs the map form, since a bare scalar is read as an object path.
  if (isTemplateRoot) return mapOf({where()});
  return text(objectPathOf(*obj));
}

}  // namespace

namespace {
const GameObject* g_dumpRoot = nullptr;
}

// Saves the previous root and restores it on destruction, so dumps can nest as long as the guards
// end in reverse order.
DumpRoot::DumpRoot(const GameObject* root) : previous_(g_dumpRoot) { g_dumpRoot = root; }
DumpRoot::~DumpRoot() { g_dumpRoot = previous_; }
const GameObject* DumpRoot::current() { return g_dumpRoot; }

DataNode writeValue(const TypeDesc& t, const void* addr) {
  switch (t.kind) {
    case Kind::Bool: return plain(*static_cast<const bool*>(addr) ? "true" : "false");
    case Kind::Int: return plain(std::to_string(*static_cast<const int*>(addr)));
    case Kind::Float: return plain(number(*static_cast<const float*>(addr)));
    case Kind::Double: return plain(number(*static_cast<const double*>(addr)));
    case Kind::String: return text(*static_cast<const std::string*>(addr));
    case Kind::Vec2: {
      auto v = *static_cast<const vec2*>(addr);
      return floats({v.x, v.y});
    }
    case Kind::Vec3: {
      auto v = *static_cast<const vec3*>(addr);
      return floats({v.x, v.y, v.z});
    }
    case Kind::Vec4: {
      auto v = *static_cast<const vec4*>(addr);
      return floats({v.x, v.y, v.z, v.w});
    }
    case Kind::Quat: {
      quat q = *static_cast<const quat*>(addr);
      // A quaternion and its negation are the same rotation, so without this two equal rotations
      // could differ in sameData.
      if (q.w < 0) q = -q;  // one spelling for each rotation
      return floats({q.x, q.y, q.z, q.w});
    }
    case Kind::Color: {
      auto c = *static_cast<const Color*>(addr);
      return floats({c.r, c.g, c.b, c.a});
    }
    case Kind::Enum: {
      int v = t.getInt(addr);
      const char* n = t.memberName(v);
      // A value without a name is written as a plain number, which the reader tells from a name
      // through asInt.
      return n ? text(n) : plain(std::to_string(v));
    }
    case Kind::Array: {
      DataNode n;
      n.type = DataNode::Type::List;
      // The accessor takes a non-const pointer, but the list is only read here.
      void* a = const_cast<void*>(addr);
      for (size_t i = 0, c = t.size(addr); i < c; ++i) n.items.push_back(writeValue(*t.elem, t.at(a, i)));
      return n;
    }
    case Kind::Record: {
      DataNode n;
      n.type = DataNode::Type::Map;
      for (auto& f : t.fields)
        n.entries.push_back({f.name, 0, 0, writeValue(*f.type, f.address(const_cast<void*>(addr)))});
      return n;
    }
    case Kind::ObjectRef:
    case Kind::ComponentRef: return writeRef(t, addr);
    case Kind::Asset: {
      auto a = t.getAsset(addr);
      return a ? text(a->name) : DataNode{};
    }
  }
  return DataNode{};
}

// Compares structure and content but not line or column. Map entries must come in the same order.
// The tolerance applies only between two unquoted numbers; at zero the spelling decides, so 1 and
// 1.0 differ.
bool sameData(const DataNode& a, const DataNode& b, double tolerance) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case DataNode::Type::Null: return true;
    case DataNode::Type::Scalar: {
      if (tolerance > 0 && !a.quoted && !b.quoted) {
        auto x = a.asNumber(), y = b.asNumber();
        if (x && y) return std::fabs(*x - *y) <= tolerance;
      }
      return a.scalar == b.scalar && a.quoted == b.quoted;
    }
    case DataNode::Type::List:
      if (a.items.size() != b.items.size()) return false;
      for (size_t i = 0; i < a.items.size(); ++i)
        if (!sameData(a.items[i], b.items[i], tolerance)) return false;
      return true;
    case DataNode::Type::Map:
      if (a.entries.size() != b.entries.size()) return false;
      for (size_t i = 0; i < a.entries.size(); ++i)
        if (a.entries[i].key != b.entries[i].key || !sameData(a.entries[i].value, b.entries[i].value, tolerance))
          return false;
      return true;
  }
  return false;
}

}  // namespace orca
