/*
 * Turns JSON layout documents into object trees in two stages. Compiling checks a document and
 * stores its components as setters and bindings ready to run; any fault discards the result.
 * Building then walks the compiled nodes, creates the objects, runs the setters and, once a
 * layout's own nodes stand, its bindings. A registry shared by all calls keeps compiled layouts,
 * failed paths and the last reported faults, so a path is normally compiled once until LoadText or
 * Forget changes that. A layout that places another compiles it through the same registry, which
 * also holds the chain of layouts being read.
 */
#include "engine/ui/ui_layout.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Fields are optional so that one left out differs from one written as zero; a rect on a placed
// layout relies on this to override just what it names.
struct RectSpec {
  std::optional<Vector2> anchorMin, anchorMax, pivot, pos, size;
  std::optional<Vector3> scale, rotation;
};

// A world object's place: local position, Euler angles and scale of a plain transform.
struct TransformSpec {
  std::optional<Vector3> pos, rotation, scale;
};

struct CompiledBinding {
  LayoutBinding binding;
  std::string pointer;
};

// The applies run as soon as the component is added, while the bindings wait for the layout's
// nodes. Holding the type also keeps alive the event specs that call bindings point into.
struct CompiledComponent {
  std::shared_ptr<const LayoutComponentType> type;
  std::vector<std::function<void(Component&)>> applies;
  std::vector<CompiledBinding> bindings;
};

struct CompiledLayout;

// A node has either its own components and children or a placed layout, never both, since the
// reader refuses those keys next to "layout".
struct CompiledNode {
  std::string name;
  std::string pointer;
  std::optional<bool> active;
  RectSpec rect;
  // World objects (a "transform", or under one) keep a plain transform; the rest are rectangles.
  bool world = false;
  TransformSpec transform;
  std::vector<CompiledComponent> components;
  std::vector<CompiledNode> children;
  // Held directly, not looked up by path at build time, so this node keeps the layout it was
  // compiled with even if LoadText later replaces that path.
  std::shared_ptr<const CompiledLayout> placed;  // another layout placed here
};

struct CompiledLayout {
  std::string path;
  std::string file;
  std::string name;
  CompiledNode root;
};

struct Loaded {
  std::shared_ptr<const CompiledLayout> layout;
  std::shared_ptr<const Template> templ;
};

// A path is in at most one of loaded and failed. The transparent comparator lets both be searched
// by string_view without making a string.
struct LayoutRegistry {
  std::map<std::string, Loaded, std::less<>> loaded;
  std::set<std::string, std::less<>> failed;
  std::vector<std::string> loading;  // the chain of layouts being read, for cycles
  std::vector<std::string> errors;
};

LayoutRegistry& Reg() {
  static LayoutRegistry r;
  return r;
}

