/*
 * Makes the main menu's pack area through engine calls: a column of four slots, the button for the
 * owned packs and the dunk pack. UserChestsController on the root ties the first two together, as
 * it collects the slot controllers, receives the pack button's click and holds the animator of
 * that button's hint. The dunk pack stands apart with its own controller. Sprites and the popup
 * animator come from Load, which has to run before anything is made.
 */
#include "bench/ui/pack_slots_in_code.h"

#include <functional>
#include <string>

#include "bench/ui/ui_in_code.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/button.h"
#include "src/menu/dunk_pack_button_controller.h"
#include "src/menu/pack_button_controller.h"
#include "src/menu/pack_slot_controller.h"
#include "src/menu/user_chests_controller.h"

namespace slamvik::bench {

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

const Color White = Color::white();
// The colour parts are fractions of 1, written as a byte over 255: 0x9A / 255 in Orange is about
// 0.6.
const Color Ink(0x30 / 255.0f, 0x36 / 255.0f, 0x4A / 255.0f, 1);
const Color Orange(1, 0x9A / 255.0f, 0x1A / 255.0f, 1);
const Color Green(0x4C / 255.0f, 0xE6 / 255.0f, 0x5A / 255.0f, 1);
const Color Gold(1, 0xD2 / 255.0f, 0x3F / 255.0f, 1);
const Color SlotBlue(0x8F / 255.0f, 0xB3 / 255.0f, 1, 1);
constexpr float Glow = 0xAA / 255.0f;

// A hint bubble with its text; `animated` ones carry the popup's animator.
GameObject& Hint(const PackSlotsArt& art, GameObject& parent, const char* text, bool animated, ui::Text** label) {
  // The bubble sits 150 above its parent's centre and is first named "Hint" whoever asks for it.
  // The pack button and the dunk pack rename theirs afterwards.
  GameObject& hint = Obj(Node("Hint", parent, {0, 150}, {300, 120}));
  Picture(hint, art.hint, false, false);
  if (animated) hint.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(art.popup);
  ui::Text& words = Words(Obj(Node("Text", hint, {0, 10}, {270, 90})), text, 26, Ink);
  // `label` may be null. Callers whose wording is fixed pass null, and the dunk pack takes the
  // text so that its controller can hold it.
  if (label) *label = &words;
  return hint;
}

// The connection AddListener returns is not kept, so nothing here ends the call early. A callable
// passed in must therefore check its own target, as the callers do with a Ref.
ui::Button& ButtonCalling(GameObject& go, std::function<void()> call) {
  auto* button = go.AddComponent<ui::Button>();
  button->onClick.AddListener(std::move(call));
  return *button;
}

// Returns the controller and not the object, because UserChestsController lists its slots by that
// component.
PackSlotController& MakePackSlot(const PackSlotsArt& art, GameObject& slots, const char* name, float y) {
  GameObject& root = Obj(Node(name, slots, {0, y}, {240, 200}));
  auto* slot = root.AddComponent<PackSlotController>();
  slot->orange = Orange;
  slot->green = Green;
  // Three glow colours at an alpha of 0xAA / 255, about 0.67. The first is also the colour the
  // glow image starts with.
  slot->particleMaterials = {Color(0x7F / 255.0f, 0xD1 / 255.0f, 1, Glow), Color(0xC5 / 255.0f, 0x8B / 255.0f, 1, Glow),
                             Color(1, 0xD4 / 255.0f, 0x5C / 255.0f, Glow)};
  Picture(Obj(Node("Frame", root, {0, 0}, {0, 0}, true)), art.slotFrame, true, false);
  GameObject& glow = Obj(Node("Glow", root, {0, 10}, {220, 220}));
  Picture(glow, art.light, false, false, Color(0x7F / 255.0f, 0xD1 / 255.0f, 1, Glow));
  GameObject& pack = Obj(Node("Pack", root, {0, 14}, {96, 129}));
  ui::Image& packImage = Picture(pack, art.baller, false, false);
  ui::Image& packLabel = Picture(Obj(Node("Label", pack, {0, 0}, {0, 0}, true)), art.rookieWhite, false, false,
                                 Color(1, 1, 1, 0x30 / 255.0f), true);
  // The empty picture shares its centre with the pack, and both are left active here; the
  // controller is given both images.
  ui::Image& empty = Picture(Obj(Node("Empty", root, {0, 14}, {90, 90})), art.slotEmpty, false, false);
  GameObject& slotText = Obj(Node("SlotText", root, {0, -72}, {230, 40}));
  Words(slotText, "EMPTY SLOT", 26, SlotBlue);
  ui::Text& status = Words(Obj(Node("Status", root, {0, 80}, {230, 36})), "", 26, Orange);
  // The time stands exactly where "EMPTY SLOT" does. It starts blank, so the two do not overlap at
  // first.
  ui::Text& time = Words(Obj(Node("Time", root, {0, -72}, {230, 40})), "", 26);
  // A stretched picture with no sprite and zero alpha: it shows nothing but gives the button the
  // whole slot as its area.
  GameObject& button = Obj(Node("Button", root, {0, 0}, {0, 0}, true));
  Picture(button, nullptr, false, true, Color(1, 1, 1, 0));
  Ref<PackSlotController> target(slot);
  ButtonCalling(button, [target] {
    if (target) target->PackButtonPressed();
  });
  GameObject& hint = Hint(art, root, "Win matches to earn packs!", false, nullptr);
  slot->packSlotText = &slotText;
  slot->packButton = &button;
  slot->hint = &ui::RectTransform::Of(hint);
  slot->packImage = &packImage;
  slot->packLabelImage = &packLabel;
  slot->packSlotImage = &empty;
  // `label` is the time at the bottom of the slot, and statusLabel the line at the top.
  slot->label = &time;
  slot->statusLabel = &status;
  // Despite its name this field gets the glow, a plain object with an image.
  slot->particleEffect = &glow;
  return *slot;
}

// Wires both ways: the click calls the chests controller, and the chests controller gets the
// hint's animator. The controller must therefore exist before this runs.
void MakePackButton(const PackSlotsArt& art, GameObject& root, UserChestsController& chests) {
  GameObject& button = Obj(Node("PackButton", root, {800, -60}, {240, 200}));
  Picture(button, art.slotFrame, true, true);
  Ref<UserChestsController> target(&chests);
  ButtonCalling(button, [target] {
    if (target) target->Btn_ShowUserChestPopup();
  });
  auto* controller = button.AddComponent<PackButtonController>();
  Picture(Obj(Node("Pack", button, {0, 20}, {90, 121})), art.pro, false, false);
  Words(Obj(Node("Label", button, {0, -72}, {230, 40})), "PACKS", 30);
  GameObject& hand = Obj(Node("Hand", button, {70, -40}, {80, 80}));
  Picture(hand, art.hand, false, false);
  GameObject& emptyIcon = Obj(Node("Empty", button, {70, -40}, {70, 70}));
  Picture(emptyIcon, art.slotEmpty, false, false);
  GameObject& noPacks = Hint(art, button, "No packs yet: win matches!", true, nullptr);
  noPacks.SetName("NoPacks");
  controller->hand = &hand;
  controller->emptyIcon = &emptyIcon;
  // The animator is there because this hint was asked for as animated; without it the lookup would
  // have nothing to find.
  chests.noPacksHint = noPacks.GetComponent<engine::Animator>();
}

void MakeDunkPack(const PackSlotsArt& art, GameObject& root) {
  GameObject& dunk = Obj(Node("DunkPack", root, {800, 180}, {240, 200}));
  Picture(dunk, art.slotFrame, true, true);
  auto* controller = dunk.AddComponent<DunkPackButtonController>();
  Ref<DunkPackButtonController> target(controller);
  ui::Button& button = ButtonCalling(dunk, [target] {
    if (target) target->ButtonClick();
  });
  // The starting text "0/15" below repeats this number by hand, so the two must change together.
  controller->requiredDunks = 15;
  controller->progressAnimationRate = 1;
  controller->pack = 2;
  controller->orangeBar = Orange;
  controller->greenBar = Green;
  Picture(Obj(Node("Pack", dunk, {0, 30}, {80, 108})), art.pro, false, false);
  Words(Obj(Node("Title", dunk, {0, 82}, {230, 34})), "DUNK PACK", 26, Gold);
  GameObject& bar = Obj(Node("Bar", dunk, {0, -48}, {200, 26}));
  Picture(bar, art.dunkBar, false, false, Color(0, 0, 0, 0x88 / 255.0f));
  // The fill uses the bar's own sprite and is stretched over it. Filled horizontally from an
  // amount of 0, it starts empty, in step with "0/15".
  ui::Image& fill = Picture(Obj(Node("Fill", bar, {0, 0}, {0, 0}, true)), art.dunkBar, false, false, Orange);
  fill.SetType(ui::Image::Type::Filled);
  fill.SetFillMethod(ui::Image::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  // The ready mark takes the bar's place, so it starts switched off. The controller lists the bar
  // as shown while the pack is unavailable and the mark as shown when it is available.
  GameObject& ready = Obj(Node("Ready", dunk, {0, -48}, {60, 60}));
  Picture(ready, art.ready, false, false);
  ready.SetActive(false);
  ui::Text& count = Words(Obj(Node("Count", dunk, {0, -80}, {230, 36})), "0/15", 26);
  ui::Text* needed = nullptr;
  GameObject& neededHint = Hint(art, dunk, "", true, &needed);
  neededHint.SetName("Needed");
  controller->button = &button;
  controller->progressBarFill = &fill;
  controller->currentDunksLabel = &count;
  controller->dunkPackUnavailableObjects = {&bar};
  controller->dunkPackAvailableObjects = {&ready};
  controller->notEnoughDunksAnimator = neededHint.GetComponent<engine::Animator>();
  controller->dunksNeededTxt = needed;
}

}  // namespace

PackSlotsArt PackSlotsArt::Load() {
  PackSlotsArt art;
  art.slotFrame = SheetSprite("PacksUI", "SlotFrame");
  art.light = SheetSprite("PacksUI", "Light");
  art.baller = SheetSprite("Packs", "Baller");
  art.rookieWhite = SheetSprite("Packs", "Rookie_White");
  art.slotEmpty = SheetSprite("PacksUI", "SlotEmpty");
  art.hint = SheetSprite("PacksUI", "Hint");
  art.pro = SheetSprite("Packs", "Pro");
  art.hand = SheetSprite("PacksUI", "Hand");
  art.dunkBar = SheetSprite("PacksUI", "DunkBar");
  art.ready = SheetSprite("PacksUI", "Ready");
  art.popup = engine::AnimatorController::Load("Animations/UI/PopupPanel");
  return art;
}

// Opens no build of its own: it is called while the caller's build of the whole menu is still
// open.
GameObject& MakePackSlotsInCode(const PackSlotsArt& art, GameObject& parent) {
  GameObject& root = Obj(Node("PackSlots", parent, {0, 0}, {0, 0}, true));
  auto* chests = root.AddComponent<UserChestsController>();
  GameObject& slots = Obj(Node("Slots", root, {-790, -40}, {260, 880}));
  const char* names[] = {"Slot1", "Slot2", "Slot3", "Slot4"};
  // The slots are 200 tall and 210 apart, which leaves 10 between them. Slot1 is at the top and
  // comes first in packSlots.
  const float heights[] = {315, 105, -105, -315};
  for (int k = 0; k < 4; ++k) chests->packSlots.emplace_back(&MakePackSlot(art, slots, names[k], heights[k]));
  MakePackButton(art, root, *chests);
  MakeDunkPack(art, root);
  return root;
}

}  // namespace slamvik::bench
