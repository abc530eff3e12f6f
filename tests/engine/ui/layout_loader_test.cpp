// The layout loader: files become the same trees code would build, parts are bound by path
// before anything wakes, calls reach their targets, and every fault is named with its file
// and JSON pointer while nothing is built.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

// A behaviour with one of every kind of field, that notes what it saw when it woke.
class Probe final : public engine::Component {
 public:
  // Copies the refs at the moment of waking. If parts were bound after Awake, label and items
  // would still look right at the end of a test, but labelAtAwake would stay null and itemsAtAwake
  // 0.
  void Awake() override {
    labelAtAwake = label.get();
    itemsAtAwake = items.size();
  }
  // One handler for each way a call can be given its argument: none, a whole number, a bool, a
  // string. Click counts rather than setting a flag, so a call that ran twice would show.
  void Click() { ++clicks; }
  void Number(int v) { number = v; }
  void Switched(bool on) { switched = on; }
  void Say(std::string text) { said = std::move(text); }

  // The defaults differ from the values the layouts write (speed is 1 here and 2.5 in the Screen
  // layout), so a check cannot pass on a field the loader left alone.
  float speed = 1;
  int count = 0;
  std::string word;
  bool flag = false;
  // The member's type decides what a path must lead to: Ref<ui::Text> needs an object with a Text,
  // Ref<GameObject> takes the object itself, the vector takes an array of paths, and prefab takes
  // a layout's name instead of a path.
  Ref<ui::Text> label;
  Ref<GameObject> panel;
  std::vector<Ref<GameObject>> items;
  std::shared_ptr<const engine::Template> prefab;

  // What Awake and the handlers noted. These are in none of the three tables below, so only
  // Probe's own methods write them.
  ui::Text* labelAtAwake = nullptr;
  size_t itemsAtAwake = 0;
  int clicks = 0, number = 0;
  bool switched = false;
  std::string said;

  // These names are keys of the component object itself, beside "type", and each is paired with
  // the member it fills. A key that is in no such table is a fault, as the "unknown field" case
  // shows for Image.
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"speed", &Probe::speed}, engine::JsonField{"count", &Probe::count},
                      engine::JsonField{"word", &Probe::word}, engine::JsonField{"flag", &Probe::flag}};
  }
  // The first three are read from the component's "refs" object and prefab from its "templates"
  // object, though they share one table. A name used there and missing here gives the fault "Probe
  // has no ref".
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"label", &Probe::label}, ui::LayoutRef{"panel", &Probe::panel},
                      ui::LayoutRef{"items", &Probe::items}, ui::LayoutRef{"prefab", &Probe::prefab}};
  }
  // A layout calls these as "Probe." and the name, where Probe is the name given to
  // RegisterBehaviour. The parameter's type fixes what "arg" may be: Number refuses "seven" and
  // refuses to go without one, while Click needs none.
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Click", &Probe::Click}, ui::LayoutCall{"Number", &Probe::Number},
                      ui::LayoutCall{"Switched", &Probe::Switched}, ui::LayoutCall{"Say", &Probe::Say}};
  }
};

class LayoutLoaderTest : public CanvasTest {
 protected:
  // The loader keeps its layouts in static state, so each test begins by forgetting what an
  // earlier one loaded. Errors are provoked on purpose here, hence the echo to stderr is off;
  // subscribers of the log still receive them.
  void SetUp() override {
    CanvasTest::SetUp();
    ui::UiLayout::Forget();
    ui::UiLayout::RegisterBehaviour<Probe>("Probe");
    engine::Log::SetEchoToStderr(false);
  }
  // Undoes SetUp in reverse. The echo setting and the loaded layouts are shared by the whole
  // process and would otherwise leak into other tests, and the base fixture goes last because it
  // was set up first.
  void TearDown() override {
    engine::Log::SetEchoToStderr(true);
    ui::UiLayout::Forget();
    CanvasTest::TearDown();
  }
  // Counted before and after a failed Build: an object left behind without a parent would raise it
  // by one.
  static int RootCount() { return engine::SceneManager::GetActiveScene()->rootCount(); }
};