// Escapes a key for a JSON pointer in one pass, so the tilde written for a slash is not escaped
// again: "a/b~c" becomes "a~1b~0c".
std::string Escape(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string Child(const std::string& pointer, std::string_view key) { return pointer + "/" + Escape(key); }
std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

// Reads one layout file into its compiled form, collecting every fault.
class Compiler {
 public:
  explicit Compiler(std::string file) : file_(std::move(file)) {}

  // Returns null if even one fault was found. Faults do not stop the reading, apart from a
  // document that is no object, so one run can report many.
  std::shared_ptr<CompiledLayout> Compile(std::string path, const JsonValue& doc) {
    auto layout = std::make_shared<CompiledLayout>();
    layout->path = std::move(path);
    layout->file = file_;
    if (!doc.is_object()) {
      Fault("", "a layout is a JSON object");
      return nullptr;
    }
    for (const auto& [key, value] : doc.items())
      if (key != "name" && key != "root") Fault(Child("", key), "unknown key '" + key + "'");
    auto name = doc.find("name");
    if (name == doc.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      Fault("/name", "a layout needs a name");
    else
      layout->name = name->get<std::string>();
    auto root = doc.find("root");
    if (root == doc.end())
      Fault("/root", "a layout needs a root object");
    else
      layout->root = Node(*root, "/root");
    // Paths are checked only after a faultless read: a node without a name or a placed layout that
    // did not load would make sound paths look broken.
    if (!faults_.empty()) return nullptr;
    CheckPaths(layout->root, layout->root);
    if (!faults_.empty()) return nullptr;
    return layout;
  }

  std::vector<std::string> TakeFaults() { return std::move(faults_); }

 private:
  void Fault(const std::string& pointer, const std::string& why) {
    faults_.push_back(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + why);
  }

  // Being a world object passes down to the children read here, but not into a placed layout,
  // which is compiled on its own and decides from its own keys.
  CompiledNode Node(const JsonValue& j, const std::string& pointer, bool underWorld = false) {
    CompiledNode node;
    node.pointer = pointer;
    if (!j.is_object()) {
      Fault(pointer, "an object is a JSON object");
      return node;
    }
    // Looked up before the loop because the handling of components and children depends on it,
    // whatever order the keys come in.
    bool placing = j.contains("layout");
    node.world = underWorld || j.contains("transform");
    if (node.world && j.contains("rect")) Fault(Child(pointer, "rect"), "a world object takes a transform, not a rect");
    for (const auto& [key, value] : j.items()) {
      std::string at = Child(pointer, key);
      if (key == "name") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
          Fault(at, "a name is a non-empty text");
        else if (value.get_ref<const std::string&>().find('/') != std::string::npos)
          Fault(at, "a name has no '/'");
        else
          node.name = value.get<std::string>();
      } else if (key == "active") {
        bool on = true;
        if (std::string why = ReadLayoutValue(value, on); !why.empty()) Fault(at, why);
        node.active = on;
      } else if (key == "rect") {
        node.rect = Rect(value, at);
      } else if (key == "transform") {
        node.transform = WorldTransform(value, at);
      } else if (key == "layout") {
        node.placed = Placed(value, at);
      } else if (key == "components" && !placing) {
        if (!value.is_array())
          Fault(at, "components are an array");
        else
          for (size_t i = 0; i < value.size(); ++i)
            if (auto c = Component(value[i], Child(at, i))) node.components.push_back(std::move(*c));
      } else if (key == "children" && !placing) {
        if (!value.is_array())
          Fault(at, "children are an array");
        else
          for (size_t i = 0; i < value.size(); ++i) node.children.push_back(Node(value[i], Child(at, i), node.world));
      } else {
        Fault(at, placing ? "a placed layout takes only name, active, rect or transform, and layout"
                          : "unknown key '" + key + "'");
      }
    }
    // Tests for the key rather than an empty node.name, so a name already refused above is not
    // reported twice.
    if (!j.contains("name")) Fault(Child(pointer, "name"), "an object needs a name");
    return node;
  }

  RectSpec Rect(const JsonValue& j, const std::string& pointer) {
    RectSpec r;
    if (!j.is_object()) {
      Fault(pointer, "a rect is a JSON object");
      return r;
    }
    for (const auto& item : j.items()) {
      // Named copies of the pair's parts: clang does not let a lambda capture a structured binding.
      const std::string& key = item.key();
      const JsonValue& value = item.value();
      std::string at = Child(pointer, key);
      auto read = [&](auto& slot) {
        typename std::decay_t<decltype(slot)>::value_type v{};
        if (std::string why = ReadLayoutValue(value, v); !why.empty())
          Fault(at, why);
        else
          slot = v;
      };
      if (key == "anchorMin")
        read(r.anchorMin);
      else if (key == "anchorMax")
        read(r.anchorMax);
      else if (key == "pivot")
        read(r.pivot);
      else if (key == "pos")
        read(r.pos);
      else if (key == "size")
        read(r.size);
      else if (key == "scale") {
        read(r.scale);
        // A scale of two numbers leaves depth unscaled: [2, 3] gives (2, 3, 1).
        if (r.scale && value.is_array() && value.size() == 2) r.scale->z = 1;
      } else if (key == "rotation") {
        // A single number is a turn about z: 90 becomes (0, 0, 90).
        if (value.is_number()) {
          float z = 0;
          if (std::string why = ReadLayoutValue(value, z); !why.empty()) Fault(at, why);
          r.rotation = Vector3{0, 0, z};
        } else {
          read(r.rotation);
        }
      } else {
        Fault(at, "unknown rect field '" + key + "'");
      }
    }
    return r;
  }

  TransformSpec WorldTransform(const JsonValue& j, const std::string& pointer) {
    TransformSpec t;
    if (!j.is_object()) {
      Fault(pointer, "a transform is a JSON object");
      return t;
    }
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      const JsonValue& value = item.value();
      std::string at = Child(pointer, key);
      std::optional<Vector3>* slot = key == "pos"        ? &t.pos
                                     : key == "rotation" ? &t.rotation
                                     : key == "scale"    ? &t.scale
                                                         : nullptr;
      if (!slot) {
        Fault(at, "unknown transform field '" + key + "'");
        continue;
      }
      Vector3 v;
      if (key == "rotation" && value.is_number()) {
        // A number turns about z alone, as for a rect.
        float z = 0;
        if (std::string why = ReadLayoutValue(value, z); !why.empty()) Fault(at, why);
        v = {0, 0, z};
      } else if (std::string why = ReadLayoutValue(value, v); !why.empty()) {
        Fault(at, why);
        continue;
      } else if (key == "scale" && value.is_array() && value.size() == 2) {
        v.z = 1;
      }
      *slot = v;
    }
    return t;
  }

  std::shared_ptr<const CompiledLayout> Placed(const JsonValue& j, const std::string& pointer);

  // Returns nothing without a known type, since the other keys cannot be judged then. With faulty
  // fields it still returns the component, so reading goes on, and Compile drops the layout in the
  // end.
  std::optional<CompiledComponent> Component(const JsonValue& j, const std::string& pointer) {
    if (!j.is_object()) {
      Fault(pointer, "a component is a JSON object");
      return std::nullopt;
    }
    auto typeName = j.find("type");
    if (typeName == j.end() || !typeName->is_string()) {
      Fault(Child(pointer, "type"), "a component needs a type");
      return std::nullopt;
    }
    std::shared_ptr<const LayoutComponentType> found = LayoutTypes::Find(typeName->get_ref<const std::string&>());
    if (!found) {
      Fault(Child(pointer, "type"), "unknown component type " + LayoutValueText(*typeName));
      return std::nullopt;
    }
    CompiledComponent c;
    c.type = found;
    for (const auto& [key, value] : j.items()) {
      std::string at = Child(pointer, key);
      if (key == "type") continue;
      // These two keys, like "type", are taken before the type's own tables, and events before
      // fields, so a field sharing one of those names could not be reached.
      if (key == "refs" || key == "templates") {
        const auto& table = key == "refs" ? found->refs : found->templates;
        if (!value.is_object()) {
          Fault(at, key + " are a JSON object");
          continue;
        }
        for (const auto& [name, v] : value.items()) {
          auto field = table.find(name);
          if (field == table.end())
            Fault(Child(at, name), found->name + " has no " + (key == "refs" ? "ref" : "template") + " '" + name + "'");
          else
            Prepare(field->second, v, Child(at, name), c);
        }
      } else if (auto event = found->events.find(key); event != found->events.end()) {
        Calls(event->second, value, at, c);
      } else if (auto field = found->fields.find(key); field != found->fields.end()) {
        Prepare(field->second, value, at, c);
      } else {
        Fault(at, found->name + " has no field '" + key + "'");
      }
    }
    return c;
  }

  // The field's own check fills p with setters and bindings, and nothing of p is kept when it
  // reports a fault. Setters are appended, so they later run in the order the keys were read.
  void Prepare(const LayoutFieldPrepare& prepare, const JsonValue& value, const std::string& pointer,
               CompiledComponent& c) {
    LayoutPrepared p;
    if (std::string why = prepare(value, p); !why.empty()) {
      Fault(pointer, why);
      return;
    }
    for (auto& a : p.applies) c.applies.push_back(std::move(a));
    for (auto& b : p.bindings) c.bindings.push_back({std::move(b), pointer});
  }

  // "onClick": [{"target", "call": "Class.Method", "arg"}]
  void Calls(const LayoutEventSpec& event, const JsonValue& list, const std::string& pointer, CompiledComponent& c) {
    if (!list.is_array()) {
      Fault(pointer, "expected an array of calls");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const JsonValue& entry = list[i];
      std::string at = Child(pointer, i);
      if (!entry.is_object()) {
        Fault(at, "a call is a JSON object {\"target\", \"call\", \"arg\"}");
        continue;
      }
      // A target left out stays "", which the path check resolves to the root of this file. A call
      // left out has no dot and ends as an unknown call.
      std::string target, call;
      const JsonValue* arg = nullptr;
      bool ok = true;
      for (const auto& [key, value] : entry.items()) {
        if (key == "target" || key == "call") {
          std::string& slot = key == "target" ? target : call;
          if (std::string why = ReadLayoutValue(value, slot); !why.empty()) {
            Fault(Child(at, key), why);
            ok = false;
          }
        } else if (key == "arg") {
          arg = &value;
        } else {
          Fault(Child(at, key), "unknown key '" + key + "'");
          ok = false;
        }
      }
      if (!ok) continue;
      // Splits at the first dot: in "Menu.Open" it is at 4, so the type looked up is "Menu" and
      // the call "Open".
      size_t dot = call.find('.');
      std::shared_ptr<const LayoutComponentType> type =
          dot == std::string::npos ? nullptr : LayoutTypes::Find(call.substr(0, dot));
      const LayoutCallSpec* spec = nullptr;
      if (type)
        if (auto it = type->calls.find(std::string_view(call).substr(dot + 1)); it != type->calls.end())
          spec = &it->second;
      if (!spec) {
        Fault(Child(at, "call"), "no call " + LayoutValueText(call));
        continue;
      }
      // Stays empty when the entry has no arg. That is allowed if the call takes none or if the
      // event's own value is of the kind the call takes.
      std::optional<LayoutArg> fixed;
      if (arg) {
        fixed = LayoutArgFrom(*arg, spec->arg);
        if (spec->arg == LayoutArgKind::None || !fixed) {
          Fault(Child(at, "arg"),
                call + " takes " +
                    (spec->arg == LayoutArgKind::None ? std::string("no argument")
                                                      : std::string("a ") + LayoutArgKindName(spec->arg)));
          continue;
        }
      } else if (spec->arg != LayoutArgKind::None && spec->arg != event.value) {
        Fault(at, call + " needs an \"arg\" (a " + std::string(LayoutArgKindName(spec->arg)) + ")");
        continue;
      }
      auto callTarget = std::make_shared<const LayoutCallTarget>(LayoutCallTarget{*spec, fixed});
      const LayoutEventSpec* listen = &event;  // kept alive by the component's type
      std::string className = type->name;
      // The lambda runs at build time, after this function has returned, so it captures copies and
      // shared pointers of what is local here. It writes engine::Component because plain Component
      // names a method in this class.
      c.bindings.push_back({{{target},
                             [target, callTarget, listen, type, className](engine::Component& source,
                                                                           const LayoutScope& scope) -> std::string {
                               GameObject* object = scope.Find(target);
                               if (!object) return "no object '" + target + "'";
                               engine::Component* receiver = type->find(*object);
                               if (!receiver) return "no " + className + " on '" + target + "'";
                               receiver->Own(engine::ScopedConnection(listen->subscribe(source, receiver, callTarget)));
                               return {};
                             }},
                            at});
    }
  }

  // Every path written in the file must lead to an object of its tree.
  void CheckPaths(const CompiledNode& root, const CompiledNode& node) {
    // Placed layouts are not entered: their paths were checked against their own root when they
    // were compiled.
    for (const CompiledComponent& c : node.components)
      for (const CompiledBinding& b : c.bindings)
        for (const std::string& path : b.binding.paths)
          // A path from the outermost screen is checked when a screen placing this one builds.
          if (!path.starts_with('/') && !NodeAt(root, path)) Fault(b.pointer, "no object '" + path + "'");
    for (const CompiledNode& child : node.children) CheckPaths(root, child);
  }

  // Walks down by name, taking the first child that matches. "TopBar/Title" looks for TopBar among
  // the root's children, then for Title among that one's. "" gives the root itself, and an empty
  // step, as in "A//B", finds nothing because a name cannot be empty.
  static const CompiledNode* NodeAt(const CompiledNode& root, std::string_view path) {
    const CompiledNode* at = &root;
    while (!path.empty()) {
      size_t slash = path.find('/');
      std::string_view name = path.substr(0, slash);
      // A placing node has no children of its own, so the path goes on among those of the placed
      // layout's root, whose own name does not appear in it.
      const std::vector<CompiledNode>& children = at->placed ? at->placed->root.children : at->children;
      const CompiledNode* next = nullptr;
      for (const CompiledNode& child : children)
        if (child.name == name) {
          next = &child;
          break;
        }
      if (!next) return nullptr;
      at = next;
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
  }

  std::string file_;
  std::vector<std::string> faults_;
};

std::shared_ptr<const CompiledLayout> LoadCompiled(std::string_view path, std::vector<std::string>& faults);

std::shared_ptr<const CompiledLayout> Compiler::Placed(const JsonValue& j, const std::string& pointer) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
    Fault(pointer, "expected a layout path, not " + LayoutValueText(j));
    return nullptr;
  }
  const std::string& path = j.get_ref<const std::string&>();
  // The chain already includes the layout being compiled, so direct and roundabout cycles both
  // stop here. If A is loaded, places B, and B places A, the fault is raised while reading B and
  // both fail.
  for (const std::string& outer : Reg().loading)
    if (outer == path) {
      Fault(pointer, "the layout '" + path + "' places itself");
      return nullptr;
    }
  std::vector<std::string> inner;
  auto placed = LoadCompiled(path, inner);
  if (!placed) Fault(pointer, "the layout '" + path + "' does not load");
  for (std::string& f : inner) faults_.push_back(std::move(f));
  return placed;
}

