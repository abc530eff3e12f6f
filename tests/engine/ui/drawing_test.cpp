// What canvases hand the render system: screen-pass requests in canvas order, image kinds,
// masks and group alpha, and canvases seen through a camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/material_modifier.h"
#include "engine/ui/polyline.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Each test builds a small scene, steps the runtime one frame and reads back the draw requests
// queued for the screen pass. The fixture gives the render system a null backend of 1920 by 1080
// pixels, so expected positions are worked out from the centre at (960, 540), with y growing
// downwards on screen although it grows upwards on a canvas. Requests are matched to the component
// that caused them by instance id. The pointers found this way lead into the render system's own
// queue, so the tests fetch them again after every step.
std::shared_ptr<Sprite> Solid(int w, int h, Color c = Color::white()) {
  auto tex = std::make_shared<Texture>(engine::Image(w, h, Rgba8::FromColor(c)), "solid");
  return Sprite::FromTexture(tex, "solid");
}

class DrawingTest : public UiTest {
 protected:
  // The base set-up has to run first, because the render system is added to the runtime it
  // prepares.
  void SetUp() override {
    UiTest::SetUp();
    auto b = std::make_unique<NullBackend>(PixelSize{1920, 1080});
    // The raw pointer is taken before the move, after which b is empty. The render system owns the
    // backend, so this pointer is only for looking at it and must not be deleted.
    backend = b.get();
    render = &runtime->AddSystem<RenderSystem>(std::move(b));
  }
  // The screen pass's requests of the last frame, in drawing order.
  const std::vector<DrawRequest>& ScreenRequests() const { return render->lastScreenQueue().requests(); }
  // Picks out one component's requests by instance id and keeps their drawing order. A component
  // that drew nothing gives an empty vector, so callers check the size or use at(0) before
  // reading. The pointers refer to elements of the queue and not to copies.
  std::vector<const DrawRequest*> From(const Component& c) const {
    std::vector<const DrawRequest*> out;
    for (const DrawRequest& r : ScreenRequests())
      if (r.sourceId == c.instanceId()) out.push_back(&r);
    return out;
  }
  NullBackend* backend = nullptr;
  RenderSystem* render = nullptr;
};

TEST_F(DrawingTest, CanvasesDrawOverTheWorldInSortingOrder) {
  // The order of the names matters: a layer named later draws in front of one named earlier, so
  // Popups lies over Default.
  SortingLayer::Define({"Default", "Popups"});
  auto* camGo = GameObject::Create("Camera");
  camGo->transform().SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>()->SetOrthographic(true);
  auto* world = GameObject::Create("World")->AddComponent<SpriteRenderer>();
  world->SetSprite(Solid(100, 100));
  // A high sorting order does not bring the sprite into the interface's pass. The exact list of
  // four ids below would fail if the sprite turned up among the screen requests.
  world->SetSortingOrder(100);

  Canvas& first = MakeCanvas("First");
  Image& back = Panel("Back", first, {0, 0}, {200, 100});
  auto& popupHolder = Box("Popup", first, {0, 0}, {100, 100});
  auto* popupCanvas = popupHolder.gameObject().AddComponent<Canvas>();
  // Without the override the nested canvas would draw at its place in First, between Back and
  // AfterPopup. With it, the layer and order set next decide, which moves the popup behind
  // nothing, even past Second with its order of 10.
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingLayerName("Popups");
  popupCanvas->SetSortingOrder(32767);
  Image& popup = *popupHolder.gameObject().AddComponent<Image>();
  Image& afterPopup = Panel("AfterPopup", first, {0, 0}, {50, 50});
  Canvas& second = MakeCanvas("Second");
  second.SetSortingOrder(10);
  Image& front = Panel("Front", second, {0, 0}, {20, 20});
  Step();

  ASSERT_GE(backend->targets().size(), 2u);
  EXPECT_EQ(backend->targets().back().textureId, 0u) << "the screen pass comes last";
  std::vector<uint64_t> order;
  for (const DrawRequest& r : ScreenRequests()) order.push_back(r.sourceId);
  // Back and AfterPopup keep their sibling order inside First, Front follows because its canvas
  // has order 10, and the popup comes last by its layer.
  EXPECT_EQ(order, (std::vector<uint64_t>{back.instanceId(), afterPopup.instanceId(), front.instanceId(),
                                          popup.instanceId()}));
  // Pixels of the screen pass: origin top-left, canvas centred.
  const DrawRequest& b = *From(back)[0];
  // Worked out for Back, 200 by 100 about the centre: the left edge is 960 - 100 = 860 and the top
  // edge is 540 - 50 = 490.
  EXPECT_NEAR(b.Bounds().x, 960 - 100, 1e-3f);
  EXPECT_NEAR(b.Bounds().y, 540 - 50, 1e-3f);
  EXPECT_NEAR(b.Bounds().width, 200, 1e-3f);

  // Switching off First has to silence the popup too, although the popup sorts on its own. Second
  // is a separate root canvas and goes on drawing.
  first.SetEnabled(false);
  Step();
  EXPECT_TRUE(From(back).empty());
  EXPECT_TRUE(From(popup).empty()) << "nested canvases go with it";
  EXPECT_EQ(From(front).size(), 1u);
}

