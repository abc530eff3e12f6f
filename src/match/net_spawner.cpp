/*
 * Picks a basket template for the current court and instantiates it on the requested side. Awake
 * fills the template list that SpawnNet indexes by basket type, while BasketX and ScaleCourt both
 * depend on playersPerTeam, so the team size has to be set before either is used.
 */
#include "src/match/net_spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/match/basket_model.h"
#include "src/match/basket_template_builder.h"
#include "src/profile/level.h"
#include "src/shell/game_settings.h"

namespace slamvik {

void NetSpawner::Awake() {
  if (!netPrefabs.empty()) return;
  // Templates are stored in type order, and a null one keeps its slot, because SpawnNet uses the
  // type number as the index.
  for (int type = 0; type < NetTypeCount; ++type)
    netPrefabs.push_back(
        Resources::LoadTemplate(BasketTemplateBuilder::BasketTemplatePath(static_cast<NetType>(type))));
}

// With the defaults, one player per side gives 20 - 2 x 4 = 12, and three give 20.
float NetSpawner::BasketX() const { return xPosition - (3 - playersPerTeam) * distancePerPlayer; }

GameObject* NetSpawner::SpawnNet(bool leftFacingTeam) {
  std::shared_ptr<const Template> basket;
  auto court = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
  if (court) {
    auto index = static_cast<size_t>(court->netType);
    if (index < netPrefabs.size()) basket = netPrefabs[index];
    if (!basket)
      Log::Error(Log::Text("Court '", court->ShortCode, "' names basket type ", static_cast<int>(court->netType),
                           ", which has no basket; a random one stands in"));
  }
  if (!basket) {
    std::vector<std::shared_ptr<const Template>> usable;
    for (const auto& t : netPrefabs)
      if (t) usable.push_back(t);
    if (usable.empty()) {
      Log::Error("No basket templates are registered; the court has no baskets");
      return nullptr;
    }
    basket = usable[static_cast<size_t>(Random::Range(0, static_cast<int>(usable.size())))];
  }
  float x = BasketX();
  return Instantiate(*basket, Vector3{leftFacingTeam ? x : -x, yPosition, 0},
                     Quaternion::Euler(0, leftFacingTeam ? -90.0f : 90.0f, 0));
}

void NetSpawner::ScaleCourt() {
  float factor = 1 - 0.15f * (3 - playersPerTeam);
  for (GameObject* go : GameObject::FindGameObjectsWithTag(ScaledCourtTag)) {
    Vector3 s = go->transform().localScale();
    // The current scale is multiplied, so a second call compounds: 0.7 for one player becomes
    // 0.49.
    go->transform().SetLocalScale(s * factor);
  }
}

}  // namespace slamvik