// Leaves loaded and failed alone for this path; the callers record the outcome. The path is on the
// loading chain while the compiler runs, so nested layouts can see it.
std::shared_ptr<const CompiledLayout> CompileText(std::string_view path, std::string_view text,
                                                  std::vector<std::string>& faults) {
  std::string file = std::string(path) + ".json";
  std::string error;
  auto doc = ParseJson(text, &error);
  if (!doc) {
    faults.push_back(file + ": /: not JSON: " + error);
    return nullptr;
  }
  Reg().loading.emplace_back(path);
  Compiler compiler(file);
  auto layout = compiler.Compile(std::string(path), *doc);
  Reg().loading.pop_back();
  for (std::string& f : compiler.TakeFaults()) faults.push_back(std::move(f));
  return layout;
}

// `over` is set for the rect of an object placing another layout: it changes only what it
// names. Otherwise the position is always set: a new rectangle keeps its local position, which
// under a parent whose pivot is off its centre is not at its anchors.
void ApplyRect(const RectSpec& r, RectTransform& rt, bool over) {
  if (r.anchorMin) rt.SetAnchorMin(*r.anchorMin);
  if (r.anchorMax) rt.SetAnchorMax(*r.anchorMax);
  if (r.pivot) rt.SetPivot(*r.pivot);
  if (r.size) rt.SetSizeDelta(*r.size);
  if (r.pos || !over) rt.SetAnchoredPosition(r.pos.value_or(Vector2{0, 0}));
  if (r.scale) rt.transform().SetLocalScale(*r.scale);
  if (r.rotation) rt.transform().SetLocalEulerAngles(*r.rotation);
}

