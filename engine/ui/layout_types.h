#pragma once
// The component types a layout file may name, and how their fields are read.
//
// Engine interface components are registered with their setters (engine_layout_types.cpp):
// a field is named after its setter without "Set" ("sprite" for SetSprite). Game behaviours
// register by class name and list what a layout may set, in three static functions, each
// optional:
//
//   static constexpr auto JsonFields() {   // plain values, as for JSON records
//     return std::tuple{JsonField{"minLerpTime", &MenuBarController::minLerpTime}};
//   }
//   static auto LayoutRefs() {             // parts by path, and templates by layout path
//     return std::tuple{LayoutRef{"panelTitle", &MenuBarController::panelTitle},
//                       LayoutRef{"coinEffectPrefab", &MenuBarController::coinEffectPrefab}};
//   }
//   static auto LayoutCalls() {            // what "onClick" and "onValueChanged" may call
//     return std::tuple{LayoutCall{"PreviousScreen", &MenuBarController::PreviousScreen}};
//   }
//
// A ref field is a Ref<GameObject>, a Ref<Component type> or a std::vector of either (set
// from "refs": a path or an array of paths under the layout's root), or a
// std::shared_ptr<const Template> (set from "templates": a layout path). A call takes no
// argument or one bool, int, float or std::string.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_values.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

template <class P>
struct LayoutRef {
  const char* key;
  P member;
};
template <class P>
LayoutRef(const char*, P) -> LayoutRef<P>;

template <class P>
struct LayoutCall {
  const char* name;
  P method;
};
template <class P>
LayoutCall(const char*, P) -> LayoutCall<P>;

// The argument a call gets: none, or one of four kinds.
using LayoutArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class LayoutArgKind { None, Bool, Int, Float, Text };
const char* LayoutArgKindName(LayoutArgKind kind);
// The JSON value as an argument of that kind; nothing when it does not fit.
std::optional<LayoutArg> LayoutArgFrom(const JsonValue& j, LayoutArgKind kind);

// The object at a "/"-separated path of names below `from`, inactive objects included; ""
// is `from` itself. The first child of a name wins.
GameObject* FindByPath(GameObject& from, std::string_view path);

// Where a built layout's paths start: the root of the layout file that wrote them, or, for a
// path starting with "/", the root of the outermost layout being built (the screen that
// places this one), so a placed part can reach its screen's controller.
class LayoutScope {
 public:
  LayoutScope(GameObject& root, GameObject& outermost) : root_(root), outermost_(outermost) {}
  GameObject* Find(std::string_view path) const {
    return path.starts_with('/') ? FindByPath(outermost_, path.substr(1)) : FindByPath(root_, path);
  }

 private:
  GameObject& root_;
  GameObject& outermost_;
};

// A binding by path, run once the tree of its layout is built and before anything wakes:
// empty, or why it failed.
struct LayoutBinding {
  std::vector<std::string> paths;  // checked against the layout's tree when it loads
  std::function<std::string(Component&, const LayoutScope&)> bind;
};
// What a component's fields do to it: values set as it is made, bindings after the build.
struct LayoutPrepared {
  std::vector<std::function<void(Component&)>> applies;
  std::vector<LayoutBinding> bindings;
};
// Checks one JSON value when the layout loads and prepares its effect: empty, or why not.
using LayoutFieldPrepare = std::function<std::string(const JsonValue&, LayoutPrepared&)>;

struct LayoutCallSpec {
  LayoutArgKind arg = LayoutArgKind::None;
  std::function<void(Component&, const LayoutArg&)> invoke;
};
// One call a layout connects to an event: the operation, and its fixed argument when the
// layout gives one (else the event's value is passed).
struct LayoutCallTarget {
  LayoutCallSpec spec;
  std::optional<LayoutArg> fixed;
};
// An event a layout connects calls to ("onClick"): what it carries, and how to listen. The
// call goes to `receiver` while it lives.
struct LayoutEventSpec {
  LayoutArgKind value = LayoutArgKind::None;
  std::function<Connection(Component& source, Ref<Component> receiver, std::shared_ptr<const LayoutCallTarget>)>
      subscribe;
};

struct LayoutComponentType {
  std::string name;
  std::function<Component*(GameObject&)> add;
  std::function<Component*(GameObject&)> find;
  std::map<std::string, LayoutFieldPrepare, std::less<>> fields;     // top-level keys
  std::map<std::string, LayoutFieldPrepare, std::less<>> refs;       // under "refs"
  std::map<std::string, LayoutFieldPrepare, std::less<>> templates;  // under "templates"
  std::map<std::string, LayoutCallSpec, std::less<>> calls;
  std::map<std::string, LayoutEventSpec, std::less<>> events;
};

