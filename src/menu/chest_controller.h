#pragma once
// The pack-opening popup. Every reward handed to it is credited at the call, currencies and
// the packs inside included (each inner pack is drawn and credited there too), each saved
// before anything shows, so a popup closed early or a run ending mid-reveal loses nothing and
// a reload grants nothing twice; the popup only shows what was granted. Then a sealed pack
// waits for a tap (or is skipped), the cards come one a tap, the summary shows them all with
// an optional advert card, and each inner pack follows with its own colours and sealed pack;
// after the last one the popup closes. Layout content/UI/Popups/PackPopup.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/profile/reward.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class Item;
class UserChest;
class PackCard;
class PackCardsLeftIndicator;

class ChestController final : public SingleInstance<ChestController> {
 public:
  // One colour scheme: bg, gradient, gradient2, lines, lightning.
  struct BackgroundColor {
    Color bg, gradient, gradient2, lines, lightning;
  };
  enum class Scheme { Rookie, Pro, Elite, Dunk, Red, Green, Gold };
  // A colour index's scheme and second card effect (-1: unchanged).
  struct ColourChoice {
    Scheme scheme;
    int cardEffect;
    bool operator==(const ColourChoice&) const = default;
  };
  static ColourChoice ColourOf(int packColor);

  static constexpr const char* LayoutPath = "UI/Popups/PackPopup";
  static constexpr const char* PackCardTag = "PackCard";
  static constexpr const char* AdvertCardName = "AdvertCard";
  static constexpr float WideRow = 0.8f;          // of the parent's width
  static constexpr float InnerPackDelay = 0.56f;  // from the summary's tap to the first inner pack
  static constexpr float ColourFadeSeconds = 0.5f;

