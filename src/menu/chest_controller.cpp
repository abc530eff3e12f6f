/*
 * Shows pack contents and other rewards in a popup, one card a tap and then all together. Other
 * code reaches it through two hooks on the game-data holder, which lead to ShowPackPopup. That
 * credits the rewards, opens any packs among them and starts Run, the routine that drives the
 * whole display. Lists that arrive meanwhile are credited and queued in innerSheets_, and Run
 * shows them one after another. PackOpened and PanelPressed only set flags that Run waits on, and
 * HidePackPopup is the common way out.
 */
#include "src/menu/chest_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "src/menu/pack_card.h"
#include "src/menu/pack_cards_left_indicator.h"
#include "src/menu/reward_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/profile/pack_popup_closed.h"
#include "src/profile/reward_card_hook.h"
#include "src/shell/ad_manager.h"
#include "src/shell/audio_manager.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/ui/reward_labels.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

namespace {
// Bounds in seconds of the random pause before each queued sheet.
constexpr float InnerWaitMin = 0.5f, InnerWaitMax = 1.5f;

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(name);
}
// Accepts null, so parts left out of the layout need no check at the calls.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// A shown card lets a tap through to the popup's tap area; only the advert card takes one.
void PassTapsThrough(GameObject& card) {
  // A card template may lack the group, so one is added. The advert card is made in Run without
  // this call and therefore keeps its taps.
  auto* group = card.GetComponent<ui::CanvasGroup>();
  if (!group) group = card.AddComponent<ui::CanvasGroup>();
  group->SetBlocksRaycasts(false);
}
}  // namespace

// Gives the colour scheme and the index into cardEffects for a pack colour. An unknown colour gets
// the rookie scheme and index -1, which leaves the second card effect as it was.
ChestController::ColourChoice ChestController::ColourOf(int packColor) {
  switch (packColor) {
    case 1:
      return {Scheme::Rookie, 0};
    case 2:
      return {Scheme::Pro, 1};
    case 3:
      return {Scheme::Gold, 2};
    case 4:
      return {Scheme::Dunk, 2};
    case 5:
      return {Scheme::Red, 1};
    case 6:
      return {Scheme::Elite, 2};
    case 7:
      return {Scheme::Green, 0};
    default:
      return {Scheme::Rookie, -1};
  }
}

void ChestController::Awake() {
  if (!ClaimInstance()) return;
  // Returns false while the popup is open, telling the caller that the items were not taken. The
  // other hook has no such answer, because ShowPackPopup queues what it cannot show yet.
  MainGameDataHolder::ShowInPackPopup = [this](const std::vector<std::shared_ptr<Item>>& items) {
    if (panelOpen) return false;
    ShowPackPopup(items);
    return true;
  };
  MainGameDataHolder::ShowRewardsInPackPopup = [this](const std::vector<Reward>& list, int color, int rarity,
                                                      UserChest* slot, bool starter, bool skip) {
    ShowPackPopup(list, color, rarity, slot, starter, skip);
  };
}

void ChestController::OnDestroy() {
  // The hooks capture this object, so its owner must clear them before it goes. A duplicate that
  // never claimed the instance leaves them in place.
  if (Current() == this) {
    MainGameDataHolder::ShowInPackPopup = nullptr;
    MainGameDataHolder::ShowRewardsInPackPopup = nullptr;
  }
  ReleaseInstance();
}

