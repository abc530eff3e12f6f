// check-players: every catalogue player drawn in turn on the display character, one picture
// each ("<id>_<first>_<second>.png" in the output folder), then a count.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "src/match/player_look_rig.h"
#include "src/profile/item_collection.h"
#include "src/shell/dev/player_checker.h"
#include "tools/authoring/authoring.h"

namespace slamvik::authoring {

namespace {
constexpr int PictureSize = 400;
constexpr float FrameSeconds = 1.0f / 60.0f;

// Every byte that is not a letter, a digit, a dot, an underscore or a dash becomes an underscore,
// so a slash in a name cannot point into another folder. Id 7 with the names "A B" and "C/D" gives
// "7_A_B_C_D.png". The cast is needed because isalnum is undefined for negative values.
std::string FileNameOf(const Player& p) {
  std::string name = std::to_string(p.Id) + "_" + p.FirstName + "_" + p.SecondName + ".png";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
  return name;
}
}  // namespace

int CheckPlayers(const Args& args) {
  bool missing = false;
  auto out = Option(args, "--out", missing);
  if (missing || !out) return Usage("check-players needs --out DIR");
  OffscreenRuntime world(PictureSize, PictureSize);
  // The display template is registered first so that the load below can find it.
  RegisterDisplayTemplates();
  auto display = engine::Resources::LoadTemplate(DisplayTemplatePath);
  if (!display) {
    std::fprintf(stderr, "slamvik-authoring: no display character template\n");
    return 1;
  }
  auto* camObject = engine::GameObject::Create("Camera");
  camObject->transform().SetPosition({0, 1, -10});
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // Half the height shown: around y 1 the picture covers y from -1.2 to 3.2.
  camera->SetOrthographicSize(2.2f);
  engine::GameObject* character = engine::Instantiate(*display);
  auto* checker = engine::GameObject::Create("PlayerChecker")->AddComponent<PlayerChecker>();
  checker->playerController = character->GetComponentInChildren<PlayerCharacterSpriteController>();
  checker->players = ItemCollection::Current()->Players;

  const std::filesystem::path folder(*out);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const Player* pending = nullptr;
  bool finished = false, failed = false;
  int saved = 0;
  // The handler only notes the player, and a null one marks the end of the list; saving is left to
  // the loop. It is subscribed before StartDrawing so that the first player is not missed.
  auto drawn = checker->PlayerDrawn.Subscribe([&](const Player* p) {
    pending = p;
    finished = p == nullptr;
  });
  checker->StartDrawing();
  // Each player is drawn, shown for one frame, saved, then the next asked for.
  for (int frame = 0; !finished && frame < 100000; ++frame) {
    world.runtime.Frame(FrameSeconds);
    if (!pending) continue;
    // A failed save sets the exit code but does not stop the remaining players.
    if (!world.render || !world.render->SaveScreenshot((folder / FileNameOf(*pending)).string())) failed = true;
    ++saved;
    // Cleared before Next, which may announce the following player within the call; clearing
    // afterwards would lose it.
    pending = nullptr;
    checker->Next();
  }
  std::printf("%d players drawn into %s\n", saved, folder.c_str());
  // Running out of frames before the end of the list also counts as a failure.
  return failed || !finished ? 1 : 0;
}

}  // namespace slamvik::authoring