// Without a sprite a filled image fills its plain colour the same way: a gauge of plain
// boxes moves with its fill.
TEST_F(DrawingTest, APlainFilledImageFillsItsColour) {
  Canvas& canvas = MakeCanvas();
  Image& bar = Panel("Bar", canvas, {0, 0}, {400, 100});
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  Image& dial = Panel("Dial", canvas, {0, -300}, {100, 100});
  dial.SetType(Image::Type::Filled);
  dial.SetFillMethod(Image::FillMethod::Radial360);
  // The same two images are refilled on the second pass, so this also shows that a changed fill
  // reaches the next frame. The bar is 100 pixels wide at 0.25 and 200 at 0.5, while its left edge
  // stays at 760.
  for (float fill : {0.25f, 0.5f}) {
    bar.SetFillAmount(fill);
    dial.SetFillAmount(fill);
    Step();
    auto b = From(bar);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0]->Bounds().x, 960 - 200, 1e-3f) << "from the left";
    EXPECT_NEAR(b[0]->Bounds().width, 400 * fill, 1e-3f);
    auto d = From(dial);
    // A sweep cannot be expressed as a smaller rectangle, so the kind of the request is checked
    // here instead of its bounds.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->kind, DrawKind::Triangles) << "a sweep, not the whole box";
  }
}

TEST_F(DrawingTest, ImagesDrawSimpleSlicedFilledAndRadial) {
  Canvas& canvas = MakeCanvas();
  auto sprite = Solid(40, 20);
  Image& filled = Panel("Filled", canvas, {0, 0}, {400, 100});
  filled.SetSprite(sprite);
  filled.SetType(Image::Type::Filled);
  filled.SetFillMethod(Image::FillMethod::Horizontal);
  // Origin 1 keeps the right end. The box covers 760 to 1160, so a quarter of it is the 100 pixels
  // from 1060. The picture is cut to match: of the sprite's 40 pixels the last 10 remain, starting
  // at 30.
  filled.SetFillOrigin(1);
  filled.SetFillAmount(0.25f);
  Image& sliced = Panel("Sliced", canvas, {0, 300}, {400, 100});
  sliced.SetSprite(sprite);
  sliced.SetType(Image::Type::Sliced);
  // Borders of 5 on all four sides cut the image into three columns and three rows, hence nine
  // requests. Only the middle column stretches, to 400 - 10 = 390.
  sliced.SetSliceBorder({5, 5, 5, 5});
  Image& radial = Panel("Radial", canvas, {0, -300}, {100, 100});
  radial.SetSprite(sprite);
  radial.SetType(Image::Type::Filled);
  // No fill method is chosen here, so the Triangles expected below also depend on the default
  // method being a sweep.
  radial.SetFillAmount(0.3f);
  Image& aspect = Panel("Aspect", canvas, {600, 0}, {200, 200});
  aspect.SetSprite(sprite);
  // The sprite is 40 by 20 and the box 200 by 200. Width is the tighter limit, so the picture is
  // drawn 200 wide and 200 * 20 / 40 = 100 high.
  aspect.SetPreserveAspect(true);
  Step();

  auto f = From(filled);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0]->Bounds().x, 960 + 200 - 100, 1e-3f) << "the right quarter";
  EXPECT_NEAR(f[0]->Bounds().width, 100, 1e-3f);
  EXPECT_NEAR(f[0]->source.x, 30, 1e-3f);
  EXPECT_NEAR(f[0]->source.width, 10, 1e-3f);

  auto s = From(sliced);
  ASSERT_EQ(s.size(), 9u);
  float widest = 0;
  for (const DrawRequest* r : s) widest = std::max(widest, r->Bounds().width);
  EXPECT_NEAR(widest, 400 - 2 * 5, 1e-2f) << "borders keep their size";

  auto r = From(radial);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->kind, DrawKind::Triangles);

  auto a = From(aspect);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0]->Bounds().width, 200, 1e-3f);
  EXPECT_NEAR(a[0]->Bounds().height, 100, 1e-3f) << "two to one, as the sprite";
}