void ApplyTransform(const TransformSpec& t, Transform& transform) {
  if (t.pos) transform.SetLocalPosition(*t.pos);
  if (t.scale) transform.SetLocalScale(*t.scale);
  if (t.rotation) transform.SetLocalEulerAngles(*t.rotation);
}

struct PendingBinding {
  Component* component;
  const CompiledBinding* binding;
};

void BuildLayoutOnto(const CompiledLayout& layout, GameObject& root, GameObject& outermost,
                     std::vector<std::string>& faults);

// Builds one node on an object that already exists. The placed layout goes first so that this
// node's rect or transform and active flag, applied later, win over those of the placed root.
// Bindings are queued, because a path may lead to a sibling or child not created yet.
void BuildNode(const CompiledLayout& layout, const CompiledNode& node, GameObject& go, GameObject& outermost,
               std::vector<PendingBinding>& pending, std::vector<std::string>& faults) {
  if (node.placed) BuildLayoutOnto(*node.placed, go, outermost, faults);
  if (node.world)
    ApplyTransform(node.transform, go.transform());
  else
    ApplyRect(node.rect, RectTransform::Of(go), node.placed != nullptr);
  for (const CompiledComponent& c : node.components) {
    Component* component = c.type->add(go);
    for (const auto& apply : c.applies) apply(*component);
    for (const CompiledBinding& b : c.bindings) pending.push_back({component, &b});
  }
  for (const CompiledNode& child : node.children) {
    GameObject* childObject = GameObject::Create(child.name, &go.transform());
    BuildNode(layout, child, *childObject, outermost, pending, faults);
  }
  if (node.active) go.SetActive(*node.active);
}

