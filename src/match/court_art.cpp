#include "src/match/court_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "src/match/basket_outlook_controller.h"
#include "src/match/match_scenes.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Where the art puts things inside its pictures (tools/art/world.py, court_background and
// basket_art), as shares of the picture.
constexpr float BackdropFloorStrip = 30.0f / 270;  // the floor band along the backdrop's bottom
constexpr float HoopRimHalfWidth = 74.0f / 160;    // the rim ellipse's half width
constexpr float HoopRimFromTop = 14.0f / 110;      // the rim ellipse's centre below the top
constexpr float BoardFaceWidth = 24.0f / 28, BoardFaceHeight = 196.0f / 200;
// The floor's plank run between two plank lines, clear of the centre circle, and a patch of
// plain boards below its centre line.
constexpr float BackdropOverlap = 0.05f;   // world units
constexpr float SkyRow = 2.0f / 270;       // the backdrop's top rows: plain sky
constexpr float BoardTile = 10;            // world units, the floor boards' pictures
constexpr float FloorBorder = 3.0f / 480;  // the outline down each end of the floor and backdrop
constexpr float FloorRunFrom = 60.0f / 480, FloorRunTo = 180.0f / 480;
constexpr Vector2 FloorPlainFrom{12.0f / 480, 40.0f / 60}, FloorPlainTo{48.0f / 480, 54.0f / 60};
constexpr float ChainsEndAboveBottom = 40.0f / 420;  // the hanging support's chains

// Turns the basket frame (court towards +z) back to the picture plane: identity on the left
// basket, a half turn (a mirror on screen) on the right one.
const Quaternion FacePicture = Quaternion::Euler(0, -90, 0);

SpriteRenderer* Picture(Transform& parent, const char* name, const std::shared_ptr<Sprite>& sprite, const char* layer,
                        int order = 0) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

enum class Sheet { Levels, Baskets };

// A missing sprite is logged.
std::shared_ptr<Sprite> Find(Sheet sheet, const std::string& name) {
  SpriteManager* sprites = SpriteManager::Current();
  const bool levels = sheet == Sheet::Levels;
  auto sprite = levels ? sprites->GetLevelSprite(name) : sprites->GetBasketSprite(name);
  if (!sprite) {
    const char* sheetName = levels ? "Levels" : "Baskets";
    Log::Error(Log::Text("No sprite '", name, "' in the \"", sheetName, "\" sheet; it is not drawn"));
  }
  return sprite;
}

// A piece of the picture, by shares of it from its top-left, hanging from its top edge (or
// pivoted at `pivot`).
std::shared_ptr<Sprite> Cut(const Sprite& s, float x0, float y0, float x1, float y1, Vector2 pivot = {0.5f, 1}) {
  const Rect& r = s.rect();
  return std::make_shared<Sprite>(
      s.name(), s.texture(), Rect(r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)),
      pivot, s.pixelsPerUnit());
}

// The floor picture at the centre, its plank runs (cut clear of the centre circle) repeated out
// to the floor's ends, mirrored on the left, and its plain boards below down to FloorDepth. At
// one scale, so its lines keep the weight of the players' lines.
void AttachFloor(Transform& court, const std::shared_ptr<Sprite>& floor) {
  const float scale = CourtArt::FloorScale;
  // One holder, so the floor's tint reaches every piece of it.
  Transform& parent = GameObject::Create(CourtArt::FloorArtName, &court)->transform();
  // Without the picture's end borders, so the runs carry on from it.
  auto middle = Cut(*floor, FloorBorder, 0, 1 - FloorBorder, 1);
  auto* centre = Picture(parent, "CourtFloorPicture", middle, CourtArt::FloorLayer);
  centre->transform().SetLocalScale({scale, scale, 1});
  centre->transform().SetLocalPosition({0, CourtFloorTop, 0});
  const float band = floor->size().y * scale;

  auto run = Cut(*floor, FloorRunFrom, 0, FloorRunTo, 1);
  const float runWidth = run->size().x * scale;
  for (float x = middle->size().x * scale / 2 + runWidth / 2; x - runWidth / 2 < CourtFloorWidth / 2; x += runWidth)
    for (float side : {-1.0f, 1.0f}) {
      auto* r = Picture(parent, "CourtFloorRun", run, CourtArt::FloorLayer);
      r->transform().SetLocalScale({scale, scale, 1});
      r->transform().SetLocalPosition({side * x, CourtFloorTop, 0});
      r->SetFlipX(side < 0);
    }

  if (CourtArt::FloorDepth <= band) return;
  auto boards = Cut(*floor, FloorPlainFrom.x, FloorPlainFrom.y, FloorPlainTo.x, FloorPlainTo.y);
  // In tiles: one picture this large, seen turned, is drawn wrongly by the software renderer.
  const float depth = CourtArt::FloorDepth - band;
  const int columns = static_cast<int>(std::ceil(CourtFloorWidth / BoardTile));
  const int rows = static_cast<int>(std::ceil(depth / BoardTile));
  const float w = CourtFloorWidth / static_cast<float>(columns), h = depth / static_cast<float>(rows);
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      auto* r = Picture(parent, "CourtFloorBoards", boards, CourtArt::FloorLayer);
      r->transform().SetLocalScale({w / boards->size().x, h / boards->size().y, 1});
      r->transform().SetLocalPosition({-CourtFloorWidth / 2 + (static_cast<float>(i) + 0.5f) * w,
                                       CourtFloorTop - band - static_cast<float>(j) * h, 0});
    }
}
}  // namespace

