/*
 * Keeps process-wide maps from path to template or asset, finds files under an ordered list of
 * content roots, and builds object hierarchies from templates. Both Instantiate overloads create
 * the root, then build and place it between BeginBuild and EndBuild. LoadText goes through Locate,
 * so both follow the same path rules.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
struct Registry {
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
  // std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::vector<std::filesystem::path> roots;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
  Runtime& rt = Runtime::Current();
  GameObject* go = GameObject::Create(t.name() + "(Clone)");
  rt.BeginBuild(go);
  t.Build(*go);
  if (parent) go->transform().SetParent(parent, worldPositionStays);
  rt.EndBuild(go);
  return go;
}

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  Runtime& rt = Runtime::Current();
  GameObject* go = GameObject::Create(t.name() + "(Clone)");
  rt.BeginBuild(go);
  t.Build(*go);
  if (parent) go->transform().SetParent(parent, false);
  // The pose is applied after parenting, so SetParent cannot change it afterwards.
  go->transform().SetPositionAndRotation(position, rotation);
  rt.EndBuild(go);
  return go;
}

namespace Resources {
void RegisterTemplate(std::string path, std::shared_ptr<const Template> t) {
  // Registering a path again replaces the earlier entry; callers already holding the old
  // shared_ptr keep it alive.
  Reg().templates[std::move(path)] = std::move(t);
}

std::shared_ptr<const Template> LoadTemplate(std::string_view path) {
  auto it = Reg().templates.find(path);
  return it == Reg().templates.end() ? nullptr : it->second;
}

void RegisterAsset(std::string path, std::shared_ptr<Asset> asset) { Reg().assets[std::move(path)] = std::move(asset); }

std::shared_ptr<Asset> LoadAsset(std::string_view path) {
  auto it = Reg().assets.find(path);
  return it == Reg().assets.end() ? nullptr : it->second;
}

void AddContentRoot(std::filesystem::path root) {
  // Paths are compared as written, so two spellings of one directory count as two roots.
  for (auto& r : Reg().roots)
    if (r == root) return;
  Reg().roots.push_back(std::move(root));
}

void ClearContentRoots() { Reg().roots.clear(); }
const std::vector<std::filesystem::path>& contentRoots() { return Reg().roots; }

std::optional<std::filesystem::path> Locate(std::string_view pathWithExtension) {
  std::filesystem::path rel(pathWithExtension);
  // Normalising first exposes climbs hidden inside the path: "a/../../b" becomes "../b" and is
  // refused, while "a/../b" becomes "b" and is looked up.
  if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0) return std::nullopt;
  for (auto& root : Reg().roots) {
    std::error_code ec;
    auto p = root / rel;
    // With the error_code overload, a failed file query counts as not found instead of throwing.
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
  // The extension is the outer loop and the roots the inner one, so a .txt in the last root wins
  // over a .json in the first.
  for (const char* ext : {".txt", ".json", ".csv", ""}) {
    if (auto p = Locate(std::string(path) + ext)) {
      // Binary mode keeps line endings exactly as they are in the file.
      std::ifstream in(*p, std::ios::binary);
      if (!in) continue;
      std::ostringstream s;
      s << in.rdbuf();
      return s.str();
    }
  }
  return std::nullopt;
}

void ClearRegistrations() {
  Reg().templates.clear();
  Reg().assets.clear();
}
}  // namespace Resources

}  // namespace engine