// Gives each layout its own queue and scope, so relative paths start at the root passed in. A
// failing binding does not stop the rest, and its fault names the file that wrote the path.
void BuildLayoutOnto(const CompiledLayout& layout, GameObject& root, GameObject& outermost,
                     std::vector<std::string>& faults) {
  std::vector<PendingBinding> pending;
  pending.reserve(16);
  BuildNode(layout, layout.root, root, outermost, pending, faults);
  LayoutScope scope(root, outermost);
  for (const PendingBinding& p : pending)
    if (std::string why = p.binding->binding.bind(*p.component, scope); !why.empty())
      faults.push_back(layout.file + ": " + p.binding->pointer + ": " + why);
}

// The builder holds the layout, so a template goes on working after Forget or a replacement.
// Faults met while instantiating are logged, but unlike in Build they neither undo the tree nor
// reach lastErrors.
std::shared_ptr<const Template> MakeTemplate(std::shared_ptr<const CompiledLayout> layout) {
  return std::make_shared<Template>(layout->name, [layout](GameObject& root) {
    std::vector<std::string> faults;
    BuildLayoutOnto(*layout, root, root, faults);
    for (const std::string& f : faults) Log::Error(f);
  });
}

// Records a success, lifting any earlier failure. The returned pointer stays valid while the entry
// is in the map, since map nodes do not move.
const Loaded* Remember(std::string_view path, std::shared_ptr<const CompiledLayout> layout) {
  Loaded entry{layout, MakeTemplate(layout)};
  Resources::RegisterTemplate(std::string(path), entry.templ);
  Reg().failed.erase(std::string(path));
  auto [it, added] = Reg().loaded.insert_or_assign(std::string(path), std::move(entry));
  return &it->second;
}