void CourtArt::EnsureSortingLayers() {
  std::vector<std::string> order = SortingLayer::names();
  auto has = [&order](std::string_view n) { return SortingLayer::NameToID(n) >= 0; };
  if (has(BackgroundLayer) && has(FloorLayer) && has(BasketBackLayer) && has(BasketFrontLayer)) return;
  std::vector<std::string> wanted;
  for (const char* n : {BackgroundLayer, FloorLayer, BasketBackLayer})
    if (!has(n)) wanted.emplace_back(n);
  for (auto& n : order) wanted.push_back(n);
  if (!has(BasketFrontLayer)) wanted.emplace_back(BasketFrontLayer);
  SortingLayer::Define(wanted);
}

void CourtArt::AttachCourtPictures(Transform& parent, std::string_view shortCode) {
  EnsureSortingLayers();
  const std::string code(shortCode);
  auto back = Find(Sheet::Levels, code + "_Background");
  auto floor = Find(Sheet::Levels, code + "_Floor");

  if (floor && floor->size().x > 0 && floor->size().y > 0) AttachFloor(parent, floor);
  // Without the lines the art's shapes draw along the picture's ends, which would show where
  // two copies meet.
  if (back && back->size().x > 0 && back->size().y > 0) {
    back = Cut(*back, FloorBorder, 0, 1 - FloorBorder, 1, {0.5f, 0.5f});
    // The floor band of the backdrop meets the line of sight over the floor's front edge from
    // the camera's rest position, so the court seems to run on into the backdrop.
    const Vector3 eye = MatchCameraPosition;
    float sightY = eye.y + (CourtFloorTop - eye.y) * (BackdropDepth - eye.z) / -eye.z;
    float scale = BackdropHeight / back->size().y;
    // Neighbours overlap a little, so no seam opens between them under the camera's turn.
    float width = back->size().x * scale - BackdropOverlap;
    float bottom = sightY - BackdropFloorStrip * BackdropHeight;
    float centreY = bottom - back->localMin().y * scale;
    GameObject* row = GameObject::Create("CourtBackdrop", &parent);
    row->transform().SetLocalPosition({0, centreY, BackdropDepth});
    // The picture's top row, stretched up from its top edge over the whole row.
    auto sky = Cut(*back, 0, 0, 1, SkyRow, {0.5f, 0});
    const float top = back->size().y * scale * (1 - back->pivot().y);
    for (int i = 0; i < BackdropTiles; ++i) {
      int k = i - BackdropTiles / 2;
      auto* r = Picture(row->transform(), "BackdropPicture", back, BackgroundLayer);
      r->transform().SetLocalPosition({static_cast<float>(k) * width, 0, 0});
      r->transform().SetLocalScale({scale, scale, 1});
      r->SetFlipX(k % 2 != 0);
      auto* above = Picture(row->transform(), "BackdropSky", sky, BackgroundLayer);
      above->transform().SetLocalPosition({static_cast<float>(k) * width, top - BackdropOverlap, 0});
      above->transform().SetLocalScale({scale, (SkyHeight + BackdropOverlap) / sky->size().y, 1});
      above->SetFlipX(k % 2 != 0);
    }
  }
}

