/*
 * Centres the button between the two cards in world space, then zeroes its local y and z so that
 * only its horizontal place follows them; without all three refs it stays put.
 */
#include "src/lockerroom/switch_button_positioner.h"

#include "engine/ui/rect_transform.h"

namespace slamvik {

void SwitchButtonPositioner::OnEnable() { Place(); }

void SwitchButtonPositioner::Place() {
  ui::RectTransform* button = rectTransform;
  ui::RectTransform* player = playerRt;
  ui::RectTransform* team = teamRt;
  if (!button || !player || !team) return;
  Transform& t = button->transform();
  Vector3 at = t.position();
  at.x = (team->transform().position().x + player->transform().position().x) * 0.5f;
  t.SetPosition(at);
  Vector3 local = t.localPosition();
  t.SetLocalPosition({local.x, 0, 0});
}

}  // namespace slamvik