  static constexpr auto JsonFields() {
    using C = ChestController;
    return std::tuple{JsonField{"fadeInSpeed", &C::fadeInSpeed},
                      JsonField{"nextItemDelay", &C::nextItemDelay},
                      JsonField{"rookie", &C::rookie},
                      JsonField{"pro", &C::pro},
                      JsonField{"elite", &C::elite},
                      JsonField{"dunk", &C::dunk},
                      JsonField{"red", &C::red},
                      JsonField{"green", &C::green},
                      JsonField{"gold", &C::gold}};
  }
  static auto LayoutRefs() {
    using C = ChestController;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"popupPanel", &C::popupPanel},
                      LayoutRef{"backgroundCanvas", &C::backgroundCanvas},
                      LayoutRef{"packCard", &C::packCard},
                      LayoutRef{"rewardPanel", &C::rewardPanel},
                      LayoutRef{"raycastBlocker", &C::raycastBlocker},
                      LayoutRef{"panelButton", &C::panelButton},
                      LayoutRef{"background", &C::background},
                      LayoutRef{"gradient", &C::gradient},
                      LayoutRef{"gradient2", &C::gradient2},
                      LayoutRef{"topLine", &C::topLine},
                      LayoutRef{"bottomLine", &C::bottomLine},
                      LayoutRef{"cardsLeftIndicator", &C::cardsLeftIndicator},
                      LayoutRef{"cardEffects", &C::cardEffects},
                      LayoutRef{"eliteEmbers", &C::eliteEmbers},
                      LayoutRef{"commonLights", &C::commonLights},
                      LayoutRef{"packOpenEffect", &C::packOpenEffect},
                      LayoutRef{"nextCardEffect", &C::nextCardEffect},
                      LayoutRef{"particleEffects", &C::particleEffects},
                      LayoutRef{"itemCardTemplate", &C::itemCardTemplate},
                      LayoutRef{"playerCardTemplate", &C::playerCardTemplate},
                      LayoutRef{"rewardCardTemplate", &C::rewardCardTemplate},
                      LayoutRef{"packCardTemplate", &C::packCardTemplate},
                      LayoutRef{"electricity", &C::electricity}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PanelPressed", &ChestController::PanelPressed},
                      ui::LayoutCall{"PackOpened", &ChestController::PackOpened}};
  }

  // Credits the rewards (players' cards, item unlocks, coins, cash, draft points, and the
  // contents of the packs among them; kits and passes are not granted), takes `userChest`
  // (may be null) out of the pack slots, then opens. An empty list does nothing. A starter
  // pack moves the new-user stage to StarterPackClaimed once the profile has a team.
  void ShowPackPopup(const std::vector<Reward>& newRewards, int packColor, int rarity, UserChest* userChest,
                     bool starterPack, bool skipPack);
  // One reward per item (quantity 1), colour 1, rarity 1, no slot, the sealed pack skipped.
  void ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items);
  // Ends the popup at once (closing it when `hidePanel`); everything was credited when it opened.
  void HidePackPopup(bool hidePanel);
  void PackOpened();
  void PanelPressed();
  void RewardFailed() { nextCard = true; }
  // The advert card's prize (the item was unlocked by the profile holder; coins and cash are
  // credited here, saved) joins the summary.
  void ReplaceRewardCard(const Reward& reward);
  void SetBackgroundColour(int packColour);
  void PlayPackOpenEffect();

  void Awake() override;
  void OnDestroy() override;

  // ---- layout ----
  float fadeInSpeed = 0.5f, nextItemDelay = 0.2f;
  std::vector<Color> rookie, pro, elite, dunk, red, green, gold;  // five colours each
  Ref<GameObject> popupPanel, raycastBlocker, panelButton;
  Ref<ui::CanvasGroup> backgroundCanvas;
  Ref<PackCard> packCard;
  Ref<ui::RectTransform> rewardPanel;
  Ref<ui::Image> background, gradient, gradient2, topLine, bottomLine;
  Ref<PackCardsLeftIndicator> cardsLeftIndicator;
  std::vector<Ref<GameObject>> cardEffects, particleEffects;
  Ref<GameObject> eliteEmbers, commonLights, packOpenEffect, nextCardEffect, nextCardEffect2;
  std::shared_ptr<const Template> itemCardTemplate, playerCardTemplate, rewardCardTemplate, packCardTemplate,
      electricity;

  // ---- state ----
  bool panelOpen = false;
  bool panelReset = true;       // the last popup has closed
  std::vector<Reward> rewards;  // a copy of the list being shown
  std::vector<Ref<GameObject>> cards;
  int currentColor = 1;              // the colour index in force
  BackgroundColor currentColours{};  // its scheme
  int currentRarity = 1;
  bool packSkipped = false;
  bool showingRewards = false;
  bool nextCard = false;  // a tap is pending
  float buttonTimer = 0;
  bool panelFirstClicked = false;
  bool rewardingPacks = false;  // inner packs are still to be shown
  int cardsLeft = 0;
  Event<> OnPanelReset;

 private:
  // One sealed pack's rewards as the popup shows them.
  struct Sheet {
    std::vector<Reward> rewards;
    int color = 1;
    int rarity = 1;
  };
  void Credit(const std::vector<Reward>& list);
  void DrawInnerPacks(const std::vector<Reward>& list);
  BackgroundColor SchemeColours(Scheme scheme) const;
  void ApplyColours(const BackgroundColor& colours);
  GameObject* MakeCard(const Reward& reward, int& rarity);
  void ClearCards();
  void FitRow();
  Routine Run(bool skipPack);
  Routine AwaitTap();
  Routine FadeColours(BackgroundColor from, BackgroundColor to);
  Routine ClaimStarterPack();

  std::vector<Sheet> innerSheets_;
  bool collectingInner_ = false;
  bool packOpened_ = false;
  RoutineHandle run_;
  // The opened slot's record, kept while its popup shows: taking it out of the slots may drop
  // the profile's last hold on it while its opening is still running.
  std::shared_ptr<UserChest> openedChest_;
};

}  // namespace slamvik