namespace {
// The basket's art sets, by id: the court look (City, Forest, Street), the Beach look in
// sun-bleached paint, the Tutorial look in training grey.
struct BasketArtSet {
  const char* name;
  int id;
  Color tint;
};
const BasketArtSet BasketArtSets[] = {
    {"Court", 0, Color::white()},
    {"Beach", 1, Color(1.0f, 0.93f, 0.78f, 1)},
    {"Tutorial", 2, Color(0.72f, 0.74f, 0.78f, 1)},
};

struct BasketSprites {
  std::shared_ptr<Sprite> hoop, board, support;
};

// One set's hoop, backboard and support pictures; the holders made, in that order.
std::vector<Ref<GameObject>> AttachBasketSet(Transform& root, const BasketModel& m, const BasketSprites& art,
                                             const BasketArtSet& set) {
  std::vector<Ref<GameObject>> parts;
  if (Transform* rim = root.Find("Rim")) {
    const auto& hoop = art.hoop;
    if (hoop && hoop->size().x > 0) {
      // On the rim, so it wobbles with it; the rim pivots at the board, the hoop's centre is
      // in front of it.
      GameObject* holder = GameObject::Create("HoopPicture", rim);
      holder->transform().SetLocalPosition({0, 0, m.hoop.radius + m.hoop.rimRadius + m.hoop.backboardGap});
      holder->transform().SetLocalRotation(FacePicture);
      float scale = (m.hoop.radius + m.hoop.rimRadius) / (HoopRimHalfWidth * hoop->size().x);
      auto* r = Picture(holder->transform(), "Hoop", hoop, CourtArt::BasketFrontLayer);
      float rimY = hoop->localMax().y - HoopRimFromTop * hoop->size().y;
      r->transform().SetLocalPosition({0, -rimY * scale, 0});
      r->transform().SetLocalScale({scale, scale, 1});
      r->SetColor(set.tint);
      parts.emplace_back(holder);
    }
  }
  if (Transform* intact = root.Find("Backboard/BackboardIntact")) {
    const auto& board = art.board;
    if (board && board->size().x > 0 && board->size().y > 0) {
      // Under the intact board, so a shattered board hides its picture with it.
      GameObject* holder = GameObject::Create("BackboardPicture", intact);
      holder->transform().SetLocalRotation(FacePicture);
      auto* r = Picture(holder->transform(), "Backboard", board, CourtArt::BasketBackLayer, 1);
      r->transform().SetLocalScale({m.backboard.thickness / (BoardFaceWidth * board->size().x),
                                    m.backboard.height / (BoardFaceHeight * board->size().y), 1});
      r->SetColor(set.tint);
      parts.emplace_back(holder);
    }
  }
  const auto& support = art.support;
  if (!support || support->size().y <= 0) return parts;
  const float boardFrontZ = -(m.hoop.radius + m.hoop.rimRadius + m.hoop.backboardGap);
  const float boardBackZ = boardFrontZ - m.backboard.thickness;
  const float boardTopY = m.hoop.height - m.backboard.bottomBelowRim + m.backboard.height;
  GameObject* holder = GameObject::Create("SupportPicture", &root);
  holder->transform().SetLocalRotation(FacePicture);
  auto* r = Picture(holder->transform(), "Support", support, CourtArt::BasketBackLayer, 0);
  r->SetColor(set.tint);
  const Vector2 size = support->size();
  if (m.support.kind == "Hanging") {
    // Chains from the board's top up out of the picture.
    holder->transform().SetLocalPosition({0, boardTopY, boardBackZ + m.backboard.thickness / 2});
    r->transform().SetLocalPosition({0, -support->localMin().y - ChainsEndAboveBottom * size.y, 0});
  } else {
    // A post from the floor up to the board's top, behind the board.
    holder->transform().SetLocalPosition({0, 0, boardBackZ - m.support.distanceBehindBoard});
    float sy = boardTopY / size.y;
    r->transform().SetLocalScale({1, sy, 1});
    r->transform().SetLocalPosition({0, -support->localMin().y * sy, 0});
  }
  parts.emplace_back(holder);
  return parts;
}
}  // namespace

void CourtArt::AttachBasketPictures(GameObject& basket, const BasketModel& m) {
  EnsureSortingLayers();
  const BasketSprites art{Find(Sheet::Baskets, m.name + "_Hoop"), Find(Sheet::Baskets, m.name + "_Backboard"),
                          Find(Sheet::Baskets, m.name + "_Support")};
  auto* outlook = basket.AddComponent<BasketOutlookController>();
  for (const BasketArtSet& set : BasketArtSets)
    outlook->setsOfBasketComponents.push_back({set.name, set.id, AttachBasketSet(basket.transform(), m, art, set)});
  // The court look's set until a level-select button asks for another.
  outlook->EnableBasketSet(0);
}

}  // namespace slamvik