// Entry for every reward list. Rewards are credited here, before a card is seen, and the display
// that follows has no part in granting them. An empty list returns at once and leaves userChest in
// its slot.
void ChestController::ShowPackPopup(const std::vector<Reward>& newRewards, int packColor, int rarity,
                                    UserChest* userChest, bool starterPack, bool skipPack) {
  if (newRewards.empty()) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error("The pack popup cannot credit rewards without the game-data holder; nothing is shown");
    return;
  }
  std::vector<Reward> list = newRewards;  // the caller's list may belong to the record being removed
  // A pack drawn inside this popup, or a grant while it shows: credited now, shown after.
  if (collectingInner_ || run_) {
    Credit(list);
    // While an inner pack is being drawn, packs in its own list are not drawn in turn, so the
    // nesting stops at one level.
    if (!collectingInner_) DrawInnerPacks(list);
    innerSheets_.push_back({std::move(list), packColor, rarity});
    if (userChest) userChest->Remove();
    return;
  }
  // Called before panelOpen is set, so a newly opened popup takes its colours at once; sheets
  // shown later fade to theirs.
  SetBackgroundColour(packColor);
  if (packCard) packCard->Draw(packColor);
  rewards = std::move(list);
  currentColor = packColor;
  currentRarity = rarity;
  packSkipped = skipPack;
  panelOpen = true;
  panelReset = false;
  // Emptied before DrawInnerPacks, which fills it again through the hook.
  innerSheets_.clear();
  Credit(rewards);
  DrawInnerPacks(rewards);
  // Remove takes the chest out of the profile, so shared ownership is taken first to keep the
  // object alive until HidePackPopup lets it go.
  if (userChest) {
    for (const auto& slot : holder->ProfileData->userChests)
      if (slot.get() == userChest) openedChest_ = slot;
    userChest->Remove();
  }
  if (starterPack) StartRoutine(ClaimStarterPack());
  // From here on a set run_ sends further calls to the queue branch above.
  run_ = StartRoutine(Run(skipPack));
}

// Turns plain items into rewards of quantity 1, passing over null ones, and skips the pack-opening
// step.
void ChestController::ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items) {
  std::vector<Reward> list;
  for (const auto& item : items)
    if (item) list.emplace_back(Bundle::GetItemType(*item), item, 1, 0);
  ShowPackPopup(list, 1, 1, nullptr, false, true);
}

// Needs a live game-data holder, which ShowPackPopup has checked. An item whose real type does not
// match its itemType is passed over. Quantity counts for players and draft tickets; the other
// items are unlocked once whatever it says.
void ChestController::Credit(const std::vector<Reward>& list) {
  MainGameDataHolder& holder = *MainGameDataHolder::Current();
  for (const Reward& r : list) {
    Asset* record = r.item.get();
    switch (r.itemType) {
      case ItemType::Player:
        if (auto player = std::dynamic_pointer_cast<Player>(r.item)) holder.AddPlayerQuantity(player, r.quantity);
        break;
      case ItemType::Jersey:
        if (auto* x = dynamic_cast<Jersey*>(record)) holder.UnlockJersey(*x);
        break;
      case ItemType::Pants:
        if (auto* x = dynamic_cast<Pants*>(record)) holder.UnlockPants(*x);
        break;
      case ItemType::Boots:
        if (auto* x = dynamic_cast<Boots*>(record)) holder.UnlockBoots(*x);
        break;
      case ItemType::Emblem:
        if (auto* x = dynamic_cast<Emblem*>(record)) holder.UnlockEmblem(*x);
        break;
      case ItemType::AccessorySet:
        if (auto* x = dynamic_cast<AccessorySet*>(record)) holder.UnlockAccessory(*x);
        break;
      case ItemType::Basketball:
        if (auto* x = dynamic_cast<Basketball*>(record)) holder.UnlockBasketball(*x);
        break;
      case ItemType::Coins:
      case ItemType::Gems:
        // The prize decides, not the itemType: a prize with 100 coins and 5 gems credits both
        // under either type.
        if (auto* prize = dynamic_cast<CurrencyPrize*>(record)) {
          if (prize->Coins != 0) holder.AddCoins(prize->Coins);
          if (prize->Gems != 0) holder.AddCash(prize->Gems);
        }
        break;
      case ItemType::DraftTickets:
        if (r.quantity != 0) holder.AddDraftPoints(r.quantity);
        break;
      default:
        break;  // packs are drawn by DrawInnerPacks; kits and passes are not granted
    }
  }
}

