/*
 * Ties each widget class to the name by which a layout file asks for it. The template argument
 * picks the class and the string is the key, so UiLayout can create the widget when it builds a
 * layout. The whole table is filled by one call, which has to come before any layout that uses
 * these names is built.
 */
#include "src/shell/ui/widget_layout_types.h"

#include "engine/ui/ui_layout.h"
#include "src/shell/ui/button_group_controller.h"
#include "src/shell/ui/counters.h"
#include "src/shell/ui/image_effects.h"
#include "src/shell/ui/interface_helpers.h"
#include "src/shell/ui/magnetic_particle_controller.h"
#include "src/shell/ui/motion_effects.h"
#include "src/shell/ui/paging.h"
#include "src/shell/ui/panel_opener.h"
#include "src/shell/ui/panel_widgets.h"
#include "src/shell/ui/pickup_item_controller.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/shell/ui/reward_labels.h"
#include "src/shell/ui/scrolling_backgrounds.h"
#include "src/shell/ui/shake_and_wave.h"
#include "src/shell/ui/sine_effects.h"
#include "src/shell/ui/small_behaviours.h"
#include "src/shell/ui/sort_button.h"
#include "src/shell/ui/tab_bar_controller.h"
#include "src/shell/ui/tickers.h"
#include "src/shell/ui/toggle_button.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/shell/ui/waiting_panel_controller.h"
#include "src/shell/ui/world_view_image.h"