// What a tree is, as text: names, active flags, rectangles and the components' settings.
std::string Describe(GameObject& g, int depth = 0) {
  // Writes the tree depth first, two spaces per level, with an object's components one step deeper
  // than its name. Two trees are equal when their texts are, and a mismatch prints as a readable
  // line-by-line difference.
  std::ostringstream out;
  auto* rt = g.GetComponent<ui::RectTransform>();
  out << std::string(depth * 2, ' ') << g.name() << (g.activeSelf() ? "" : " (off)");
  // An object without a RectTransform gets only its name and active flag. Scale is written as x
  // and y and rotation as z, so a difference on the other axes does not show in the text.
  if (rt)
    out << " a" << rt->anchorMin().x << "," << rt->anchorMin().y << "-" << rt->anchorMax().x << "," << rt->anchorMax().y
        << " p" << rt->pivot().x << "," << rt->pivot().y << " at" << rt->anchoredPosition().x << ","
        << rt->anchoredPosition().y << " size" << rt->sizeDelta().x << "," << rt->sizeDelta().y << " scale"
        << g.transform().localScale().x << "," << g.transform().localScale().y << " turn"
        << g.transform().localEulerAngles().z;
  out << "\n";
  // Components are written in the order the object holds them, so trees with the same components
  // added in another order compare as different.
  for (auto& c : g.components()) {
    out << std::string(depth * 2 + 2, ' ');
    // Settings are written just for the types named in this chain. Two components of different
    // unnamed types both read "other" and compare as equal, so a test about a further type needs a
    // branch here.
    if (auto* image = dynamic_cast<ui::Image*>(c.get()))
      out << "Image " << image->color().r << "," << image->color().a << " type" << static_cast<int>(image->type())
          << " fill" << image->fillAmount() << " ray" << image->raycastTarget();
    else if (auto* text = dynamic_cast<ui::Text*>(c.get()))
      out << "Text '" << text->text() << "' " << text->fontSize() << " align" << static_cast<int>(text->alignment());
    else if (auto* group = dynamic_cast<ui::CanvasGroup*>(c.get()))
      out << "CanvasGroup " << group->alpha();
    else if (dynamic_cast<ui::Button*>(c.get()))
      out << "Button";
    else if (dynamic_cast<ui::RectTransform*>(c.get()))
      out << "RectTransform";
    else
      out << "other";
    out << "\n";
  }
  // Children follow in sibling order, which therefore counts in the comparison too.
  for (engine::Transform* child : g.transform().children()) out << Describe(child->gameObject(), depth + 1);
  return out.str();
}

TEST_F(LayoutLoaderTest, ALayoutBuildsTheTreeCodeWouldBuild) {
  ui::UiLayout::LoadText("UI/Test/Card", R"({
    "name": "Card",
    "root": {"name": "Card", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-20, -40]},
      "components": [{"type": "CanvasGroup", "alpha": 0.5}],
      "children": [
        {"name": "Frame", "rect": {"pos": [10, -5], "size": [300, 120], "scale": [2, 2], "rotation": 15},
         "components": [{"type": "Image", "color": "#FF000080", "imageType": "Filled", "fillAmount": 0.25,
                         "raycastTarget": false}]},
        {"name": "Title", "active": false, "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pos": [4, 8]},
         "components": [{"type": "Text", "text": "STORE", "fontSize": 40, "alignment": "MiddleCenter"},
                        {"type": "Button"}]}
      ]}})");
  // Build answers null on a fault, and lastErrors then holds the reasons, which the assertion
  // prints.
  GameObject* built = ui::UiLayout::Build("UI/Test/Card", &canvas->transform());
  ASSERT_NE(built, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());

  // The same tree by hand, under the same parent, with the values in the order of the JSON.
  // Whatever the JSON leaves out, such as Frame's anchors or Title's size, must come out as the
  // default of the calls used here.
  auto& root = ui::RectTransform::Create("Card", &canvas->transform());
  root.SetAnchors({0, 0}, {1, 1});
  root.SetPivot({0.5f, 1});
  root.SetSizeDelta({-20, -40});
  root.gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
  auto& frame = Box("Frame", root, {10, -5}, {300, 120});
  frame.transform().SetLocalScale({2, 2, 1});
  frame.transform().SetLocalEulerAngles({0, 0, 15});
  auto* image = frame.gameObject().AddComponent<ui::Image>();
  // The alpha byte 80 in "#FF000080" is hexadecimal, so 128 of 255, about 0.502 and not 0.5.
  image->SetColor({1, 0, 0, 128 / 255.0f});
  image->SetType(ui::Image::Type::Filled);
  image->SetFillAmount(0.25f);
  image->SetRaycastTarget(false);
  auto& title = ui::RectTransform::Create("Title", &root.transform());
  title.SetAnchors({0, 1}, {0, 1});
  title.SetAnchoredPosition({4, 8});
  auto* text = title.gameObject().AddComponent<ui::Text>();
  text->SetText("STORE");
  text->SetFontSize(40);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  title.gameObject().AddComponent<ui::Button>();
  title.gameObject().SetActive(false);

  EXPECT_EQ(Describe(*built), Describe(root.gameObject()));
}

