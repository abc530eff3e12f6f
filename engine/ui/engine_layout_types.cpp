/*
 * Builds the table that ties names written in layout files to engine components, their setters and
 * their events. The enum name arrays and the padding reader turn authored values into the types
 * the setters take. RegisterEngineLayoutTypes() then declares the components one after another,
 * with small templates adding the fields that related components inherit from a common base. The
 * quoted names are what authored files spell, so renaming one breaks the files that use it, while
 * renaming a setter does not.
 */
#include "engine/ui/engine_layout_types.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor_names.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

// Enum values by name, in the order of their values.
template <>
struct LayoutEnumNames<Image::Type> {
  static constexpr const char* names[] = {"Simple", "Sliced", "Filled"};
};
// A name's index is the enum value it stands for: "Radial90" sits at index 2 and "Radial360" at 4.
// A new enumerator needs its name inserted at the matching place, or the names after it shift to
// the wrong values.
template <>
struct LayoutEnumNames<Image::FillMethod> {
  static constexpr const char* names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
};
template <>
struct LayoutEnumNames<FontStyle> {
  static constexpr const char* names[] = {"Normal", "Bold"};
};
// The two wrap modes are separate enums, so each has its own table even though both contain
// "Overflow". The table is picked by the enum type, so a word only has to be unique within its own
// array.
template <>
struct LayoutEnumNames<HorizontalWrapMode> {
  static constexpr const char* names[] = {"Wrap", "Overflow"};
};
template <>
struct LayoutEnumNames<VerticalWrapMode> {
  static constexpr const char* names[] = {"Truncate", "Overflow"};
};
template <>
struct LayoutEnumNames<CameraClearFlags> {
  static constexpr const char* names[] = {"SolidColor", "Depth", "Nothing"};
};
template <>
struct LayoutEnumNames<RenderMode> {
  static constexpr const char* names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera"};
};
template <>
struct LayoutEnumNames<ScaleMode> {
  static constexpr const char* names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
};
// Matches ContentSizeFitter::FitMode entry for entry: Unconstrained is 0, MinSize 1 and
// PreferredSize 2. Both horizontalFit and verticalFit take these names.
template <>
struct LayoutEnumNames<ContentSizeFitter::FitMode> {
  static constexpr const char* names[] = {"Unconstrained", "MinSize", "PreferredSize"};
};
template <>
struct LayoutEnumNames<Slider::Direction> {
  static constexpr const char* names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
template <>
struct LayoutEnumNames<ScrollRect::MovementType> {
  static constexpr const char* names[] = {"Unrestricted", "Elastic", "Clamped"};
};
// Specializations like this one must stay above RegisterEngineLayoutTypes(), because C++ requires
// an explicit specialization to be declared before the first use that would instantiate the
// general template.
template <>
struct LayoutEnumNames<Transition> {
  static constexpr const char* names[] = {"None", "ColorTint"};
};
template <>
struct LayoutEnumNames<GridLayoutGroup::Corner> {
  static constexpr const char* names[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
};
// Shares its words with Image::FillMethod, but only these two are valid here; "Radial90" belongs
// to the other table.
template <>
struct LayoutEnumNames<GridLayoutGroup::StartAxis> {
  static constexpr const char* names[] = {"Horizontal", "Vertical"};
};
template <>
struct LayoutEnumNames<GridLayoutGroup::Constraint> {
  static constexpr const char* names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};

// Padding as [left, right, top, bottom].
std::string ReadLayoutValue(const JsonValue& j, Padding& out) {
  // Reads into a temporary first, so a failed read leaves `out` as it was. An empty string means
  // success; otherwise the reason is returned with the expected order appended. As an example,
  // [10, 20, 5, 0] gives left 10, right 20, top 5 and bottom 0.
  Vector4 v;
  if (std::string why = ReadLayoutValue(j, v); !why.empty()) return why + " (left, right, top, bottom)";
  out = Padding{v.x, v.y, v.z, v.w};
  return {};
}

namespace {
// Adds the fields every drawn component shares. The setters are members of Graphic, so T has to
// derive from it. The parameter is a non-const reference, which cannot bind to a temporary, so
// callers keep the layout type in a named variable.
template <class T>
void GraphicFields(EngineLayoutType<T>& t) {
  t.Set("color", &Graphic::SetColor).Set("raycastTarget", &Graphic::SetRaycastTarget);
}

// Adds the fields inherited from Selectable, for button, toggle, slider and input field alike. A
// field added here becomes available to all four.
template <class T>
void SelectableFields(EngineLayoutType<T>& t) {
  t.Set("interactable", &Selectable::SetInteractable)
      .Set("targetGraphic", &Selectable::SetTargetGraphic)
      .Set("transition", &Selectable::SetTransition);
}

// Covers the row and column groups, whose fields are identical. Padding and alignment come from
// LayoutGroup and the rest from HorizontalOrVerticalLayoutGroup, so the grid, which has its own
// spacing setter, cannot use this helper.
template <class T>
void HorizontalOrVerticalFields(EngineLayoutType<T>& t) {
  t.Set("padding", &LayoutGroup::SetPadding)
      .Set("childAlignment", &LayoutGroup::SetChildAlignment)
      .Set("spacing", &HorizontalOrVerticalLayoutGroup::SetSpacing)
      .Set("childControlWidth", &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
      .Set("childControlHeight", &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
      .Set("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
      .Set("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}
}  // namespace

// Set() pairs a field name with a setter and On() pairs an event name with an event member. Types
// that need no shared helper are declared in one chained expression; the others are named
// variables, so that a helper can add to them first.
void RegisterEngineLayoutTypes() {
  EngineLayoutType<Canvas>("Canvas")
      .Set("renderMode", &Canvas::SetRenderMode)
      .Set("planeDistance", &Canvas::SetPlaneDistance)
      .Set("overrideSorting", &Canvas::SetOverrideSorting)
      .Set("sortingLayerName", &Canvas::SetSortingLayerName)
      .Set("sortingOrder", &Canvas::SetSortingOrder)
      .Set("referencePixelsPerUnit", &Canvas::SetReferencePixelsPerUnit);
  // It has a referencePixelsPerUnit field as the canvas does. The two do not clash, since each
  // name is declared on its own component type and leads to that type's setter.
  EngineLayoutType<CanvasScaler>("CanvasScaler")
      .Set("uiScaleMode", &CanvasScaler::SetUiScaleMode)
      .Set("referenceResolution", &CanvasScaler::SetReferenceResolution)
      .Set("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
      .Set("scaleFactor", &CanvasScaler::SetScaleFactor)
      .Set("referencePixelsPerUnit", &CanvasScaler::SetReferencePixelsPerUnit);
  EngineLayoutType<RectMask2D>("RectMask2D");
  EngineLayoutType<CanvasGroup>("CanvasGroup")
      .Set("alpha", &CanvasGroup::SetAlpha)
      .Set("interactable", &CanvasGroup::SetInteractable)
      .Set("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .Set("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

  EngineLayoutType<Image> image("Image");
  GraphicFields(image);
  // "type" names the component, so the image's own type is "imageType".
  image.Set("sprite", &Image::SetSprite)
      .Set("imageType", &Image::SetType)
      .Set("preserveAspect", &Image::SetPreserveAspect)
      .Set("sliceBorder", &Image::SetSliceBorder)
      .Set("fillCenter", &Image::SetFillCenter)
      .Set("pixelsPerUnitMultiplier", &Image::SetPixelsPerUnitMultiplier)
      .Set("fillMethod", &Image::SetFillMethod)
      .Set("fillAmount", &Image::SetFillAmount)
      .Set("fillOrigin", &Image::SetFillOrigin)
      .Set("fillClockwise", &Image::SetFillClockwise);

  EngineLayoutType<Text> text("Text");
  GraphicFields(text);
  text.Set("text", &Text::SetText)
      .Set("font", &Text::SetFont)
      .Set("fontSize", &Text::SetFontSize)
      .Set("fontStyle", &Text::SetFontStyle)
      .Set("alignment", &Text::SetAlignment)
      .Set("lineSpacing", &Text::SetLineSpacing)
      .Set("supportRichText", &Text::SetSupportRichText)
      .Set("horizontalOverflow", &Text::SetHorizontalOverflow)
      .Set("verticalOverflow", &Text::SetVerticalOverflow)
      .Set("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
      .Set("resizeTextMinSize", &Text::SetResizeTextMinSize)
      .Set("resizeTextMaxSize", &Text::SetResizeTextMaxSize)
      .Set("upperCase", &Text::SetUpperCase);

  // A picture set by code (a camera's render texture); only its graphic fields are authored.
  EngineLayoutType<RawImage> rawImage("RawImage");
  GraphicFields(rawImage);

  // The button adds no field of its own beyond the selectable ones, only its click event.
  EngineLayoutType<Button> button("Button");
  SelectableFields(button);
  button.On("onClick", &Button::onClick);

  EngineLayoutType<Toggle> toggle("Toggle");
  SelectableFields(toggle);
  // The setter without notification is used so that applying the authored state does not raise
  // onValueChanged, which the same file may have connected below. "graphic" is the toggle's own
  // field, separate from the "targetGraphic" that SelectableFields() adds.
  toggle.Set("isOn", &Toggle::SetIsOnWithoutNotify)
      .Set("group", &Toggle::SetGroup)
      .Set("graphic", &Toggle::SetGraphic)
      .On("onValueChanged", &Toggle::onValueChanged);
  EngineLayoutType<ToggleGroup>("ToggleGroup").Set("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

  EngineLayoutType<Slider> slider("Slider");
  SelectableFields(slider);
  // As with the toggle, "value" goes through the silent setter, so loading a layout does not look
  // like the user moving the slider.
  slider.Set("minValue", &Slider::SetMinValue)
      .Set("maxValue", &Slider::SetMaxValue)
      .Set("wholeNumbers", &Slider::SetWholeNumbers)
      .Set("direction", &Slider::SetDirection)
      .Set("value", &Slider::SetValueWithoutNotify)
      .Set("fillRect", &Slider::SetFillRect)
      .Set("handleRect", &Slider::SetHandleRect)
      .On("onValueChanged", &Slider::onValueChanged);

  EngineLayoutType<InputField> input("InputField");
  SelectableFields(input);
  // The authored text is also set silently. Its two events are declared separately, so a layout
  // may connect either one without the other.
  input.Set("text", &InputField::SetTextWithoutNotify)
      .Set("characterLimit", &InputField::SetCharacterLimit)
      .Set("textComponent", &InputField::SetTextComponent)
      .Set("placeholder", &InputField::SetPlaceholder)
      .On("onValueChanged", &InputField::onValueChanged)
      .On("onEndEdit", &InputField::onEndEdit);

  EngineLayoutType<ScrollRect>("ScrollRect")
      .Set("content", &ScrollRect::SetContent)
      .Set("viewport", &ScrollRect::SetViewport)
      .Set("horizontal", &ScrollRect::SetHorizontal)
      .Set("vertical", &ScrollRect::SetVertical)
      .Set("movementType", &ScrollRect::SetMovementType)
      .Set("elasticity", &ScrollRect::SetElasticity)
      .Set("inertia", &ScrollRect::SetInertia)
      .Set("decelerationRate", &ScrollRect::SetDecelerationRate)
      .Set("scrollSensitivity", &ScrollRect::SetScrollSensitivity);
  EngineLayoutType<RectMask2D>("RectMask2D");
  EngineLayoutType<Mask>("Mask")
      .Set("showMaskGraphic", &Mask::SetShowMaskGraphic)
      .Set("inverse", &Mask::SetInverse)
      .Set("alphaCutoff", &Mask::SetAlphaCutoff);

  EngineLayoutType<LayoutElement>("LayoutElement")
      .Set("ignoreLayout", &LayoutElement::SetIgnoreLayout)
      .Set("minWidth", &LayoutElement::SetMinWidth)
      .Set("minHeight", &LayoutElement::SetMinHeight)
      .Set("preferredWidth", &LayoutElement::SetPreferredWidth)
      .Set("preferredHeight", &LayoutElement::SetPreferredHeight)
      .Set("flexibleWidth", &LayoutElement::SetFlexibleWidth)
      .Set("flexibleHeight", &LayoutElement::SetFlexibleHeight)
      .Set("layoutPriority", &LayoutElement::SetLayoutPriority);
  EngineLayoutType<HorizontalLayoutGroup> horizontal("HorizontalLayoutGroup");
  HorizontalOrVerticalFields(horizontal);
  EngineLayoutType<VerticalLayoutGroup> vertical("VerticalLayoutGroup");
  HorizontalOrVerticalFields(vertical);
  // Takes padding and alignment from LayoutGroup directly, and its spacing from GridLayoutGroup
  // rather than from the setter the row and column groups share. "startCorner", "startAxis" and
  // "constraint" are enums written by name, using the tables above.
  EngineLayoutType<GridLayoutGroup>("GridLayoutGroup")
      .Set("padding", &LayoutGroup::SetPadding)
      .Set("childAlignment", &LayoutGroup::SetChildAlignment)
      .Set("cellSize", &GridLayoutGroup::SetCellSize)
      .Set("spacing", &GridLayoutGroup::SetSpacing)
      .Set("startCorner", &GridLayoutGroup::SetStartCorner)
      .Set("startAxis", &GridLayoutGroup::SetStartAxis)
      .Set("constraint", &GridLayoutGroup::SetConstraint)
      .Set("constraintCount", &GridLayoutGroup::SetConstraintCount);
  // The axes are set independently, so a layout can fit the height to the preferred size and leave
  // the width Unconstrained, which is the default for both.
  EngineLayoutType<ContentSizeFitter>("ContentSizeFitter")
      .Set("horizontalFit", &ContentSizeFitter::SetHorizontalFit)
      .Set("verticalFit", &ContentSizeFitter::SetVerticalFit);

  EngineLayoutType<EventSystem>("EventSystem").Set("pixelDragThreshold", &EventSystem::SetPixelDragThreshold);
  // The authored name "controller" is shorter than its setter's name; the string is what counts in
  // a layout file.
  EngineLayoutType<Animator>("Animator")
      .Set("controller", &Animator::SetRuntimeAnimatorController)
      .Set("speed", &Animator::SetSpeed);
  // A screen's own camera (the host scenes', the transition overlay's).
  EngineLayoutType<Camera>("Camera")
      .Set("clearFlags", &Camera::SetClearFlags)
      .Set("backgroundColor", &Camera::SetBackgroundColor)
      .Set("orthographic", &Camera::SetOrthographic)
      .Set("orthographicSize", &Camera::SetOrthographicSize)
      .Set("fieldOfView", &Camera::SetFieldOfView)
      .Set("depth", &Camera::SetDepth);
  // Declares three tuning fields and the page event, which is connected by member pointer like the
  // events of the controls above.
  EngineLayoutType<HorizontalScrollSnap>("HorizontalScrollSnap")
      .Set("startingPage", &HorizontalScrollSnap::SetStartingPage)
      .Set("transitionSpeed", &HorizontalScrollSnap::SetTransitionSpeed)
      .Set("swipeVelocity", &HorizontalScrollSnap::SetSwipeVelocity)
      .On("onPageChanged", &HorizontalScrollSnap::onPageChanged);
}

}  // namespace engine::ui