TEST_F(DrawingTest, MaterialsReachTheRequests) {
  Canvas& canvas = MakeCanvas();
  auto grey = std::make_shared<Material>("Grey");
  // The property is looked up by its name, and its value has to arrive unchanged in the request's
  // grayscale field. The colour set next travels the same way.
  grey->SetFloat("_GrayscaleAmount", 1);
  grey->SetColor(Color(1, 0.5f, 1, 1));
  Image& image = Panel("Grey", canvas, {-300, 0}, {100, 100});
  image.SetSprite(Solid(10, 10));
  image.SetMaterial(grey);
  // A repeating texture scrolled by half its width wraps: two pieces.
  auto tex = std::make_shared<Texture>(engine::Image(16, 16, Rgba8{255, 255, 255, 255}), "tile");
  // The split depends on this mode. With an offset of half the texture the picture starts at pixel
  // 8 of 16 and runs past the edge, so the rest has to come from the start of the texture as a
  // second piece.
  tex->wrapMode = WrapMode::Repeat;
  auto scrolling = std::make_shared<Material>("Scrolling");
  scrolling->SetMainTextureOffset({0.5f, 0});
  Image& background = Panel("Background", canvas, {300, 0}, {200, 100});
  background.SetSprite(Sprite::FromTexture(tex, "tile"));
  background.SetMaterial(scrolling);
  Step();
  auto g = From(image);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_FLOAT_EQ(g[0]->grayscale, 1);
  EXPECT_EQ(g[0]->color, Color(1, 0.5f, 1, 1));
  auto b = From(background);
  ASSERT_EQ(b.size(), 2u);
  // Only the sum is checked, so the test does not care which piece is queued first. Together they
  // must cover the whole 200 pixels without a gap or an overlap.
  EXPECT_NEAR(b[0]->Bounds().width + b[1]->Bounds().width, 200, 1e-3f);
}

TEST_F(DrawingTest, MasksCutAndGroupsFade) {
  Canvas& canvas = MakeCanvas();
  // On screen the mask covers x from 860 to 1060 and y from 440 to 640. The cuts expected below
  // are measured against these edges.
  auto& mask = Box("Mask", canvas, {0, 0}, {200, 200});
  mask.gameObject().AddComponent<RectMask2D>();
  // The group sits on the mask's own object and so fades the images below it: Wide has alpha 0.8
  // and comes out at 0.8 * 0.5 = 0.4.
  auto* group = mask.gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  // Wide covers 960 to 1160 and the mask ends at 1060, so half of it is left. The source shrinks
  // by the same half, from 20 pixels to 10; otherwise the picture would be squeezed instead of
  // cut.
  Image& wide = Panel("Wide", mask, {100, 0}, {200, 100}, Color(1, 1, 1, 0.8f));
  wide.SetSprite(Solid(20, 10));
  // Its left edge is at 960 + 400 - 25 = 1335, well past the mask, so it should cause no request
  // at all and not an empty one.
  Image& outside = Panel("Outside", mask, {400, 0}, {50, 50});
  auto& turned = Panel("Turned", mask, {100, 100}, {100, 100});
  // The panel is centred on the mask's top right corner. Once turned, its edges no longer run
  // along the mask's, so trimming a rectangle is not enough.
  turned.transform().SetLocalEulerAngles({0, 0, 30});
  // The line hangs from the canvas and not from the mask, so it is not cut. Its points also reach
  // far beyond its box of 10 by 10, which must not limit what is drawn.
  Polyline* line = Box("Line", canvas, {0, 0}, {10, 10}).gameObject().AddComponent<Polyline>();
  line->SetPoints({{-300, -300}, {0, -200}, {300, -300}});
  line->SetLineThickness(10);
  Step();

  auto w = From(wide);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0]->kind, DrawKind::Quad);
  EXPECT_NEAR(w[0]->Bounds().xMax(), 960 + 100, 1e-3f) << "cut at the mask's right edge";
  EXPECT_NEAR(w[0]->Bounds().width, 100, 1e-3f);
  EXPECT_NEAR(w[0]->source.width, 10, 1e-3f) << "and the picture with it";
  EXPECT_NEAR(w[0]->color.a, 0.4f, 1e-4f) << "its alpha times the group's";
  EXPECT_TRUE(From(outside).empty());
  auto t = From(turned);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->kind, DrawKind::Triangles) << "a turned quad is cut into a polygon";
  // Each corner of the cut polygon has to stay left of the mask's right edge and below its top
  // edge, which on screen means y of at least 440.
  for (const DrawVertex& v : t[0]->vertices) {
    EXPECT_LE(v.position.x, 960 + 100 + 1e-3f);
    EXPECT_GE(v.position.y, 540 - 100 - 1e-3f);
  }
  auto l = From(*line);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->kind, DrawKind::Triangles);
  // The points span 600 pixels; the tolerance leaves room for the thickness at the slanted ends.
  EXPECT_NEAR(l[0]->Bounds().width, 600, 10);
}