// Opens one pack for each pack reward, without reading its quantity. The results come back through
// ShowPackPopup and land in innerSheets_.
void ChestController::DrawInnerPacks(const std::vector<Reward>& list) {
  for (const Reward& r : list) {
    auto* pack = r.itemType == ItemType::Chest ? dynamic_cast<Pack*>(r.item.get()) : nullptr;
    if (!pack) continue;  // a pack reward without its pack is neither shown nor opened
    // Never put into a slot: its draw comes back here through the popup hook and is credited
    // with this popup's rewards.
    std::shared_ptr<UserChest> chest = UserChest::CreateUserChest(pack->Id, "2");
    if (!chest) continue;
    // The flag is up only during Unlock, so the draw has to reach ShowPackPopup before that call
    // returns. On a first opening run_ is not yet set, and this flag alone keeps the draw from
    // starting a second display.
    collectingInner_ = true;
    chest->Unlock();
    collectingInner_ = false;
  }
}

// Reads the scheme's list in the order background, first gradient, second gradient, lines,
// lightning. Missing entries become white, so a list of three leaves lines and lightning white.
ChestController::BackgroundColor ChestController::SchemeColours(Scheme scheme) const {
  const std::vector<Color>* table = &rookie;
  switch (scheme) {
    case Scheme::Rookie:
      table = &rookie;
      break;
    case Scheme::Pro:
      table = &pro;
      break;
    case Scheme::Elite:
      table = &elite;
      break;
    case Scheme::Dunk:
      table = &dunk;
      break;
    case Scheme::Red:
      table = &red;
      break;
    case Scheme::Green:
      table = &green;
      break;
    case Scheme::Gold:
      table = &gold;
      break;
  }
  auto at = [&](size_t i) { return i < table->size() ? (*table)[i] : Color::white(); };
  return {at(0), at(1), at(2), at(3), at(4)};
}

// Leaves out the lightning colour, which SetBackgroundColour puts on the particle effects itself.
void ChestController::ApplyColours(const BackgroundColor& c) {
  if (background) background->SetColor(c.bg);
  if (gradient) gradient->SetColor(c.gradient);
  if (gradient2) gradient2->SetColor(c.gradient2);
  if (topLine) topLine->SetColor(c.lines);
  if (bottomLine) bottomLine->SetColor(c.lines);
}

void ChestController::SetBackgroundColour(int packColour) {
  // An index outside cardEffects keeps the effect chosen before.
  ColourChoice choice = ColourOf(packColour);
  if (choice.cardEffect >= 0 && choice.cardEffect < static_cast<int>(cardEffects.size()))
    nextCardEffect2 = cardEffects[choice.cardEffect];
  BackgroundColor next = SchemeColours(choice.scheme);
  // The effects keep their own alpha and take the scheme's lightning.
  for (const auto& effect : particleEffects)
    if (effect)
      if (auto* image = effect->GetComponent<ui::Image>()) {
        Color tint = next.lightning;
        tint.a = image->color().a;
        image->SetColor(tint);
      }
  BackgroundColor old = currentColours;
  // Stored before the fade begins, so the next change starts from this scheme.
  currentColours = next;
  if (panelOpen)
    StartRoutine(FadeColours(old, next));
  else
    ApplyColours(next);
}

// The weight is twice the elapsed time: halfway at 0.25 seconds and complete at 0.5. The last call
// sets the exact target, whatever the final frame's weight was.
Routine ChestController::FadeColours(BackgroundColor from, BackgroundColor to) {
  for (float elapsed = 0; elapsed < ColourFadeSeconds;) {
    elapsed += Time::smoothDeltaTime();
    float w = std::min(1.0f, 2 * elapsed);
    ApplyColours({Color::Lerp(from.bg, to.bg, w), Color::Lerp(from.gradient, to.gradient, w),
                  Color::Lerp(from.gradient2, to.gradient2, w), Color::Lerp(from.lines, to.lines, w), to.lightning});
    co_await NextFrame{};
  }
  ApplyColours(to);
}

