// Describing classes to the type registry, at the end of each component's source file:
//
//   void describe_Door() {
//     orca::describe<Door>("Door")
//         .field<&Door::speed>("speed")
//         .op("Open", &Door::Open)
//         .instance(&Door::Instance);
//   }
//   orca::describeEnum<DoorState>("DoorState", {{"Closed", 0}, {"Open", 1}});
//   orca::describeRecord<Objectives>("Objectives").field<&Objectives::name>("name");
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"

namespace orca {

// Declared ahead of its definition because makeDesc asks for a vector's element type, and that
// call comes back through typeOf.
template <class F>
const TypeDesc* typeOf();

namespace detail {

// Assigns through F's own operator=, so both pointers must address live F objects; raw storage is
// not enough for the destination.
template <class F>
void copyValue(void* d, const void* s) {
  *static_cast<F*>(d) = *static_cast<const F*>(s);
}

// Sets only what every kind has. The remaining function pointers stay null, so a caller must look
// at `kind` before using getInt, at, setRef and the like.
template <class F>
TypeDesc plain(Kind k, const char* name) {
  TypeDesc t;
  t.kind = k;
  t.name = name;
  t.copy = &copyValue<F>;
  return t;
}

template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type { using Elem = E; };
template <class T> struct IsRef : std::false_type {};
template <class E> struct IsRef<Ref<E>> : std::true_type { using Target = E; };
template <class T> struct IsAsset : std::false_type {};
// A shared_ptr whose target does not derive from Asset is no asset and falls through to the record
// branch of makeDesc. The base test needs E to be complete where the field is described.
template <class E> struct IsAsset<std::shared_ptr<E>> : std::bool_constant<std::is_base_of_v<Asset, E>> { using Target = E; };

template <class F>
TypeDesc& recordOrEnumDesc() {
  static TypeDesc t;
  return t;
}

// The branch is picked at compile time by exact type, so an unsigned or 64-bit integer field
// matches none of them and stops at the static_assert. A class that no earlier branch recognises
// becomes a record.
template <class F>
TypeDesc makeDesc() {
  if constexpr (std::is_same_v<F, bool>) return plain<F>(Kind::Bool, "bool");
  else if constexpr (std::is_same_v<F, int>) return plain<F>(Kind::Int, "int");
  else if constexpr (std::is_same_v<F, float>) return plain<F>(Kind::Float, "float");
  else if constexpr (std::is_same_v<F, double>) return plain<F>(Kind::Double, "double");
  else if constexpr (std::is_same_v<F, std::string>) return plain<F>(Kind::String, "string");
  else if constexpr (std::is_same_v<F, vec2>) return plain<F>(Kind::Vec2, "vec2");
  else if constexpr (std::is_same_v<F, vec3>) return plain<F>(Kind::Vec3, "vec3");
  else if constexpr (std::is_same_v<F, vec4>) return plain<F>(Kind::Vec4, "vec4");
  else if constexpr (std::is_same_v<F, quat>) return plain<F>(Kind::Quat, "quat");
  else if constexpr (std::is_same_v<F, Color>) return plain<F>(Kind::Color, "color");
  else if constexpr (IsVector<F>::value) {
    using E = typename IsVector<F>::Elem;
    TypeDesc t = plain<F>(Kind::Array, "array");
    // Nesting resolves by recursion: a vector of vectors of int is named "array of array of int".
    // The element's name is copied now, while `elem` points at the shared description and sees
    // later changes, so describe a named element type before the first use of its vector.
    t.elem = typeOf<E>();
    t.name = "array of " + t.elem->name;
    t.size = [](const void* v) { return static_cast<const F*>(v)->size(); };
    t.resize = [](void* v, size_t n) { static_cast<F*>(v)->resize(n); };
    // The index is not checked, and the pointer goes into the vector's own storage, so a later
    // resize can invalidate it. A std::vector<bool> cannot be described, as it has no bool element
    // to point at.
    t.at = [](void* v, size_t i) -> void* { return &(*static_cast<F*>(v))[i]; };
    return t;
  } else if constexpr (IsRef<F>::value) {
    using E = typename IsRef<F>::Target;
    constexpr bool isObject = std::is_same_v<E, GameObject>;
    // The name stays empty here; TypeDesc::targetName works it out on request, so the referenced
    // class may be described later than the field.
    TypeDesc t = plain<F>(isObject ? Kind::ObjectRef : Kind::ComponentRef, "");
    t.getRef = [](const void* v) -> Tracked* { return static_cast<const F*>(v)->get(); };
    t.setRef = [](void* v, Tracked* p) -> bool {
      if (!p) {
        *static_cast<F*>(v) = nullptr;
        return true;
      }
      // Accepts E and classes derived from it. On a mismatch the field keeps its old reference and
      // the caller gets false, whereas null clears the field and counts as success.
      E* e = dynamic_cast<E*>(p);
      if (!e) return false;
      *static_cast<F*>(v) = e;
      return true;
    };
    if constexpr (!isObject) {
      // Exists for component references alone, since a GameObject is not looked up on another
      // object; for Kind::ObjectRef the pointer stays null.
      t.findOn = [](GameObject& o) -> Component* { return o.getComponent<E>(); };
    }
    return t;
  } else if constexpr (IsAsset<F>::value) {
    using E = typename IsAsset<F>::Target;
    TypeDesc t = plain<F>(Kind::Asset, "asset");
    t.assetKind = E::kKind;
    t.name = std::string("asset ") + E::kKind;
    t.getAsset = [](const void* v) -> std::shared_ptr<Asset> { return *static_cast<const F*>(v); };
    t.setAsset = [](void* v, std::shared_ptr<Asset> a) -> bool {
      if (!a) {
        static_cast<F*>(v)->reset();
        return true;
      }
      // The cast result shares ownership with `a`. An asset of another class leaves the field as
      // it was.
      auto e = std::dynamic_pointer_cast<E>(a);
      if (!e) return false;
      *static_cast<F*>(v) = std::move(e);
      return true;
    };
    return t;
  } else if constexpr (std::is_enum_v<F>) {
    TypeDesc t = plain<F>(Kind::Enum, "enum");
    t.getInt = [](const void* v) { return static_cast<int>(*static_cast<const F*>(v)); };
    // The number is not compared with the described members, so a caller that needs a valid
    // enumerator checks it first, for instance with memberName.
    t.setInt = [](void* v, int i) { *static_cast<F*>(v) = static_cast<F>(i); };
    return t;
  } else {
    static_assert(std::is_class_v<F>, "field type not describable");
    // The record has no fields until RecordBuilder adds them. Its members are not visited here, so
    // a record that holds a vector of its own type does not recurse without end.
    return plain<F>(Kind::Record, "record");
  }
}

// Makes one description per F on first request and never frees it. The address therefore serves as
// the type's identity, and pointers kept in fields, in `elem` and in the registry stay valid until
// the program ends.
template <class F>
TypeDesc* mutableTypeOf() {
  static TypeDesc* t = [] {
    auto* d = new TypeDesc(makeDesc<F>());
    if constexpr (IsRef<F>::value) d->target = &typeid(typename IsRef<F>::Target);
    return d;
  }();
  return t;
}

// Splits a member pointer into its class and field type. The class is the one that declares the
// member: with x declared in Base, &Derived::x gives Base, which is why the builders accept a base
// of the described type.
template <auto MP> struct MemberTraits;
template <class C, class F, F C::*MP>
struct MemberTraits<MP> {
  using Class = C;
  using Field = F;
};

}  // namespace detail

template <class F>
const TypeDesc* typeOf() {
  return detail::mutableTypeOf<F>();
}

// Describes a nested record (a struct held in component fields or arrays).
template <class R>
class RecordBuilder {
 public:
  // Writes straight into the shared description. Clearing the fields lets a second description
  // replace the first instead of doubling its entries, and the name must be set before
  // addNamedType, which uses it as the key.
  explicit RecordBuilder(std::string name) : d_(detail::mutableTypeOf<R>()) {
    d_->name = std::move(name);
    d_->fields.clear();
    TypeRegistry::get().addNamedType(d_);
  }
  template <auto MP>
  RecordBuilder& field(const char* name) {
    using Tr = detail::MemberTraits<MP>;
    static_assert(std::is_base_of_v<typename Tr::Class, R> || std::is_same_v<typename Tr::Class, R>);
    // MP is a template argument, so the lambda captures nothing and converts to the plain function
    // pointer that FieldDesc::address holds.
    d_->fields.push_back({name, typeOf<typename Tr::Field>(),
                          [](void* o) -> void* { return &(static_cast<R*>(o)->*MP); }});
    return *this;
  }

