/*
 * Keeps the table of component types by name and supplies two helpers that bindings and calls rely
 * on: turning JSON into a call argument and walking a path of object names. Register and Find both
 * fill in the engine's types first, so it does not matter which of them runs first.
 */
#include "engine/ui/layout_types.h"

#include "engine/ui/engine_layout_types.h"
#include "engine/ui/world_layout_types.h"

namespace engine::ui {

namespace {
struct TypeRegistry {
  std::map<std::string, std::shared_ptr<const LayoutComponentType>, std::less<>> types;
  bool engineTypesAdded = false;
};

TypeRegistry& Types() {
  // Built on first use, so a registration made during static initialisation still finds a
  // constructed map.
  static TypeRegistry r;
  return r;
}

// The engine's own types are there before any layout names a type.
void EnsureEngineTypes() {
  TypeRegistry& r = Types();
  if (r.engineTypesAdded) return;
  // Set before the two calls: registering a type goes through LayoutTypes::Register, which comes
  // back here and would recurse without end.
  r.engineTypesAdded = true;
  RegisterEngineLayoutTypes();
  RegisterWorldLayoutTypes();
}
}  // namespace

const char* LayoutArgKindName(LayoutArgKind kind) {
  switch (kind) {
    case LayoutArgKind::None:
      return "nothing";
    case LayoutArgKind::Bool:
      return "bool";
    case LayoutArgKind::Int:
      return "whole number";
    case LayoutArgKind::Float:
      return "number";
    case LayoutArgKind::Text:
      return "text";
  }
  return "?";
}

// Each case reads into a local of the exact type, since ArgValue later looks for exactly that
// alternative and otherwise passes a default value. The reader's reason for a failure is dropped.
std::optional<LayoutArg> LayoutArgFrom(const JsonValue& j, LayoutArgKind kind) {
  switch (kind) {
    case LayoutArgKind::None:
      return std::nullopt;
    case LayoutArgKind::Bool: {
      bool v = false;
      if (!ReadLayoutValue(j, v).empty()) return std::nullopt;
      return LayoutArg{v};
    }
    case LayoutArgKind::Int: {
      int v = 0;
      if (!ReadLayoutValue(j, v).empty()) return std::nullopt;
      return LayoutArg{v};
    }
    case LayoutArgKind::Float: {
      float v = 0;
      if (!ReadLayoutValue(j, v).empty()) return std::nullopt;
      return LayoutArg{v};
    }
    case LayoutArgKind::Text: {
      std::string v;
      if (!ReadLayoutValue(j, v).empty()) return std::nullopt;
      return LayoutArg{std::move(v)};
    }
  }
  return std::nullopt;
}

GameObject* FindByPath(GameObject& from, std::string_view path) {
  GameObject* at = &from;
  // For "a/b" the first round looks up "a" and leaves "b"; the second finds no slash, takes the
  // rest as the name and empties the path. A trailing slash changes nothing.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    for (Transform* child : at->transform().children())
      if (!child->gameObject().isBeingDestroyed() && child->gameObject().name() == name) {
        next = &child->gameObject();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

namespace detail {
std::string NoComponentText(const std::string& path, const char* field) {
  return "'" + path + "' has no component of the type of " + field;
}
}  // namespace detail

namespace LayoutTypes {
void Register(std::shared_ptr<LayoutComponentType> type) {
  // Engine types go in first, so a type registered here under the same name replaces the engine's
  // instead of being overwritten later.
  EnsureEngineTypes();
  std::string name = type->name;
  Types().types[name] = std::move(type);
}

std::shared_ptr<const LayoutComponentType> Find(std::string_view name) {
  EnsureEngineTypes();
  auto& types = Types().types;
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second;
}
}  // namespace LayoutTypes

}  // namespace engine::ui
