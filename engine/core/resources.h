#pragma once
// Things loaded by path: object templates (builders of object hierarchies), data assets
// (shared read-only records) and text assets (files under the content roots). An unknown
// path gives nothing. Registrations are process-wide.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

// Builds an object hierarchy onto a fresh root. Instantiate names the root
// "<template name>(Clone)" and wakes the whole hierarchy only after the build.
class Template {
 public:
  Template(std::string name, std::function<void(GameObject&)> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(GameObject& root) const {
    if (build_) build_(root);
  }

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

class Asset {
 public:
  virtual ~Asset() = default;
  std::string name;
};

GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace Resources {
void RegisterTemplate(std::string path, std::shared_ptr<const Template> t);
std::shared_ptr<const Template> LoadTemplate(std::string_view path);

void RegisterAsset(std::string path, std::shared_ptr<Asset> asset);
std::shared_ptr<Asset> LoadAsset(std::string_view path);
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

// Content roots are searched in the order added; the first file found wins.
void AddContentRoot(std::filesystem::path root);
void ClearContentRoots();
const std::vector<std::filesystem::path>& contentRoots();
// A text asset by path without extension ("Data/Words/Nouns"), trying .txt, .json, .csv,
// then the path as given.
std::optional<std::string> LoadText(std::string_view path);
// The file behind a content path, if any.
std::optional<std::filesystem::path> Locate(std::string_view pathWithExtension);
// Forgets registered templates and assets (tests).
void ClearRegistrations();
}  // namespace Resources

}  // namespace engine
