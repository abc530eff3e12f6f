/*
 * Makes the court select panel and single court cards through plain engine calls, with no layout
 * involved. The art is gathered once by Load and then passed by reference to both makers, so a
 * build looks up no sprite or animator. Each maker opens a build on its own root, hangs objects
 * and components under it, points the controller's public fields at the finished parts and closes
 * the build on the same root. The panel comes without cards: the caller makes them afterwards
 * under the transform of TierMenuController's levelContainer.
 */
#include "bench/ui/court_select_in_code.h"

#include "bench/ui/ui_in_code.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/competitions/player_number_toggle.h"
#include "src/competitions/tier_card_controller.h"
#include "src/competitions/tier_menu_controller.h"
#include "src/shell/ui/shake_and_wave.h"

namespace slamvik::bench {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

const Color White = Color::white();
const Color Cream(1, 0.965f, 0.847f, 1);
const Color Ink(0.165f, 0.141f, 0.2f, 1);
const Color Gold(1, 0.824f, 0.247f, 1);
constexpr float Row = -350;  // the height of the stakes, pickers and Play

// Returns the value text rather than the box, because that is the part TierMenuController holds
// (as entryFee or rewardAmount). The caption is fixed here, while the value starts empty.
ui::Text& Stake(GameObject& info, const char* name, const char* caption, float x, const char* valueName,
                const CourtSelectArt& art) {
  GameObject& box = Obj(Node(name, info, {x, Row}, {280, 140}));
  // An alpha of 0x30 / 255 is about 0.19, so the frame is a faint backing behind the coin and the
  // words.
  Picture(box, art.frame, true, false, Color(1, 1, 1, 0x30 / 255.0f));
  Words(Obj(Node("Caption", box, {0, 38}, {260, 50})), caption, 28, Cream);
  Picture(Obj(Node("Coin", box, {-90, -25}, {56, 56})), art.coin, false, false, White, true);
  return Words(Obj(Node(valueName, box, {20, -25}, {190, 70})), "", 46);
}

}  // namespace

// The index in team follows the icons of the team size button: team[0] goes to Icon1, team[2] to
// Icon3.
CourtSelectArt CourtSelectArt::Load() {
  CourtSelectArt art;
  art.frameDark = SheetSprite("MenuUI", "FrameDark");
  art.frame = SheetSprite("MenuUI", "Frame");
  art.buttonGreen = SheetSprite("MenuUI", "ButtonGreen");
  art.lockedPanel = SheetSprite("ModeMenu", "LockedPanel");
  art.coin = SheetSprite("ModeMenu", "Coin");
  art.bonusBadge = SheetSprite("ModeMenu", "BonusBadge");
  art.dropdown = SheetSprite("ModeMenu", "Dropdown");
  art.team[0] = SheetSprite("ModeMenu", "Team1");
  art.team[1] = SheetSprite("ModeMenu", "Team2");
  art.team[2] = SheetSprite("ModeMenu", "Team3");
  art.courtCard = SheetSprite("ModeMenu", "CourtCard");
  art.courtLock = SheetSprite("ModeMenu", "CourtLock");
  art.lock = SheetSprite("ModeMenu", "Lock");
  art.emblem = SheetSprite("LevelEmblems", "Harbourside");
  art.rookie = SheetSprite("Packs", "Rookie");
  art.panel = engine::AnimatorController::Load("Animations/UI/MenuPanel");
  art.packTier = engine::AnimatorController::Load("Animations/UI/PackTier");
  art.card = engine::AnimatorController::Load("Animations/UI/TierCard");
  return art;
}