TEST_F(LayoutLoaderTest, PartsAreBoundByPathBeforeAnythingWakes) {
  // Item and Header go in before Screen, which names one as a template and places the other. A
  // name that does not load is a fault of the layout that uses it.
  ui::UiLayout::LoadText("UI/Test/Item", R"({"name": "Item", "root": {"name": "Item",
    "components": [{"type": "Image"}]}})");
  ui::UiLayout::LoadText("UI/Test/Header", R"({"name": "Header", "root": {"name": "Header", "children": [
    {"name": "Coins", "components": [{"type": "Text", "text": "0"}]}]}})");
  // Paths start at the object that holds the component. "Head/Coins" runs on into the placed
  // Header layout, and "Body/A" through an inactive object, so binding has to wait until the whole
  // tree stands.
  ui::UiLayout::LoadText("UI/Test/Screen", R"({"name": "Screen", "root": {"name": "Screen",
    "components": [{"type": "Probe", "speed": 2.5, "count": 3, "word": "hi", "flag": true,
      "refs": {"label": "Head/Coins", "panel": "Body", "items": ["Body/A", "Body/B"]},
      "templates": {"prefab": "UI/Test/Item"}}],
    "children": [
      {"name": "Head", "rect": {"pos": [0, 400]}, "layout": "UI/Test/Header"},
      {"name": "Body", "active": false, "children": [{"name": "A"}, {"name": "B"}]}]}})");
  GameObject* built = ui::UiLayout::Build("UI/Test/Screen", &canvas->transform());
  ASSERT_NE(built, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  auto* probe = built->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->word, "hi");
  EXPECT_TRUE(probe->flag);
  ASSERT_NE(probe->labelAtAwake, nullptr) << "bound before Awake";
  EXPECT_EQ(probe->labelAtAwake->text(), "0");
  EXPECT_EQ(probe->itemsAtAwake, 2u);
  EXPECT_EQ(probe->panel->name(), "Body");
  EXPECT_FALSE(probe->panel->activeSelf()) << "inactive objects are found too";
  EXPECT_EQ(probe->items[1]->name(), "B");
  // The placed layout takes the placing object's name and rectangle.
  GameObject* head = ui::FindByPath(*built, "Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetComponent<ui::RectTransform>()->anchoredPosition().y, 400);
  // The template field instantiates its layout.
  ASSERT_NE(probe->prefab, nullptr);
  // The clone is named after the layout's root object, "Item", with "(Clone)" added, and its Image
  // shows that the components came along.
  GameObject* copy = engine::Instantiate(*probe->prefab, &built->transform());
  EXPECT_EQ(copy->name(), "Item(Clone)");
  EXPECT_NE(copy->GetComponent<ui::Image>(), nullptr);
}