namespace LayoutTypes {
// Replaces a type of the same name.
void Register(std::shared_ptr<LayoutComponentType> type);
std::shared_ptr<const LayoutComponentType> Find(std::string_view name);
}  // namespace LayoutTypes

namespace detail {
template <class P>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
  using Class = C;
  using Type = M;
};
template <class T>
struct RefTarget {
  static constexpr bool value = false;
};
template <class U>
struct RefTarget<Ref<U>> {
  static constexpr bool value = true;
  using type = U;
};
template <class T>
struct VectorOf {
  static constexpr bool value = false;
};
template <class U, class A>
struct VectorOf<std::vector<U, A>> {
  static constexpr bool value = true;
  using type = U;
};

template <class A>
constexpr LayoutArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return LayoutArgKind::Bool;
  else if constexpr (std::is_same_v<D, int>)
    return LayoutArgKind::Int;
  else if constexpr (std::is_same_v<D, float>)
    return LayoutArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>)
    return LayoutArgKind::Text;
  else
    static_assert(sizeof(D) == 0, "a layout call takes no argument or one bool, int, float or std::string");
}
template <class A>
std::decay_t<A> ArgValue(const LayoutArg& a) {
  using D = std::decay_t<A>;
  if (const D* v = std::get_if<D>(&a)) return *v;
  return D{};
}
template <class A>
LayoutArg ToArg(const A& a) {
  return LayoutArg{std::decay_t<A>(a)};
}

std::string NoComponentText(const std::string& path, const char* field);

// Sets a Ref (to an object or a component) from the object at a path.
template <class U>
std::string BindRef(GameObject* object, const std::string& path, const char* field, Ref<U>& out) {
  if (!object) return "no object '" + path + "'";
  if constexpr (std::is_same_v<U, GameObject>) {
    out = object;
  } else {
    U* c = object->GetComponent<U>();
    if (!c) return NoComponentText(path, field);
    out = c;
  }
  return {};
}

template <class T, class P>
LayoutFieldPrepare ValueField(P member) {
  using M = typename MemberOf<P>::Type;
  return [member](const JsonValue& j, LayoutPrepared& p) -> std::string {
    M value{};
    if (std::string why = ReadLayoutValue(j, value); !why.empty()) return why;
    p.applies.push_back([member, value](Component& c) { static_cast<T&>(c).*member = value; });
    return {};
  };
}

template <class T, class P>
LayoutFieldPrepare RefField(const char* key, P member) {
  using M = typename MemberOf<P>::Type;
  return [key, member](const JsonValue& j, LayoutPrepared& p) -> std::string {
    if constexpr (RefTarget<M>::value) {
      if (!j.is_string()) return "expected a path, not " + LayoutValueText(j);
      std::string path = j.get<std::string>();
      p.bindings.push_back({{path}, [key, member, path](Component& c, const LayoutScope& s) {
                              return BindRef(s.Find(path), path, key, static_cast<T&>(c).*member);
                            }});
      return {};
    } else if constexpr (VectorOf<M>::value && RefTarget<typename VectorOf<M>::type>::value) {
      using R = typename VectorOf<M>::type;
      std::vector<std::string> paths;
      if (std::string why = ReadLayoutValue(j, paths); !why.empty()) return "expected an array of paths";
      p.bindings.push_back({paths, [key, member, paths](Component& c, const LayoutScope& s) -> std::string {
                              M refs;
                              for (const std::string& path : paths) {
                                R r;
                                if (std::string why = BindRef(s.Find(path), path, key, r); !why.empty()) return why;
                                refs.push_back(r);
                              }
                              static_cast<T&>(c).*member = std::move(refs);
                              return {};
                            }});
      return {};
    } else {
      static_assert(sizeof(M) == 0, "a layout ref is a Ref<...>, a std::vector of them or a template");
    }
  };
}

// A function of its own: clang 14 does not discard an `if constexpr` branch in a lambda
// nested in a generic one, and fails on the call with the wrong number of arguments.
template <class T, class P, class... A>
void InvokeCall(P method, Component& c, [[maybe_unused]] const LayoutArg& a) {
  if constexpr (sizeof...(A) == 0)
    (static_cast<T&>(c).*method)();
  else
    (static_cast<T&>(c).*method)(ArgValue<A...>(a));
}

template <class T, class P>
LayoutCallSpec MakeCall(P method) {
  return [method]<class R, class C, class... A>(R (C::*)(A...)) {
    static_assert(sizeof...(A) <= 1, "a layout call takes at most one argument");
    LayoutCallSpec spec;
    if constexpr (sizeof...(A) == 1) spec.arg = ArgKindOf<A...>();
    spec.invoke = [method](Component& c, const LayoutArg& a) { InvokeCall<T, P, A...>(method, c, a); };
    return spec;
  }(method);
}

