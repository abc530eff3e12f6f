// capture: a clip on a target into a diffuse and a normal atlas, "<clip>_diffuse.png" and
// "<clip>_normal.png" in the output folder. The target file is a small object tree of sprites:
//
//   {"name": "Target", "sprite": "Widgets#Badge", "view": 1,
//    "children": [{"name": "Glow", "sprite": "Widgets#Glow", "position": [0, 0.3]}]}
//
// "view" is the half height the capture camera shows, in world units (1 unless given).

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/regular_file.h"
#include "engine/ui/layout_values.h"
#include "src/shell/dev/animation_capture_helper.h"
#include "tools/authoring/authoring.h"

namespace slamvik::authoring {

namespace {
using engine::JsonValue;
// 1,048,576 bytes, for the clip and the target file alike.
constexpr size_t MaxFileBytes = 1 << 20;
constexpr float CaptureFrameSeconds = 1.0f / 60.0f;
// The camera is orthographic, so this distance does not change how large the target looks.
constexpr float CameraDistance = 10;

// An empty reason on a failed read is reported as a file that does not exist.
std::optional<std::string> ReadText(const std::string& path, std::string& error) {
  engine::RegularFile::ReadResult file = engine::RegularFile::Read(path, MaxFileBytes);
  if (!file.ok()) {
    error = "cannot read '" + path + "': " + (file.reason.empty() ? "no such file" : file.reason);
    return std::nullopt;
  }
  return file.text;
}

// One object of the target file and its children; false, with `error`, for a fault.
bool BuildTarget(const JsonValue& j, engine::Transform* parent, engine::GameObject*& out, std::string& error) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    error = "every object of the target needs a \"name\"";
    return false;
  }
  // A null parent makes this the root. The object exists before its other fields are read, so a
  // false return can leave part of the tree built; Capture then gives up.
  out = engine::GameObject::Create(j["name"].get<std::string>(), parent);
  if (j.contains("position")) {
    engine::Vector3 p;
    // ReadLayoutValue answers with the reason for a failure, so an empty string means the value
    // was read.
    if (std::string why = engine::ui::ReadLayoutValue(j["position"], p); !why.empty()) {
      error = "position: " + why;
      return false;
    }
    out->transform().SetLocalPosition(p);
  }
  if (j.contains("sprite")) {
    std::shared_ptr<const engine::Sprite> sprite;
    if (std::string why = engine::ui::ReadLayoutValue(j["sprite"], sprite); !why.empty()) {
      error = "sprite: " + why;
      return false;
    }
    // The sprite was read through a pointer to const, and the cast takes that const off for the
    // renderer.
    out->AddComponent<engine::SpriteRenderer>()->SetSprite(std::const_pointer_cast<engine::Sprite>(sprite));
  }
  // Children hang from this object's transform, so their positions are relative to it. The first
  // fault at any depth ends the whole build with its error.
  if (j.contains("children") && j["children"].is_array())
    for (const JsonValue& child : j["children"]) {
      engine::GameObject* built = nullptr;
      if (!BuildTarget(child, &out->transform(), built, error)) return false;
    }
  return true;
}

// Splits at the first x, so "100x50" gives width 100 and height 50. In "100x50x2" the second part
// is "50x2", which is not a whole number and is refused. On false the cell may already be partly
// written.
bool ParseCell(const std::string& text, AnimationCaptureHelper::CellSize& cell) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view s, int& v) {
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // "100px" reads 100 but is refused. Zero, negative and overflowing numbers fail too.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && end == s.data() + s.size() && v > 0 && v <= AnimationCaptureHelper::MaxAtlasSide;
  };
  return number(std::string_view(text).substr(0, x), cell.width) &&
         number(std::string_view(text).substr(x + 1), cell.height);
}
}  // namespace