TEST_F(LayoutLoaderTest, CallsReachTheirTargetsWithTheirArguments) {
  // Probe sits on the root and the buttons on children. An empty "target" and a missing one both
  // reach it, so both mean the layout's root and not the object that holds the button.
  ui::UiLayout::LoadText("UI/Test/Calls", R"({"name": "Calls", "root": {"name": "Calls",
    "components": [{"type": "Probe"}],
    "children": [
      {"name": "Plain", "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "", "call": "Probe.Click"}, {"call": "Probe.Number", "arg": 7},
                    {"target": "", "call": "Probe.Say", "arg": "hello"}]}]},
      {"name": "Switch", "components": [{"type": "Image"}, {"type": "Toggle",
        "onValueChanged": [{"call": "Probe.Switched"}]}]}]}})");
  GameObject* built = ui::UiLayout::Build("UI/Test/Calls", &canvas->transform());
  ASSERT_NE(built, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  auto* probe = built->GetComponent<Probe>();
  // A single Invoke runs the three calls of the list, so clicks must be exactly 1 while number and
  // said are set by the same click.
  ui::FindByPath(*built, "Plain")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_EQ(probe->number, 7);
  EXPECT_EQ(probe->said, "hello");
  ui::FindByPath(*built, "Switch")->GetComponent<ui::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(probe->switched) << "a call without an argument takes the event's value";
  // A click after the target has gone calls nothing.
  GameObject* plain = ui::FindByPath(*built, "Plain");
  // Plain leaves the layout's tree but keeps the calls bound at build time, so the next click
  // still aims at the same Probe.
  plain->transform().SetParent(&canvas->transform());
  // The local pointer probe must not be read after this. The click that follows has no
  // expectation: coming through it without touching the dead component is the check.
  engine::DestroyImmediate(probe);
  plain->GetComponent<ui::Button>()->onClick.Invoke();
}

