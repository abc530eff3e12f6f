#pragma once
// Drawn characters in a fresh runtime: the shipped catalogue and the baked sprite sheets, the
// player and display templates, and a render system on the null backend (draw requests) or
// the offscreen SDL backend (pixels).

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sorting_layer.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_look_rig.h"
#include "src/match/player_rig.h"
#include "src/profile/item_collection.h"
#include "src/shell/sprite_manager.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

// Saves the last frame where SLAMVIK_KEEP_SCREENSHOTS points, for people to look at.
// Draws into a picture backend and records every call in a null backend beside it.
class RecordingBackend final : public RenderBackend {
 public:
  explicit RecordingBackend(std::unique_ptr<RenderBackend> picture)
      : picture_(std::move(picture)), record(picture_->outputSize()) {}
  std::string_view name() const override { return picture_->name(); }
  PixelSize outputSize() const override { return picture_->outputSize(); }
  void BeginFrame() override {
    picture_->BeginFrame();
    record.BeginFrame();
  }
  void BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                   std::optional<Color> clear) override {
    picture_->BeginTarget(target, viewport, clear);
    record.BeginTarget(target, viewport, clear);
  }
  void Draw(const DrawRequest& request) override {
    picture_->Draw(request);
    record.Draw(request);
  }
  void EndTarget() override {
    picture_->EndTarget();
    record.EndTarget();
  }
  void Present() override {
    picture_->Present();
    record.Present();
  }
  std::optional<Image> ReadPixels(const std::shared_ptr<const RenderTexture>& target) override {
    return picture_->ReadPixels(target);
  }
  bool keepsPicture() const override { return picture_->keepsPicture(); }

 private:
  std::unique_ptr<RenderBackend> picture_;

 public:
  NullBackend record;
};

inline void KeepScreenshot(RenderSystem& render, const std::string& name) {
  if (const char* dir = std::getenv("SLAMVIK_KEEP_SCREENSHOTS")) render.SaveScreenshot(std::string(dir) + "/" + name);
}

// The expression part of the face an actor shows ("Happy" of "BramOakes_Happy"); "" for none.
inline std::string ShownExpression(GameObject* actor) {
  Transform* face = actor->transform().Find("Pivot/NeckJoint/Head/Face");
  auto* r = face ? face->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  if (!r || !r->sprite()) return "";
  const std::string& name = r->sprite()->name();
  return name.substr(name.find('_') + 1);
}

class LookTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    RegisterPlayerTemplates();
    catalogue = ItemCollection::Current();
    sprites = SpriteManager::Current();
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    RuntimeTest::TearDown();
  }

  NullBackend& UseNullBackend() {
    auto b = std::make_unique<NullBackend>(PixelSize{1280, 720});
    NullBackend& ref = *b;
    render = &runtime->AddSystem<RenderSystem>(std::move(b));
    return ref;
  }
  void UseOffscreen(int w, int h) { render = &runtime->AddSystem<RenderSystem>(SdlBackend::CreateOffscreen(w, h)); }
  // An offscreen picture whose draw requests are also recorded, so a picture test asserts on
  // what was drawn; the returned backend holds the last frame's requests.
  NullBackend& UseRecordedOffscreen(int w, int h) {
    auto tee = std::make_unique<RecordingBackend>(SdlBackend::CreateOffscreen(w, h));
    NullBackend& record = tee->record;
    render = &runtime->AddSystem<RenderSystem>(std::move(tee));
    return record;
  }

  // An orthographic camera at (x, y, -10) showing `halfHeight` units up and down.
  Camera* OrthoCamera(Vector2 at, float halfHeight, Color background = Color(0.34f, 0.4f, 0.48f)) {
    auto* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({at.x, at.y, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(halfHeight);
    cam->SetBackgroundColor(background);
    return cam;
  }

  // A display character of the body type's template at `x`, drawing `player` in its default
  // jersey with the first pants, boots and accessory set, or the records given.
  PlayerCharacterSpriteController* Display(const std::shared_ptr<Player>& player, float x = 0,
                                           const std::string& templatePath = DisplayTemplatePath) {
    auto t = Resources::LoadTemplate(templatePath);
    EXPECT_TRUE(t) << templatePath;
    if (!t) return nullptr;
    GameObject* go = Instantiate(*t, Vector3{x, 0, 0}, Quaternion::identity());
    auto* look = go->GetComponent<PlayerCharacterSpriteController>();
    look->player = player;
    look->jersey = player ? player->jersey : nullptr;
    look->pants = catalogue->Pants.empty() ? nullptr : catalogue->Pants.front();
    look->boots = catalogue->Boots.empty() ? nullptr : catalogue->Boots.front();
    look->accessorySet = catalogue->AccessorySets.empty() ? nullptr : catalogue->AccessorySets.front();
    return look;
  }

  std::shared_ptr<Player> PlayerOfBodyType(Player::BodyType type) const {
    for (const auto& p : catalogue->Players)
      if (p->BodyType_ == type) return p;
    return nullptr;
  }

  void Keep(const std::string& name) { KeepScreenshot(*render, name); }

  ItemCollection* catalogue = nullptr;
  SpriteManager* sprites = nullptr;
  RenderSystem* render = nullptr;
};

}  // namespace slamvik::testing