std::optional<std::string> ReadLayoutFile(std::string_view path) {
  auto file = Resources::Locate(std::string(path) + ".json");
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Answers from the registry first. A failed path is not read again until Forget clears it or
// LoadText succeeds for it; until then each request gets a short fault without the original
// details.
std::shared_ptr<const CompiledLayout> LoadCompiled(std::string_view path, std::vector<std::string>& faults) {
  auto& reg = Reg();
  if (auto it = reg.loaded.find(path); it != reg.loaded.end()) {
    // Registrations may have been cleared since (tests): put the template back.
    if (!Resources::LoadTemplate(path)) Resources::RegisterTemplate(std::string(path), it->second.templ);
    return it->second.layout;
  }
  if (reg.failed.count(path)) {
    faults.push_back(std::string(path) + ".json: /: failed to load before");
    return nullptr;
  }
  auto text = ReadLayoutFile(path);
  if (!text) {
    faults.push_back(std::string(path) + ".json: /: no such layout file");
    reg.failed.emplace(path);
    return nullptr;
  }
  auto layout = CompileText(path, *text, faults);
  if (!layout) {
    reg.failed.emplace(path);
    return nullptr;
  }
  // Runs for nested layouts too, so a placed layout stays loaded even when the one placing it
  // turns out faulty.
  Remember(path, layout);
  return layout;
}

// Replaces the earlier list even with an empty one, so a load without faults clears lastErrors.
void Report(std::vector<std::string> faults) {
  for (const std::string& f : faults) Log::Error(f);
  Reg().errors = std::move(faults);
}

}  // namespace