TEST_F(LayoutLoaderTest, EveryFaultNamesItsFileAndPointerAndBuildsNothing) {
  // The field what labels a failure, json is the layout and fault is a piece of the expected log
  // line, matched anywhere in it.
  struct Case {
    const char* what;
    const char* json;
    const char* fault;
  };
  // Each layout breaks one rule. Pointers count arrays from 0, so /root/components/0/onClick/0/arg
  // is the argument of the first call of the first component. A missing name is pointed at by the
  // key it should have had, but a missing "arg" by the call that lacks it. "Self placing" relies
  // on the loop loading each case as UI/Test/Faulty.
  const std::vector<Case> cases = {
      {"bad JSON", R"({"name": "Bad", "root": )", "UI/Test/Faulty.json: /: not JSON"},
      {"unknown key", R"({"name": "F", "root": {"name": "R"}, "extra": 1})", "/extra: unknown key 'extra'"},
      {"no name", R"({"root": {"name": "R"}})", "/name: a layout needs a name"},
      {"object without name", R"({"name": "F", "root": {"name": "R", "children": [{}]}})",
       "/root/children/0/name: an object needs a name"},
      {"unknown type", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Sparkle"}]}})",
       "/root/components/0/type: unknown component type \"Sparkle\""},
      {"unknown field", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Image", "glow": 1}]}})",
       "/root/components/0/glow: Image has no field 'glow'"},
      {"wrong value", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Text", "fontSize": "big"}]}})",
       "/root/components/0/fontSize: expected a whole number"},
      {"bad colour", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Image", "color": "red"}]}})",
       "/root/components/0/color: expected a colour"},
      {"bad rect", R"({"name": "F", "root": {"name": "R", "rect": {"pos": [1]}}})",
       "/root/rect/pos: expected an array of 2"},
      {"missing sprite",
       R"({"name": "F", "root": {"name": "R", "components": [{"type": "Image", "sprite": "NoSheet#NoSprite"}]}})",
       "/root/components/0/sprite: no sprite \"NoSheet#NoSprite\""},
      {"missing font",
       R"({"name": "F", "root": {"name": "R", "components": [{"type": "Text", "font": "NoSuchFont"}]}})",
       "/root/components/0/font: no font \"NoSuchFont\""},
      {"unresolved path", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Probe",
         "refs": {"label": "Nowhere/Label"}}]}})",
       "/root/components/0/refs/label: no object 'Nowhere/Label'"},
      {"unknown ref", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Probe", "refs": {"x": ""}}]}})",
       "/root/components/0/refs/x: Probe has no ref 'x'"},
      {"missing template", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Probe",
         "templates": {"prefab": "UI/Test/Nothing"}}]}})",
       "/root/components/0/templates/prefab: no template \"UI/Test/Nothing\""},
      {"unknown call", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Button",
         "onClick": [{"call": "Probe.Dance"}]}]}})",
       "/root/components/0/onClick/0/call: no call \"Probe.Dance\""},
      {"wrong argument", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Button",
         "onClick": [{"call": "Probe.Number", "arg": "seven"}]}]}})",
       "/root/components/0/onClick/0/arg: Probe.Number takes a whole number"},
      {"missing argument", R"({"name": "F", "root": {"name": "R", "components": [{"type": "Button",
         "onClick": [{"call": "Probe.Number"}]}]}})",
       "/root/components/0/onClick/0: Probe.Number needs an \"arg\""},
      {"missing layout",
       R"({"name": "F", "root": {"name": "R", "children": [{"name": "H", "layout": "UI/Test/None"}]}})",
       "/root/children/0/layout: the layout 'UI/Test/None' does not load"},
      {"self placing",
       R"({"name": "F", "root": {"name": "R", "children": [{"name": "H", "layout": "UI/Test/Faulty"}]}})",
       "/root/children/0/layout: the layout 'UI/Test/Faulty' places itself"},
  };
  for (const Case& c : cases) {
    // Drops the previous case's layout, which had the same name. Behaviour registrations outlive
    // Forget: later cases still know Probe though it is registered only in SetUp.
    ui::UiLayout::Forget();
    std::vector<std::string> logged;
    // The handler holds logged by reference. The connection is declared after it, so it is
    // destroyed first at the end of the round and cannot write to a vector that is gone.
    engine::ScopedConnection connection =
        engine::Log::OnMessage().Subscribe([&](engine::LogLevel level, const std::string& text) {
          if (level == engine::LogLevel::Error) logged.push_back(text);
        });
    int roots = RootCount();
    EXPECT_EQ(ui::UiLayout::LoadText("UI/Test/Faulty", c.json), nullptr) << c.what;
    // A null parent would make the built object a root of the scene, which is what lets RootCount
    // notice anything left over.
    EXPECT_EQ(ui::UiLayout::Build("UI/Test/Faulty", nullptr), nullptr) << c.what;
    EXPECT_EQ(RootCount(), roots) << c.what << ": nothing is built";
    // The fault may be logged by LoadText or by Build, and one matching line is enough. That line
    // must also begin with "UI/Test/", so the file is named before the pointer.
    bool named = false;
    for (const std::string& line : logged)
      if (line.find(c.fault) != std::string::npos && line.find("UI/Test/") == 0) named = true;
    EXPECT_TRUE(named) << c.what << " logged " << ::testing::PrintToString(logged);
  }
}

TEST_F(LayoutLoaderTest, APartOfTheWrongTypeIsAFaultAtBuildAndNothingIsBuilt) {
  // The path "Plain" does resolve, but to an object with an Image and no Text, while label is a
  // Ref<ui::Text>. The mismatch is therefore looked for at Build, and LoadText's answer is left
  // unchecked.
  ui::UiLayout::LoadText("UI/Test/Typed", R"({"name": "Typed", "root": {"name": "Typed",
    "components": [{"type": "Probe", "refs": {"label": "Plain"}}],
    "children": [{"name": "Plain", "components": [{"type": "Image"}]}]}})");
  int roots = RootCount();
  size_t canvasChildren = canvas->transform().children().size();
  EXPECT_EQ(ui::UiLayout::Build("UI/Test/Typed", &canvas->transform()), nullptr);
  ASSERT_EQ(ui::UiLayout::lastErrors().size(), 1u);
  EXPECT_EQ(ui::UiLayout::lastErrors()[0],
            "UI/Test/Typed.json: /root/components/0/refs/label: 'Plain' has no component of the type of label");
  // The counts are taken after a frame has run, so they hold for what remains in the scene and not
  // just for the moment Build returned.
  Step();
  EXPECT_EQ(RootCount(), roots);
  EXPECT_EQ(canvas->transform().children().size(), canvasChildren);
}

}  // namespace
}  // namespace slamvik::testing