int Capture(const Args& args) {
  bool missing = false;
  auto clipPath = Option(args, "--clip", missing);
  auto targetPath = Option(args, "--target", missing);
  auto out = Option(args, "--out", missing);
  auto fps = Option(args, "--fps", missing);
  auto cellText = Option(args, "--cell", missing);
  // One missing mark covers all five lookups, so an optional flag without its value also ends
  // here.
  if (missing || !clipPath || !targetPath || !out) return Usage("capture needs --clip, --target and --out");
  int framesPerSecond = 30;
  if (fps) {
    // The 30 above stands only when the flag is absent. "24.5" stops at the point and is refused,
    // as is a number too large for an int.
    auto [end, ec] = std::from_chars(fps->data(), fps->data() + fps->size(), framesPerSecond);
    if (ec != std::errc{} || end != fps->data() + fps->size() || framesPerSecond < 1 || framesPerSecond > 240)
      return Usage("--fps needs a whole number from 1 to 240");
  }
  AnimationCaptureHelper::CellSize cell;
  if (cellText && !ParseCell(*cellText, cell)) return Usage("--cell needs WIDTHxHEIGHT in pixels, e.g. 100x100");

  std::string error;
  auto clipText = ReadText(*clipPath, error);
  // The target is read only if the clip was, so error keeps the first failure and the single test
  // below covers both files.
  auto targetText = clipText ? ReadText(*targetPath, error) : std::nullopt;
  if (!targetText) {
    std::fprintf(stderr, "slamvik-authoring: %s\n", error.c_str());
    return 1;
  }
  std::shared_ptr<engine::AnimationClip> clip = engine::AnimationClip::Parse(*clipText);
  std::optional<JsonValue> target = engine::ParseJson(*targetText, &error);
  if (!clip || !target) {
    std::fprintf(stderr, "slamvik-authoring: %s\n",
                 !clip ? "the clip does not read" : ("the target: " + error).c_str());
    return 1;
  }

  // The picture is the size of one cell. It is made after both files have parsed, so bad input
  // ends the command before a runtime starts.
  OffscreenRuntime world(cell.width, cell.height);
  engine::GameObject* root = nullptr;
  if (!BuildTarget(*target, nullptr, root, error)) {
    std::fprintf(stderr, "slamvik-authoring: the target: %s\n", error.c_str());
    return 1;
  }
  auto* camObject = engine::GameObject::Create("CaptureCamera");
  camObject->transform().SetPosition({0, 0, -CameraDistance});
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // Half the height shown: the default of 1 makes the picture 2 world units high.
  camera->SetOrthographicSize(target->value("view", 1.0f));
  auto* helper = engine::GameObject::Create("AnimationCaptureHelper")->AddComponent<AnimationCaptureHelper>();
  helper->_target = root;
  helper->_sourceClip = clip;
  helper->_framesPerSecond = framesPerSecond;
  helper->_cellSize = cell;
  helper->_captureCamera = camera;

  // A clip without a name takes its file's: "clips/jump.json" gives "jump_diffuse.png" and
  // "jump_normal.png".
  const std::string name = clip->name.empty() ? std::filesystem::path(*clipPath).stem().string() : clip->name;
  const std::filesystem::path folder(*out);
  std::error_code ec;
  // The error code keeps a failure here from throwing; the result of the saves below decides the
  // exit code.
  std::filesystem::create_directories(folder, ec);
  bool done = false, saved = false;
  // The callback writes to locals by reference, so it must not run after this function returns.
  // The normal atlas is not saved when the diffuse one fails.
  helper->StartCapture([&](const engine::Image& diffuse, const engine::Image& normal) {
    done = true;
    saved = diffuse.SavePng(folder / (name + "_diffuse.png")) && normal.SavePng(folder / (name + "_normal.png"));
  });
  // The plan bounds the loop: 30 planned frames allow at most 2 * 30 + 8 = 68 runtime frames, so a
  // capture that never calls back still ends.
  const auto plan = AnimationCaptureHelper::PlanCapture(clip->length, framesPerSecond, cell);
  // Two frames a cell, and a few to spare.
  for (int frame = 0; frame < 2 * plan.frames + 8 && !done; ++frame) world.runtime.Frame(CaptureFrameSeconds);
  if (!done || !saved) {
    std::fprintf(stderr, "slamvik-authoring: the capture %s\n", done ? "could not be saved" : "did not finish");
    return 1;
  }
  std::printf("captured %d frames of '%s' into %dx%d atlases: %s, %s\n", plan.frames, name.c_str(), plan.width,
              plan.height, (folder / (name + "_diffuse.png")).c_str(), (folder / (name + "_normal.png")).c_str());
  return 0;
}

}  // namespace slamvik::authoring
