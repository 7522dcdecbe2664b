/*
 * Looks up descriptions by name, number or C++ type, and converts a loosely typed Value into the
 * argument an operation takes. The registry owns each component entry through components_, while
 * byName_ and byCpp_ only point at those entries. Describing fills the tables and lookups then
 * read them; no lock is taken, so the two must not overlap across threads.
 */
#include "engine/reflect/type.hpp"

#include "engine/core/game_object.hpp"

namespace orca {

const char* TypeDesc::memberName(int v) const {
  // When two members share a number, the first one listed gives the name.
  for (auto& [n, i] : members)
    if (i == v) return n.c_str();
  return nullptr;
}

bool TypeDesc::memberValue(std::string_view n, int& out) const {
  for (auto& [m, i] : members)
    if (m == n) {
      out = i;
      return true;
    }
  return false;
}

const FieldDesc* TypeDesc::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

std::string TypeDesc::targetName() const {
  if (!target) return {};
  if (*target == typeid(GameObject)) return "GameObject";
  // A class that is not described falls back to the compiler's own type name, which differs
  // between platforms.
  if (auto* t = TypeRegistry::get().find(std::type_index(*target))) return t->name;
  return target->name();
}

const FieldDesc* ComponentType::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const Operation* ComponentType::op(std::string_view n) const {
  // Starts at the most derived class, so an operation there hides one of the same name in a base.
  for (const ComponentType* t = this; t; t = t->base) {
    auto it = t->ops.find(n);
    if (it != t->ops.end()) return &it->second;
  }
  return nullptr;
}

bool ComponentType::isA(const ComponentType& other) const {
  for (const ComponentType* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::get() {
  static TypeRegistry r;
  return r;
}

ComponentType& TypeRegistry::addComponent(std::string name, std::type_index cpp) {
  if (auto it = byCpp_.find(cpp); it != byCpp_.end()) {
    // Described again (a second registration call): start over with the same entry.
    ComponentType& t = *it->second;
    // The old name must go before the reset wipes it. Reusing the entry keeps `base` pointers held
    // by derived types valid.
    byName_.erase(t.name);
    t = ComponentType{};
    t.name = std::move(name);
    t.cpp = cpp;
    byName_[t.name] = &t;
    return t;
  }
  auto t = std::make_unique<ComponentType>();
  t->name = std::move(name);
  t->cpp = cpp;
  ComponentType* raw = t.get();
  components_.push_back(std::move(t));
  byName_[raw->name] = raw;
  byCpp_[cpp] = raw;
  return *raw;
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
  // This map needs a real std::string as key, unlike named_, whose std::less<> accepts a
  // string_view.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::find(std::type_index cpp) const {
  auto it = byCpp_.find(cpp);
  return it == byCpp_.end() ? nullptr : it->second;
}

const TypeDesc* TypeRegistry::findType(std::string_view name) const {
  auto it = named_.find(name);
  return it == named_.end() ? nullptr : it->second;
}

namespace detail {

int valueInt(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  // Drops the fraction: 2.9 gives 2 and -2.9 gives -2. Text goes through atoi, so "12abc" gives 12
  // and "abc" gives 0.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&v)) return std::atoi(s->c_str());
  return 0;
}
float valueFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&v)) return std::strtof(s->c_str(), nullptr);
  return 0.0f;
}
bool valueBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  // The match is exact, so "True" and "yes" count as false.
  if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
  return false;
}
std::string valueString(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  // Prints six decimals: 1.5 becomes "1.500000".
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return {};
}

}  // namespace detail
}  // namespace orca