void ChestController::PlayPackOpenEffect() { SetShown(packOpenEffect.get(), true); }

// Ends Run's wait on the closed pack. Ignored while rewards are showing, when no pack is waiting
// to be opened.
void ChestController::PackOpened() {
  if (showingRewards) return;
  packOpened_ = true;
}

// Only records the tap; AwaitTap uses it up. Further taps before that change nothing.
void ChestController::PanelPressed() {
  if (showingRewards && !nextCard) nextCard = true;
}

// Builds the card for a reward in the row, or under this object when there is no row. Null means
// there is nothing to show, and Run then moves on without waiting for a tap. Rarity is reported
// for items only; currency and packs stay at 1, so they never get the effects for rarity 3.
GameObject* ChestController::MakeCard(const Reward& reward, int& rarity) {
  rarity = 1;
  Transform* row = rewardPanel ? &rewardPanel->transform() : &transform();
  auto make = [&](const std::shared_ptr<const Template>& t) { return t ? Instantiate(*t, row) : nullptr; };
  switch (reward.itemType) {
    case ItemType::Player:
    case ItemType::Jersey:
    case ItemType::Pants:
    case ItemType::Boots:
    case ItemType::Emblem:
    case ItemType::AccessorySet:
    case ItemType::Basketball: {
      auto* item = dynamic_cast<Item*>(reward.item.get());
      if (!item) return nullptr;
      GameObject* card = make(reward.itemType == ItemType::Player ? playerCardTemplate : itemCardTemplate);
      if (!card) return nullptr;
      // A failed drawing is logged, but the card is still returned, so the reward keeps its place
      // in the reveal.
      if (!DrawRewardOnCard || !DrawRewardOnCard(*card, reward))
        Log::Warning("A pack card cannot draw its reward; it shows empty");
      rarity = item->Rarity;
      return card;
    }
    case ItemType::Coins:
    case ItemType::Gems:
    case ItemType::DraftTickets: {
      GameObject* card = make(rewardCardTemplate);
      auto* rc = card ? card->GetComponent<RewardCardController>() : nullptr;
      if (!rc) return card;
      auto* prize = dynamic_cast<CurrencyPrize*>(reward.item.get());
      if (reward.itemType == ItemType::DraftTickets) {
        rc->rewardCurrency = RewardCardController::RewardCurrency::DraftTickets;
        // Tickets are counted by the reward's quantity, while coins and gems take their amount
        // from the prize.
        rc->amount = reward.quantity;
      } else if (prize && prize->Gems > 0) {
        rc->rewardCurrency = RewardCardController::RewardCurrency::Gems;
        rc->amount = prize->Gems;
      } else {
        // Reached when the prize has no gems or is absent; without a prize the quantity is shown.
        // The currency kind stays as the template has it.
        rc->amount = prize ? prize->Coins : reward.quantity;
      }
      rc->reward = reward;
      rc->Draw();
      return card;
    }
    case ItemType::Chest: {
      auto* pack = dynamic_cast<Pack*>(reward.item.get());
      GameObject* card = pack ? make(packCardTemplate) : nullptr;
      if (!card) return nullptr;
      // Run uses this tag to tell packs from other cards when the summary ends.
      card->SetTag(PackCardTag);
      if (SpriteManager* sprites = SpriteManager::Current()) {
        Transform& t = card->transform();
        // The picture sits on the card's first child and its white form on that child's first
        // child; each level is checked, so a simpler template still works.
        if (t.childCount() > 0)
          if (auto* image = t.GetChild(0)->gameObject().GetComponent<ui::Image>())
            image->SetSprite(sprites->GetPackSprite(pack->Name));
        if (t.childCount() > 0 && t.GetChild(0)->childCount() > 0)
          if (auto* image = t.GetChild(0)->GetChild(0)->gameObject().GetComponent<ui::Image>())
            image->SetSprite(sprites->GetPackSprite(pack->Name + "_White"));
      }
      return card;
    }
    default:
      return nullptr;  // kits and passes have no card
  }
}