// The root carries the animator and the controller, while the picture and the button sit on its
// child "Card". The card hangs under the given parent, so a caller that destroys the whole panel
// needs no separate handle to it.
GameObject* MakeTierCardInCode(const CourtSelectArt& art, engine::Transform& parent) {
  engine::Runtime& runtime = engine::Runtime::Current();
  auto& rt = ui::RectTransform::Create("TierCard(Clone)", &parent);
  GameObject& root = rt.gameObject();
  // Must be matched by EndBuild on the same root, so an early return added in between would leave
  // the build open.
  runtime.BeginBuild(&root);
  rt.SetSizeDelta({400, 520});
  root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(art.card);
  auto* card = root.AddComponent<TierCardController>();
  GameObject& face = Obj(Node("Card", root, {0, 0}, {360, 480}));
  Picture(face, art.courtCard, true, true);
  auto* button = face.AddComponent<ui::Button>();
  auto& background =
      Picture(Obj(Node("Background", face, {0, 60}, {320, 320})), art.frameDark, false, false, White, true);
  auto& emblem = Picture(Obj(Node("Emblem", face, {0, -150}, {160, 160})), art.emblem, false, false, White, true);
  GameObject& locked = Obj(Node("Locked", face, {0, 0}, {0, 0}, true));
  Picture(locked, art.courtLock, true, false);
  Picture(Obj(Node("Lock", locked, {0, 100}, {130, 130})), art.lock, false, false, White, true);
  // The same emblem at the same place as on the face, at about half alpha (0x80 / 255). Both go
  // into levelEmblems, the face's first.
  auto& lockedEmblem = Picture(Obj(Node("Emblem", locked, {0, -150}, {160, 160})), art.emblem, false, false,
                               Color(1, 1, 1, 0x80 / 255.0f), true);
  GameObject& text = Obj(Node("Text", locked, {0, -20}, {340, 70}));
  auto& label = Words(text, "", 32);
  auto* wave = text.AddComponent<WaveText>();
  wave->height = 12;
  wave->waveSpeed = 0.08f;
  wave->m_TextComponent = &label;
  // The locked cover is built in full and then switched off, so a new card starts out showing its
  // open face.
  locked.SetActive(false);
  card->animator = root.GetComponent<engine::Animator>();
  card->button = button;
  card->locked = &locked;
  card->waveText = wave;
  card->levelEmblems = {&emblem, &lockedEmblem};
  card->levelBackground = &background;
  runtime.EndBuild(&root);
  return &root;
}