template <class T>
std::shared_ptr<LayoutComponentType> NewType(std::string name) {
  auto type = std::make_shared<LayoutComponentType>();
  type->name = std::move(name);
  type->add = [](GameObject& g) -> Component* { return g.AddComponent<T>(); };
  type->find = [](GameObject& g) -> Component* { return g.GetComponent<T>(); };
  return type;
}
}  // namespace detail

// Registers a game behaviour under its class name, with what its three lists name.
template <class T>
void RegisterLayoutBehaviour(std::string className) {
  auto type = detail::NewType<T>(std::move(className));
  if constexpr (requires { T::JsonFields(); })
    std::apply([&](const auto&... f) { ((type->fields[f.key] = detail::ValueField<T>(f.member)), ...); },
               T::JsonFields());
  if constexpr (requires { T::LayoutRefs(); })
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& ref) {
            using M = typename detail::MemberOf<decltype(ref.member)>::Type;
            if constexpr (std::is_same_v<M, std::shared_ptr<const Template>>)
              type->templates[ref.key] = detail::ValueField<T>(ref.member);
            else
              type->refs[ref.key] = detail::RefField<T>(ref.key, ref.member);
          };
          (one(f), ...);
        },
        T::LayoutRefs());
  if constexpr (requires { T::LayoutCalls(); })
    std::apply([&](const auto&... c) { ((type->calls[c.name] = detail::MakeCall<T>(c.method)), ...); },
               T::LayoutCalls());
  LayoutTypes::Register(std::move(type));
}

// Registers an engine component by its setters (one argument each) and events.
template <class T>
class EngineLayoutType {
 public:
  explicit EngineLayoutType(std::string name) : type_(detail::NewType<T>(std::move(name))) {
    LayoutTypes::Register(type_);
  }

  // A setter taking a value, or a pointer to a component or object (then the field is a
  // path under the layout's root).
  template <class R, class C, class A>
  EngineLayoutType& Set(const char* key, R (C::*setter)(A)) {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_pointer_v<D>) {
      using U = std::remove_cv_t<std::remove_pointer_t<D>>;
      type_->fields[key] = [key, setter](const JsonValue& j, LayoutPrepared& p) -> std::string {
        if (!j.is_string()) return "expected a path, not " + LayoutValueText(j);
        std::string path = j.get<std::string>();
        p.bindings.push_back({{path}, [key, setter, path](Component& c, const LayoutScope& s) -> std::string {
                                Ref<U> r;
                                if (std::string why = detail::BindRef(s.Find(path), path, key, r); !why.empty())
                                  return why;
                                (static_cast<T&>(c).*setter)(r.get());
                                return {};
                              }});
        return {};
      };
    } else {
      // A text setter may take a view; the value is kept as a string.
      using V = std::conditional_t<std::is_same_v<D, std::string_view>, std::string, D>;
      type_->fields[key] = [setter](const JsonValue& j, LayoutPrepared& p) -> std::string {
        V value{};
        if (std::string why = ReadLayoutValue(j, value); !why.empty()) return why;
        p.applies.push_back([setter, value](Component& c) { (static_cast<T&>(c).*setter)(value); });
        return {};
      };
    }
    return *this;
  }

  // A widget event ("onClick", "onValueChanged") that layout calls connect to.
  template <class C, class... A>
  EngineLayoutType& On(const char* key, UiEvent<A...> C::*event) {
    static_assert(sizeof...(A) <= 1, "a layout event carries at most one value");
    LayoutEventSpec spec;
    if constexpr (sizeof...(A) == 1) spec.value = detail::ArgKindOf<A...>();
    spec.subscribe = [event](Component& c, Ref<Component> receiver, std::shared_ptr<const LayoutCallTarget> call) {
      return (static_cast<T&>(c).*event).AddListener([receiver, call](A... a) {
        Component* r = receiver.get();
        if (!r) return;
        if (call->fixed)
          call->spec.invoke(*r, *call->fixed);
        else if constexpr (sizeof...(A) == 0)
          call->spec.invoke(*r, LayoutArg{});
        else
          call->spec.invoke(*r, detail::ToArg(a...));
      });
    };
    type_->events[key] = std::move(spec);
    return *this;
  }

  template <class P>
  EngineLayoutType& Call(const char* name, P method) {
    type_->calls[name] = detail::MakeCall<T>(method);
    return *this;
  }

  LayoutComponentType& type() { return *type_; }

 private:
  std::shared_ptr<LayoutComponentType> type_;
};

}  // namespace engine::ui