// Adds the prize as one more card beside those already in the row.
void ChestController::ReplaceRewardCard(const Reward& reward) {
  // The profile holder unlocked a drawn item on the advert's completion; a currency prize is
  // this popup's to credit, at once and saved, so closing early cannot lose it.
  if (auto* prize = dynamic_cast<CurrencyPrize*>(reward.item.get()); prize && MainGameDataHolder::Current()) {
    if (prize->Coins != 0) MainGameDataHolder::Current()->AddCoins(prize->Coins);
    if (prize->Gems != 0) MainGameDataHolder::Current()->AddCash(prize->Gems);
  }
  int rarity = 1;
  if (GameObject* card = MakeCard(reward, rarity)) {
    PassTapsThrough(*card);
    cards.push_back(card);
  }
  PlaySound("SmallSuccess");
  // The new card widens the row, so its scale has to be worked out again.
  FitRow();
}

// Cards can be destroyed elsewhere while still listed, so empty references are passed over.
void ChestController::ClearCards() {
  for (const auto& card : cards)
    if (card) Destroy(card.get());
  cards.clear();
}

// Shrinks the row when it is too wide for its parent. If WideRow were 0.9, a row of 1200 in a room
// of 1000 would be scaled by 900 / 1200 = 0.75. Without a parent rectangle the scale stays 1.
void ChestController::FitRow() {
  if (!rewardPanel) return;
  rewardPanel->transform().SetLocalScale({1, 1, 1});
  // Cards were just added or shown, so the layout is rebuilt now; otherwise the width read below
  // could still be the old one.
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rewardPanel);
  auto* parent = rewardPanel->transform().parent()
                     ? rewardPanel->transform().parent()->gameObject().GetComponent<ui::RectTransform>()
                     : nullptr;
  float width = rewardPanel->rect().width, room = parent ? parent->rect().width : 0;
  if (room > 0 && width >= WideRow * room) {
    float k = WideRow * room / width;
    rewardPanel->transform().SetLocalScale({k, k, 1});
  }
}

// Waits for a tap, but at least nextItemDelay seconds. An early tap is kept: with a delay of 0.5,
// a tap at 0.2 moves on at about 0.5. Flag and timer are cleared at the end, so one tap cannot
// pass two cards.
Routine ChestController::AwaitTap() {
  while (!(nextCard && buttonTimer >= nextItemDelay)) {
    buttonTimer += Time::deltaTime();
    co_await NextFrame{};
  }
  nextCard = false;
  buttonTimer = 0;
}