// Returns the outer root, not the panel. The panel "tiermenu" is its child and is left inactive,
// so a component search from the root has to include inactive objects.
GameObject* MakeCourtSelectInCode(const CourtSelectArt& art) {
  engine::Runtime& runtime = engine::Runtime::Current();
  GameObject* root = GameObject::Create("Root");
  runtime.BeginBuild(root);
  // The root comes from GameObject::Create, not RectTransform::Create, so its rectangle is asked
  // for here, before the panel is hung under it.
  ui::RectTransform::Of(*root);
  GameObject& menu = ui::RectTransform::Create("tiermenu", &root->transform()).gameObject();
  menu.AddComponent<ui::CanvasGroup>()->SetAlpha(0);
  menu.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(art.panel);
  auto* tiers = menu.AddComponent<TierMenuController>();
  // The frame is stretched with the panel, so its size is a difference: 80 narrower and 230
  // shorter. Shifted 95 down, it leaves 40 at either side, 115 + 95 = 210 at the top and 115 - 95
  // = 20 at the bottom.
  auto& frame = Node("Frame", menu, {0, -95}, {-80, -230}, true);
  Picture(Obj(frame), art.frameDark, true, false, Color(1, 1, 1, 0xE0 / 255.0f));
  auto& levelName = Words(Obj(Node("levelName", menu, {0, 305}, {1000, 70})), "", 52);

  // The row is 400 by 520, the size of one card's root, and serves as its own viewport. The cards
  // go into the stretched levelContainer, which is the content that scrolls sideways.
  auto& row = Node("CourtRow", menu, {0, 40}, {400, 520});
  Picture(Obj(row), art.lockedPanel, false, true, Color(1, 1, 1, 0));
  auto* scroll = Obj(row).AddComponent<ui::ScrollRect>();
  auto* snap = Obj(row).AddComponent<ui::HorizontalScrollSnap>();
  auto& container = Node("levelContainer", Obj(row), {0, 0}, {0, 0}, true);
  scroll->SetContent(&container);
  scroll->SetViewport(&row);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  // The listeners capture this reference and test it before the call, so a page change or a click
  // does nothing once the controller is gone. Their connections are handed to the controller
  // through Own.
  engine::Ref<TierMenuController> target(tiers);
  tiers->Own(engine::ScopedConnection(snap->onPageChanged.AddListener([target](int page) {
    if (target) target->OnTierChanged(page);
  })));

  GameObject& info = Obj(Node("Info", menu, {0, 0}, {0, 0}, true));
  // The parts of this row share one height and are spaced by hand: the stakes are 280 wide and 300
  // apart, leaving 20 between them. Widening a part means moving its neighbours.
  auto& fee = Stake(info, "Fee", "ENTRY FEE", -720, "entryFee", art);
  auto& prize = Stake(info, "Prize", "PRIZE", -420, "rewardAmount", art);
  GameObject& pack = Obj(Node("PackTier", info, {-180, Row}, {150, 150}));
  Picture(pack, art.rookie, false, false, White, true);
  auto* packAnimator = pack.AddComponent<engine::Animator>();
  packAnimator->SetRuntimeAnimatorController(art.packTier);
  GameObject& bonus = Obj(Node("bonusGO", info, {290, Row}, {170, 170}));
  Picture(bonus, art.bonusBadge, false, false, White, true);
  auto& bonusLabel = Words(Obj(Node("bonusLabel", bonus, {0, 22}, {140, 46})), "", 32, Ink);
  auto& bonusAmount = Words(Obj(Node("bonusAmount", bonus, {0, -20}, {140, 52})), "", 40, Ink);
  bonus.SetActive(false);

  GameObject& size = Obj(Node("TeamSize", info, {60, Row}, {260, 110}));
  Picture(size, art.dropdown, true, true);
  auto* sizeButton = size.AddComponent<ui::Button>();
  auto* toggle = size.AddComponent<PlayerNumberToggle>();
  std::vector<engine::Ref<GameObject>> icons;
  const char* iconNames[] = {"Icon1", "Icon2", "Icon3"};
  // The three icons lie on the same spot, so just the first is left active. Their order is the
  // order of playerIcons.
  for (int k = 0; k < 3; ++k) {
    GameObject& icon = Obj(Node(iconNames[k], size, {-70, 0}, {90, 90}));
    Picture(icon, art.team[k], false, false, White, true);
    if (k > 0) icon.SetActive(false);
    icons.emplace_back(&icon);
  }
  auto& modeLabel = Words(Obj(Node("Label", size, {40, 0}, {150, 80})), "", 40);
  auto& popup = Node("LockedPopup", size, {0, 150}, {300, 170});
  // The popup is hidden by a zero scale and stays active, unlike the bonus and the overlay, which
  // are switched off.
  popup.transform().SetLocalScale({0, 0, 0});
  Picture(Obj(popup), art.dropdown, true, false);
  auto& lockedMode = Words(Obj(Node("Mode", Obj(popup), {0, 45}, {280, 60})), "", 40);
  Words(Obj(Node("Caption", Obj(popup), {0, -5}, {280, 40})), "UNLOCKS AT LEVEL", 24, Cream);
  auto& lockedLevel = Words(Obj(Node("Level", Obj(popup), {0, -50}, {280, 50})), "", 40, Gold);
  toggle->modeLabel = &modeLabel;
  toggle->lockedModeLabel = &lockedMode;
  toggle->lockedModeLevelLabel = &lockedLevel;
  toggle->lockedPanel = &popup.gameObject();
  engine::Ref<PlayerNumberToggle> toggleRef(toggle);
  toggle->Own(engine::ScopedConnection(sizeButton->onClick.AddListener([toggleRef] {
    if (toggleRef) toggleRef->Btn_TogglePlayersPerTeam();
  })));

  GameObject& play = Obj(Node("PlayButton", info, {640, Row}, {420, 120}));
  Picture(play, art.buttonGreen, true, true);
  tiers->Own(engine::ScopedConnection(play.AddComponent<ui::Button>()->onClick.AddListener([target] {
    if (target) target->PlayButton_OnClick();
  })));
  auto& playLabel = Node("Label", play, {0, 4}, {0, -8}, true);
  Words(Obj(playLabel), "PLAY", 56);

  GameObject& overlay = Obj(Node("overlay", menu, {0, 0}, {0, 0}, true));
  GameObject& banner = Obj(Node("Banner", overlay, {0, -245}, {520, 64}));
  Picture(banner, art.lockedPanel, true, false);
  Words(Obj(Node("Text", banner, {0, 0}, {500, 56})), "PACK SLOTS FULL", 32, Gold);
  overlay.SetActive(false);

  tiers->levelContainer = &container.gameObject();
  tiers->levelScroll = snap;
  tiers->entryFee = &fee;
  tiers->rewardAmount = &prize;
  tiers->levelName = &levelName;
  // The same text is also the toggle's modeLabel, so two components hold it and a change to it
  // concerns both.
  tiers->playerCountLabel = &modeLabel;
  tiers->bonusLabel = &bonusLabel;
  tiers->bonusAmount = &bonusAmount;
  tiers->overlay = &overlay;
  tiers->bonusGO = &bonus;
  tiers->playerIcons = icons;
  tiers->packAnimator = packAnimator;
  // Switched off last, after the parts are made and the fields are set, but still inside the
  // build.
  menu.SetActive(false);
  runtime.EndBuild(root);
  return root;
}

}  // namespace slamvik::bench