TEST_F(DrawingTest, CameraCanvasDrawsWhereItsCameraSees) {
  auto* camGo = GameObject::Create("Camera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
  Canvas& canvas = MakeCanvas();
  canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(cam);
  canvas.SetPlaneDistance(5);
  Image& full = Panel("Full", canvas, {0, 0}, {0, 0});
  // With a size of zero and anchors at opposite corners the panel takes the canvas's full size, so
  // its bounds show where the canvas itself lies.
  full.rectTransform().SetAnchors({0, 0}, {1, 1});
  Step();
  auto f = From(full);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0]->Bounds().x, 960, 0.5f);
  EXPECT_NEAR(f[0]->Bounds().width, 960, 0.5f);
  EXPECT_NEAR(f[0]->Bounds().height, 1080, 0.5f);
  // 960 pixels at a factor of 0.5 make the canvas 1920 units wide, so it is the camera's part of
  // the screen that sets the scale and not the whole width.
  EXPECT_NEAR(canvas.scaleFactor(), 0.5f, 1e-4f) << "scaled to the camera's 960 pixels";
}

// Gives its graphic a copy of the material whose stencil test is "not equal".
class NotEqualStencil final : public MaterialModifier {
 public:
  std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base) override {
    // The material passed in may be shared with other graphics, so the change goes into a copy. A
    // graphic without a material passes null and gets a new one.
    auto copy = base ? base->Clone() : std::make_shared<Material>();
    copy->SetFloat("_StencilComp", 6);
    return copy;
  }
};