std::shared_ptr<const Template> UiLayout::Load(std::string_view path) {
  std::vector<std::string> faults;
  auto layout = LoadCompiled(path, faults);
  Report(std::move(faults));
  if (!layout) return nullptr;
  // The entry must exist: LoadCompiled returns a layout only if it found it there or has just
  // added it.
  return Reg().loaded.find(path)->second.templ;
}

// Compiles the text even if the path is already loaded or has failed. On a fault the former layout
// is dropped and the path counts as failed. Layouts that already placed the former one keep it.
std::shared_ptr<const Template> UiLayout::LoadText(std::string_view path, std::string_view json) {
  std::vector<std::string> faults;
  auto layout = CompileText(path, json, faults);
  Report(std::move(faults));
  if (!layout) {
    Reg().loaded.erase(std::string(path));
    Reg().failed.emplace(path);
    return nullptr;
  }
  return Remember(path, layout)->templ;
}

GameObject* UiLayout::Build(std::string_view path, Transform* parent) {
  std::vector<std::string> faults;
  auto layout = LoadCompiled(path, faults);
  if (!layout) {
    Report(std::move(faults));
    return nullptr;
  }
  Runtime& runtime = Runtime::Current();
  GameObject* root = GameObject::Create(layout->root.name, parent);
  // Components are added, set and bound between BeginBuild and EndBuild, so none of them wakes
  // with its parts still unbound.
  runtime.BeginBuild(root);
  BuildLayoutOnto(*layout, *root, *root, faults);
  if (!faults.empty()) {
    // Nothing in it has woken, so it goes without a hook.
    DestroyImmediate(root);
    Report(std::move(faults));
    return nullptr;
  }
  runtime.EndBuild(root);
  Reg().errors.clear();
  return root;
}

bool UiLayout::Exists(std::string_view path) {
  return Reg().loaded.count(path) > 0 || Resources::Locate(std::string(path) + ".json").has_value();
}

const std::vector<std::string>& UiLayout::lastErrors() { return Reg().errors; }

// Drops the registry's references only: templates handed out keep their layouts, and registrations
// with Resources are not touched here.
void UiLayout::Forget() {
  Reg().loaded.clear();
  Reg().failed.clear();
  Reg().errors.clear();
}

}  // namespace engine::ui