// Runs the popup from fade-in to fade-out, a sheet at a time. Sheet 0 is the list that opened it,
// and sheet n is entry n - 1 of innerSheets_.
Routine ChestController::Run(bool skipPack) {
  SetShown(raycastBlocker.get(), true);
  SetShown(popupPanel.get(), true);
  // Despite its name fadeInSpeed is a duration: 0.1 seconds into a fade of 0.4 gives an alpha of
  // 0.25. Zero skips the loop.
  for (float t = 0; backgroundCanvas && t < fadeInSpeed; t += Time::deltaTime()) {
    backgroundCanvas->SetAlpha(fadeInSpeed > 0 ? t / fadeInSpeed : 1);
    co_await NextFrame{};
  }
  if (backgroundCanvas) backgroundCanvas->SetAlpha(1);
  for (size_t sheet = 0;; ++sheet) {
    if (sheet > 0) {
      const Sheet& next = innerSheets_[sheet - 1];
      // Tells whether more sheets follow: with two queued it is true on sheet 1 and false on sheet
      // 2.
      rewardingPacks = sheet < innerSheets_.size();
      SetShown(panelButton.get(), false);
      float d = Random::Range(InnerWaitMin, InnerWaitMax);
      // The same length goes to WaitForServer and to this routine's own wait, so the two match.
      WaitForServer::Current()->Wait(d);
      co_await WaitForSeconds{d};
      SetBackgroundColour(next.color);
      if (packCard) packCard->Draw(next.color);
      rewards = next.rewards;
      currentColor = next.color;
      currentRarity = next.rarity;
      // Skipping applies to the first sheet alone; queued packs wait to be opened when there is a
      // pack card.
      skipPack = false;
    }
    SetShown(eliteEmbers.get(), currentRarity == 3);
    SetShown(commonLights.get(), currentRarity != 3);
    // Without a pack card nothing could be tapped open, and the wait below would never end.
    packOpened_ = skipPack || !packCard;
    if (!packOpened_) {
      packCard->gameObject().SetActive(true);
      co_await WaitUntil{[this] { return packOpened_; }};
    }
    if (packCard) packCard->gameObject().SetActive(false);

    // The reveal: one card a tap.
    panelFirstClicked = false;
    // From here PanelPressed accepts taps and PackOpened ignores them. Clearing nextCard and the
    // timer keeps an earlier tap from passing the first card.
    showingRewards = true;
    nextCard = false;
    buttonTimer = 0;
    cardsLeft = static_cast<int>(rewards.size());
    SetShown(panelButton.get(), true);
    // Lists arriving meanwhile go to innerSheets_, so this one stays unchanged across the waits
    // for taps.
    for (const Reward& reward : rewards) {
      // The number includes the card about to show: three rewards count 3, 2, 1. A reward without
      // a card is still counted down.
      if (cardsLeftIndicator) cardsLeftIndicator->UpdateValue(cardsLeft);
      int rarity = 1;
      if (GameObject* card = MakeCard(reward, rarity)) {
        PassTapsThrough(*card);
        if (rarity == 3) {
          if (electricity) Instantiate(*electricity, &card->transform());
          if (reward.itemType == ItemType::Player) PlaySound("Cartoon fast happy shout-full");
        }
        cards.push_back(card);
        PlaySound(panelFirstClicked ? "SmallSuccess" : "FireImpact");
        panelFirstClicked = true;
        SetShown(nextCardEffect.get(), true);
        SetShown(nextCardEffect2.get(), true);
        if (CameraShake* shake = CameraShake::Current()) shake->ShakeCamera(2, 0.1f);
        co_await AwaitTap();
        // Hidden and not destroyed, because the summary shows it again.
        card->SetActive(false);
      }
      --cardsLeft;
    }

    // The summary: every card at once, and the advert card when an advert is loaded now.
    PlaySound("SmallSuccess");
    SetShown(nextCardEffect.get(), false);
    if (cardsLeftIndicator) cardsLeftIndicator->UpdateValue(-1);
    for (const auto& card : cards)
      if (card) card->SetActive(true);
    if (AdManager::Current()->RewardAdAvailable && rewardCardTemplate) {
      GameObject* card = Instantiate(*rewardCardTemplate, rewardPanel ? &rewardPanel->transform() : &transform());
      if (card) card->SetName(AdvertCardName);
      if (auto* rc = card ? card->GetComponent<RewardCardController>() : nullptr) {
        rc->isAdCard = true;
        rc->Draw();
      }
      if (card) cards.push_back(card);
    }
    // Measured only now, with all the cards shown and the advert card added.
    FitRow();
    co_await AwaitTap();

    // Packs won stay in view while they open; the other cards go.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
      GameObject* card = it->get();
      if (!card) continue;
      if (card->tag() != PackCardTag || !rewardPanel || !rewardPanel->transform().parent()) {
        Destroy(card);
        continue;
      }
      // Read before the card is moved, since its place in the row chooses the animation: -120
      // triggers "Left", 120 "Right", and 0 neither.
      float x = card->transform().localPosition().x;
      card->transform().SetParent(rewardPanel->transform().parent(), true);
      if (auto* animator = card->GetComponent<Animator>(); animator && x != 0)
        animator->SetTrigger(x > 0 ? "Right" : "Left");
      card->transform().SetLocalPosition({0, 90, 0});
      card->transform().SetLocalScale({0.97f, 0.97f, 1});
    }
    // The queue's size is read afresh here, so a list granted during this sheet is still shown.
    // With two queued, the loop ends after sheet 2.
    if (sheet >= innerSheets_.size()) break;
    rewardingPacks = true;
    if (sheet == 0) co_await WaitForSeconds{InnerPackDelay};
    // Also destroys the pack cards moved out of the row, which would otherwise turn up in the next
    // summary.
    ClearCards();
    // PackOpened ignores taps while this is true, so the next sheet's pack could never be opened
    // without this reset.
    showingRewards = false;
    if (rewardPanel) rewardPanel->transform().SetLocalScale({1, 1, 1});
  }
  // Closing: the fade, then the popup is free for the next caller.
  ClearCards();
  showingRewards = false;
  nextCard = false;
  SetShown(panelButton.get(), false);
  SetShown(eliteEmbers.get(), false);
  SetShown(commonLights.get(), false);
  SetShown(packOpenEffect.get(), false);
  for (float t = fadeInSpeed; backgroundCanvas && t > 0; t -= Time::deltaTime()) {
    backgroundCanvas->SetAlpha(fadeInSpeed > 0 ? t / fadeInSpeed : 0);
    co_await NextFrame{};
  }
  // Cleared first so that HidePackPopup does not try to stop the routine it is being called from.
  run_ = {};
  HidePackPopup(true);
}