 private:
  TypeDesc* d_;
};

template <class R>
RecordBuilder<R> describeRecord(std::string name) {
  return RecordBuilder<R>(std::move(name));
}

// Replaces the whole member list. The numbers come from the caller and are not compared with the
// enumerators of E, so both must be changed together.
template <class E>
void describeEnum(std::string name, std::vector<std::pair<std::string, int>> members) {
  TypeDesc* d = detail::mutableTypeOf<E>();
  d->name = std::move(name);
  d->members = std::move(members);
  TypeRegistry::get().addNamedType(d);
}

// Describes a component class.
template <class T>
class Describe {
 public:
  // Holds a reference to the registry's own entry, so each chained call takes effect at once and
  // no closing call is needed.
  explicit Describe(std::string name)
      : t_(TypeRegistry::get().addComponent(std::move(name), typeid(T))) {
    // T must be default constructible. The callback mask is worked out from T here, because the
    // static type is lost once the object is handed out as a Component.
    t_.create = [] {
      auto c = std::make_unique<T>();
      c->setCallbackMask(callbackMaskOf<T>());
      return std::unique_ptr<Component>(std::move(c));
    };
  }

  // Inherit the fields and operations of an already described base class.
  template <class B>
  Describe& base() {
    static_assert(std::is_base_of_v<B, T>);
    // The base class must be described first; when it is not found, nothing is inherited. Fields
    // are copied and put in front, wherever base() stands in the chain, while operations are not
    // copied but found through `base` by ComponentType::op.
    const ComponentType* b = TypeRegistry::get().find(typeid(B));
    if (b) {
      t_.base = b;
      t_.fields.insert(t_.fields.begin(), b->fields.begin(), b->fields.end());
    }
    return *this;
  }