// A graphic drawn with a "not equal" stencil test shows where the mask above it did not write,
// and inside an inverse mask's cut-out; a modifier changes only what is drawn, not the shared
// material; without a mask above nothing is cut.
TEST_F(DrawingTest, ANotEqualStencilTestTurnsTheMaskAboveRound) {
  // The canvas is found by name afterwards, so this relies on MakeCanvas calling it "Canvas" when
  // no name is given.
  MakeCanvas();
  auto& canvas = *engine::GameObject::Find("Canvas")->GetComponent<engine::ui::Canvas>();
  auto& shape = Panel("Shape", canvas, {0, 0}, {400, 400});
  shape.SetSprite(Solid(8, 8));
  auto* mask = shape.gameObject().AddComponent<engine::ui::Mask>();
  // Plain and Modified share this material on purpose: if the modifier wrote into it, Plain would
  // turn round as well.
  auto shared = std::make_shared<Material>();
  auto& plain = Panel("Plain", shape, {0, 0}, {100, 100});
  plain.SetMaterial(shared);
  auto& modified = Panel("Modified", shape, {0, 0}, {100, 100});
  modified.SetMaterial(shared);
  auto* modifier = modified.gameObject().AddComponent<NotEqualStencil>();
  auto& byMaterial = Panel("ByMaterial", shape, {0, 0}, {100, 100});
  byMaterial.SetMaterial(std::make_shared<Material>());
  // Here the test value sits in the graphic's own material, so the same result must come without a
  // modifier.
  byMaterial.material()->SetFloat("_StencilComp", 6);
  auto& unmasked = Panel("Unmasked", canvas, {700, 0}, {100, 100});
  unmasked.gameObject().AddComponent<NotEqualStencil>();
  Step();

  EXPECT_EQ(From(plain).at(0)->maskInteraction, MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(From(modified).at(0)->maskInteraction, MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(From(byMaterial).at(0)->maskInteraction, MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(From(unmasked).at(0)->maskInteraction, MaskInteraction::None);
  EXPECT_EQ(shared->GetFloat("_StencilComp"), 3) << "the shared material is left as it is";

  // Inverting the mask swaps the two sides. Plain now shows outside, while ByMaterial, being "not
  // equal" to an inverse mask, shows inside.
  mask->SetInverse(true);
  // Without its modifier Modified falls back to the shared material and behaves like Plain. It
  // still ends up outside, this time because of the inverse mask.
  modifier->SetEnabled(false);
  Step();
  EXPECT_EQ(From(plain).at(0)->maskInteraction, MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(From(modified).at(0)->maskInteraction, MaskInteraction::VisibleOutsideMask) << "modifier off";
  EXPECT_EQ(From(byMaterial).at(0)->maskInteraction, MaskInteraction::VisibleInsideMask);
}

}  // namespace
}  // namespace slamvik::testing

namespace slamvik::testing {
namespace {

// An image's sprite masks the graphics below it: inside, or outside for an inverse mask; the
// innermost mask cuts; the mask's own image draws unless told not to.
TEST_F(DrawingTest, ImagesMaskTheGraphicsBelowThemBySpriteOrInverse) {
  MakeCanvas();
  auto& canvas = *engine::GameObject::Find("Canvas")->GetComponent<engine::ui::Canvas>();
  auto& shape = Panel("Shape", canvas, {0, 0}, {400, 400});
  shape.SetSprite(Solid(8, 8));
  auto* mask = shape.gameObject().AddComponent<engine::ui::Mask>();
  auto& inside = Panel("Inside", shape, {0, 0}, {100, 100});
  // CutOut is two levels below Shape and carries a mask of its own, so Deepest has two masks above
  // it and the nearer one must win.
  auto& cutout = Panel("CutOut", inside, {0, 0}, {50, 50});
  cutout.SetSprite(Solid(4, 4));
  auto* inner = cutout.gameObject().AddComponent<engine::ui::Mask>();
  inner->SetInverse(true);
  auto& deepest = Panel("Deepest", cutout, {0, 0}, {20, 20});
  auto& outside = Panel("Outside", canvas, {700, 0}, {100, 100});
  Step();

  ASSERT_EQ(From(shape).size(), 1u);
  EXPECT_EQ(From(shape)[0]->maskInteraction, engine::MaskInteraction::None) << "a mask does not cut its own image";
  ASSERT_EQ(From(inside).size(), 1u);
  // This refers to an element of the current queue, so it is used up before the next Step.
  const engine::DrawRequest& in = *From(inside)[0];
  EXPECT_EQ(in.maskInteraction, engine::MaskInteraction::VisibleInsideMask);
  ASSERT_EQ(in.masks.size(), 1u);
  EXPECT_EQ(in.masks[0].sprite, shape.sprite());
  EXPECT_EQ(in.masks[0].maskId, mask->instanceId());
  // The mask's corners are its rectangle's on screen: 400 px about the centre.
  EXPECT_NEAR(in.masks[0].corners[2].x - in.masks[0].corners[0].x, 400, 0.5);
  const engine::DrawRequest& deep = *From(deepest).at(0);
  EXPECT_EQ(deep.maskInteraction, engine::MaskInteraction::VisibleOutsideMask) << "the innermost, inverse";
  // The mode alone would not tell which mask was applied, so the id is compared too: it has to be
  // the inner mask's and not Shape's.
  EXPECT_EQ(deep.masks.at(0).maskId, inner->instanceId());
  EXPECT_EQ(From(outside).at(0)->maskInteraction, engine::MaskInteraction::None);

  // Only the mask's picture goes. Inside is still queued in the next frame, so hiding the picture
  // is not the same as switching off the mask or its object.
  mask->SetShowMaskGraphic(false);
  Step();
  EXPECT_TRUE(From(shape).empty());
  EXPECT_EQ(From(inside).size(), 1u) << "hiding the mask's image keeps its cut";
}

}  // namespace
}  // namespace slamvik::testing