// Stops the display and clears its content. With hidePanel false the popup stays open and keeps
// its queue; with true it closes completely and announces it.
void ChestController::HidePackPopup(bool hidePanel) {
  if (run_) StopRoutine(run_);
  run_ = {};
  ClearCards();
  SetShown(eliteEmbers.get(), false);
  SetShown(commonLights.get(), false);
  SetShown(packOpenEffect.get(), false);
  showingRewards = false;
  nextCard = false;
  if (packCard) packCard->gameObject().SetActive(false);
  if (rewardPanel) rewardPanel->transform().SetLocalScale({1, 1, 1});
  SetShown(panelButton.get(), false);
  if (!hidePanel) return;
  // Everything shown was credited when it arrived: closing early loses nothing.
  innerSheets_.clear();
  rewardingPacks = false;
  for (const auto& effect : particleEffects) SetShown(effect.get(), false);
  SetShown(nextCardEffect.get(), false);
  if (backgroundCanvas) backgroundCanvas->SetAlpha(0);
  SetShown(popupPanel.get(), false);
  SetShown(raycastBlocker.get(), false);
  // The state is reset before the events are raised, so a listener may open the popup again
  // straight away.
  panelOpen = false;
  openedChest_.reset();
  panelReset = true;
  OnPanelReset.Raise();
  PackPopupClosed.Raise();
}

// Runs apart from the display, so closing the popup does not stop it. It waits until the profile
// has a team before moving the new-user stage on.
Routine ChestController::ClaimStarterPack() {
  co_await WaitUntil{[] {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    return holder && holder->ProfileData->userTeam != nullptr;
  }};
  if (NewUserStageController* stage = NewUserStageController::Current())
    stage->UpdateUserStage(NewUserStage::StarterPackClaimed);
  else
    Log::Warning("The starter pack was claimed without the new-user stage controller; the stage stays");
}

}  // namespace slamvik