  template <auto MP>
  Describe& field(const char* name) {
    using Tr = detail::MemberTraits<MP>;
    using C = typename Tr::Class;
    static_assert(std::is_base_of_v<C, T>);
    t_.fields.push_back({name, typeOf<typename Tr::Field>(), [](void* o) -> void* {
                           // The owner arrives as a Component* turned into void*, so it must be
                           // cast back to exactly that before going down to C. With several base
                           // classes the two addresses can differ.
                           return &(static_cast<C*>(static_cast<Component*>(o))->*MP);
                         }});
    return *this;
  }

  template <class C>
  Describe& op(const char* name, void (C::*m)()) {
    return add(name, Operation::Arg::None, false,
               [m](Component& c, const Value&) { (static_cast<C&>(c).*m)(); });
  }
  // The method's signature selects the overload and so the recorded argument kind. The value is
  // converted at the call, so the text "3" reaches an int method as 3.
  template <class C>
  Describe& op(const char* name, void (C::*m)(int)) {
    return add(name, Operation::Arg::Int, false,
               [m](Component& c, const Value& v) { (static_cast<C&>(c).*m)(argInt(v)); });
  }
  template <class C>
  Describe& op(const char* name, void (C::*m)(float)) {
    return add(name, Operation::Arg::Float, false,
               [m](Component& c, const Value& v) { (static_cast<C&>(c).*m)(argFloat(v)); });
  }
  template <class C>
  Describe& op(const char* name, void (C::*m)(bool)) {
    return add(name, Operation::Arg::Bool, false,
               [m](Component& c, const Value& v) { (static_cast<C&>(c).*m)(argBool(v)); });
  }
  template <class C>
  Describe& op(const char* name, void (C::*m)(std::string)) {
    return add(name, Operation::Arg::String, false,
               [m](Component& c, const Value& v) { (static_cast<C&>(c).*m)(argString(v)); });
  }
  template <class C>
  Describe& op(const char* name, Co (C::*m)()) {
    // Calling the method only yields the Co; startSequence on the same component then takes it
    // over.
    return add(name, Operation::Arg::None, true, [m](Component& c, const Value&) {
      c.startSequence((static_cast<C&>(c).*m)());
    });
  }

  // Static functions of the class, bound like its operations (the component is not used).
  Describe& op(const char* name, void (*f)()) {
    return add(name, Operation::Arg::None, false, [f](Component&, const Value&) { f(); });
  }
  Describe& op(const char* name, void (*f)(int)) {
    return add(name, Operation::Arg::Int, false, [f](Component&, const Value& v) { f(argInt(v)); });
  }

  // A static `Instance` pointer the engine clears when it points at a removed component.
  template <class S>
  Describe& instance(S** slot) {
    // The slot is read when the clearer runs, not now. Comparing as Component* makes the addresses
    // comparable, and a slot that already points at another instance is left alone.
    t_.instanceClearers.push_back([slot](Component* c) {
      if (*slot && static_cast<Component*>(*slot) == c) *slot = nullptr;
    });
    return *this;
  }

 private:
  template <class Fn>
  Describe& add(const char* name, Operation::Arg arg, bool seq, Fn fn) {
    Operation o;
    o.call = std::move(fn);
    o.arg = arg;
    o.sequence = seq;
    // A repeated name replaces the earlier operation, so of two overloads bound under one name the
    // last one stays.
    t_.ops[name] = std::move(o);
    return *this;
  }
  static int argInt(const Value& v);
  static float argFloat(const Value& v);
  static bool argBool(const Value& v);
  static std::string argString(const Value& v);
  ComponentType& t_;
};

namespace detail {
// Defined in type.cpp, which keeps the conversion rules in one place instead of in each
// Describe<T>.
int valueInt(const Value& v);
float valueFloat(const Value& v);
bool valueBool(const Value& v);
std::string valueString(const Value& v);
}  // namespace detail

template <class T> int Describe<T>::argInt(const Value& v) { return detail::valueInt(v); }
template <class T> float Describe<T>::argFloat(const Value& v) { return detail::valueFloat(v); }
template <class T> bool Describe<T>::argBool(const Value& v) { return detail::valueBool(v); }
template <class T> std::string Describe<T>::argString(const Value& v) { return detail::valueString(v); }

template <class T>
Describe<T> describe(std::string name) {
  return Describe<T>(std::move(name));
}

}  // namespace orca
