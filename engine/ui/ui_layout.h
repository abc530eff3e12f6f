#pragma once
// Interface screens as layout files: `content/<path>.json`, e.g. "UI/Menu/MenuBar".
//
//   {"name": "MenuBar", "root": OBJECT}
//   OBJECT: {"name", "active", "rect": RECT, "components": [COMPONENT...], "children": [OBJECT...]}
//        or {"name", "active", "rect": RECT, "layout": "UI/Menu/ProfileHeader"}  (another layout
//           placed here: its root takes this name, and the rect fields given here)
//   RECT: {"anchorMin", "anchorMax", "pivot", "pos", "size": [x, y], "scale": [x, y(, z)],
//          "rotation": degrees about z or [x, y, z]}
//   World objects (court dressing, effects such as "Effects/<Name>") write "transform" in place
//   of "rect"; their children are world objects too:
//   TRANSFORM: {"pos": [x, y, z], "rotation": degrees about z or [x, y, z], "scale": [x, y(, z)]}
//   with world components: SpriteRenderer, ParticleSystem (modules "main", "emission",
//   "shape", "colorOverLifetime", "rotationOverLifetime" as objects), TrailRenderer, AudioSource,
//   TextMesh, Animator.
//   COMPONENT: {"type": "Image", ...fields}  an engine component, fields by setter name
//           or {"type": "MenuBarController", ...JsonFields,
//               "refs": {"panelTitle": "TopBar/Title", "coinsReferences": ["A/Coins", "B/Coins"]},
//               "templates": {"coinEffectPrefab": "UI/Effects/PlusCoins"}}
//   a widget's events: "onClick": [{"target": "PATH", "call": "Class.Method", "arg": value}]
//
// Paths are "/"-separated names below the root of the file that writes them ("" is that
// root); one starting with "/" starts at the root of the outermost layout being built (the
// screen that places this file), so a placed part can call its screen's controller. Values are read as layout_values.h
// says (sprites "Sheet#Sprite", colours
// "#RRGGBB[AA]", fonts by name). Parts by path are bound after the whole tree is built and
// before anything in it wakes.
//
// Any fault (bad JSON, an unknown key, type, field, ref or call, a value that does not fit,
// a missing sprite, font, template or layout, a path that leads nowhere, a layout placing
// itself) is logged as "<file>: <JSON pointer>: <why>", and nothing is built.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"

namespace engine::ui {

class UiLayout final {
 public:
  // Reads the file once and registers it as the template of `path` (its root is named
  // "<name>(Clone)" when instantiated). Nothing, errors logged, when it is faulty.
  static std::shared_ptr<const Template> Load(std::string_view path);
  // Reads `json` as the file of `path`, replacing what was loaded there (tests, tools).
  static std::shared_ptr<const Template> LoadText(std::string_view path, std::string_view json);
  // One copy under `parent` (none: a root of the active scene), its root named as the
  // layout's root. Nothing when the layout is faulty or a part is missing.
  static GameObject* Build(std::string_view path, Transform* parent = nullptr);
  // Whether a layout is loaded at `path` or its file exists.
  static bool Exists(std::string_view path);
  // What the last Load, LoadText or Build logged as faults.
  static const std::vector<std::string>& lastErrors();
  // Forgets every loaded layout (tests).
  static void Forget();

  template <class T>
  static void RegisterBehaviour(std::string className) {
    RegisterLayoutBehaviour<T>(std::move(className));
  }
};

}  // namespace engine::ui