namespace slamvik {

// RegisterWidgetGalleryScene calls this before it registers its scene, whose builder needs the
// names. The strings are all different, so no line replaces an earlier one. To add a widget,
// include its header and add a line here; when a class is renamed, the string may only change
// together with the layouts that use it. Types used by the gallery alone, such as GalleryCarousel,
// are registered there instead.
void RegisterWidgetLayoutTypes() {
  ui::UiLayout::RegisterBehaviour<ButtonGroupController>("ButtonGroupController");
  ui::UiLayout::RegisterBehaviour<CountUpNumber>("CountUpNumber");
  ui::UiLayout::RegisterBehaviour<ScoreCountUp>("ScoreCountUp");
  ui::UiLayout::RegisterBehaviour<StopwatchAnimatorController>("StopwatchAnimatorController");
  ui::UiLayout::RegisterBehaviour<GrayscaleImage>("GrayscaleImage");
  ui::UiLayout::RegisterBehaviour<SetRendererSortingOrder>("SetRendererSortingOrder");
  // The lower-case first letter, here and on the next line, is the class's own spelling, repeated
  // in the string.
  ui::UiLayout::RegisterBehaviour<setMeshRendererLayer>("setMeshRendererLayer");
  ui::UiLayout::RegisterBehaviour<setTrailRendererLayer>("setTrailRendererLayer");
  ui::UiLayout::RegisterBehaviour<SetSVGLayer>("SetSVGLayer");
  ui::UiLayout::RegisterBehaviour<InverseMask>("InverseMask");
  ui::UiLayout::RegisterBehaviour<DragHandler>("DragHandler");
  ui::UiLayout::RegisterBehaviour<HideObjectOnEnable>("HideObjectOnEnable");
  ui::UiLayout::RegisterBehaviour<TweenKill>("TweenKill");
  // The gallery's controller refers to one as "magnet" and adds a coin each time its OnReachTarget
  // is raised.
  ui::UiLayout::RegisterBehaviour<MagneticParticleController>("MagneticParticleController");
  ui::UiLayout::RegisterBehaviour<AutoRotate>("AutoRotate");
  ui::UiLayout::RegisterBehaviour<RotateObject>("RotateObject");
  ui::UiLayout::RegisterBehaviour<RandomMotion>("RandomMotion");
  ui::UiLayout::RegisterBehaviour<FollowTransform>("FollowTransform");
  ui::UiLayout::RegisterBehaviour<CardTransition>("CardTransition");
  ui::UiLayout::RegisterBehaviour<LockedTierAnimator>("LockedTierAnimator");
  ui::UiLayout::RegisterBehaviour<CustomScrollSnap>("CustomScrollSnap");
  ui::UiLayout::RegisterBehaviour<ScrollRectSnap>("ScrollRectSnap");
  ui::UiLayout::RegisterBehaviour<PageIndicator>("PageIndicator");
  ui::UiLayout::RegisterBehaviour<DynamicEnabler>("DynamicEnabler");
  ui::UiLayout::RegisterBehaviour<InfiniteScroll>("InfiniteScroll");
  // WaitingPanelController opens and closes its overlay through a reference to one of these, so
  // its layout needs both names.
  ui::UiLayout::RegisterBehaviour<PanelOpener>("PanelOpener");
  ui::UiLayout::RegisterBehaviour<PanelController>("PanelController");
  ui::UiLayout::RegisterBehaviour<DelayRewardButton>("DelayRewardButton");
  ui::UiLayout::RegisterBehaviour<SpecialOfferChecker>("SpecialOfferChecker");
  ui::UiLayout::RegisterBehaviour<NotificationIcon>("NotificationIcon");
  ui::UiLayout::RegisterBehaviour<PanelAnimator>("PanelAnimator");
  ui::UiLayout::RegisterBehaviour<PanelSlider>("PanelSlider");
  // This covers the behaviour only; the gallery makes a separate call to
  // RegisterPickupCoinTemplate for the coin template.
  ui::UiLayout::RegisterBehaviour<PickupItemController>("PickupItemController");
  // WaitForServer shows one of these when a wait starts and hides it when the wait ends. The
  // reference is optional: without it the wait still runs, unseen.
  ui::UiLayout::RegisterBehaviour<PopupPanelController>("PopupPanelController");
  ui::UiLayout::RegisterBehaviour<WinEffect>("WinEffect");
  ui::UiLayout::RegisterBehaviour<XpEffect>("XpEffect");
  // The gallery reaches this through Current(), and its Shake does nothing while no instance
  // exists.
  ui::UiLayout::RegisterBehaviour<CameraShake>("CameraShake");
  ui::UiLayout::RegisterBehaviour<BarParticle>("BarParticle");
  ui::UiLayout::RegisterBehaviour<ScrollingBackground>("ScrollingBackground");
  ui::UiLayout::RegisterBehaviour<ScrollingImage>("ScrollingImage");
  ui::UiLayout::RegisterBehaviour<BackgroundScroller>("BackgroundScroller");
  ui::UiLayout::RegisterBehaviour<CycleChildObjects>("CycleChildObjects");
  ui::UiLayout::RegisterBehaviour<ShakeImage>("ShakeImage");
  ui::UiLayout::RegisterBehaviour<WaveEffect>("WaveEffect");
  ui::UiLayout::RegisterBehaviour<WaveText>("WaveText");
  ui::UiLayout::RegisterBehaviour<SwayEffect>("SwayEffect");
  ui::UiLayout::RegisterBehaviour<SineCustomMove>("SineCustomMove");
  ui::UiLayout::RegisterBehaviour<MoveSinWave>("MoveSinWave");
  ui::UiLayout::RegisterBehaviour<ScaleSine>("ScaleSine");
  ui::UiLayout::RegisterBehaviour<CardSwayEffect>("CardSwayEffect");
  ui::UiLayout::RegisterBehaviour<SineGlow>("SineGlow");
  ui::UiLayout::RegisterBehaviour<ImageEffects>("ImageEffects");
  ui::UiLayout::RegisterBehaviour<Anchor>("Anchor");
  ui::UiLayout::RegisterBehaviour<AspectRatioAdjuster>("AspectRatioAdjuster");
  ui::UiLayout::RegisterBehaviour<AnimatorEventListener>("AnimatorEventListener");
  ui::UiLayout::RegisterBehaviour<EndGameAnimationController>("EndGameAnimationController");
  ui::UiLayout::RegisterBehaviour<Flag>("Flag");
  ui::UiLayout::RegisterBehaviour<FlagID>("FlagID");
  ui::UiLayout::RegisterBehaviour<FontSetter>("FontSetter");
  ui::UiLayout::RegisterBehaviour<GO_Tracker>("GO_Tracker");
  ui::UiLayout::RegisterBehaviour<ResetButton>("ResetButton");
  ui::UiLayout::RegisterBehaviour<SelfDestruct>("SelfDestruct");
  ui::UiLayout::RegisterBehaviour<SelfDestructAnimator>("SelfDestructAnimator");
  ui::UiLayout::RegisterBehaviour<UI_Decal>("UI_Decal");
  ui::UiLayout::RegisterBehaviour<DraftPanel>("DraftPanel");
  ui::UiLayout::RegisterBehaviour<NewBehaviourScript>("NewBehaviourScript");
  ui::UiLayout::RegisterBehaviour<SortButton>("SortButton");
  ui::UiLayout::RegisterBehaviour<TabBarController>("TabBarController");
  ui::UiLayout::RegisterBehaviour<NewsBannerTextScroller>("NewsBannerTextScroller");
  // Its defaults are a speed of 1 unit per second and a shot every second; the messages and the
  // text objects come from the layout.
  ui::UiLayout::RegisterBehaviour<FireScrollBanner>("FireScrollBanner");
  // Place it on the object that holds the ui::Toggle, since Awake looks there. Without one, only
  // the layout call ValueChanged drives the look.
  ui::UiLayout::RegisterBehaviour<ToggleButton>("ToggleButton");
  // Its layout names the two faces, and each face's handle must be its first child, because Start
  // takes child 0.
  ui::UiLayout::RegisterBehaviour<ToggleController>("ToggleController");
  // The instance is kept across scene loads, so the gallery builds its layout only when there is
  // no current one.
  ui::UiLayout::RegisterBehaviour<WaitForServer>("WaitForServer");
  ui::UiLayout::RegisterBehaviour<WaitingPanelController>("WaitingPanelController");
  // It has no layout fields, references or calls: placing it is enough, as Awake finds or adds the
  // RawImage and creates the camera.
  ui::UiLayout::RegisterBehaviour<WorldViewImage>("WorldViewImage");
}

}  // namespace slamvik
