#include "src/presentation/coin_marker_controller.h"

namespace slamvik {

CoinMarkerController::CoinMarkerController() {
  RegisterCall("HideCoinMarker", [this] { visible = false; });
}

void CoinMarkerController::ShowCoinMarker(int count) {
  text = "x" + std::to_string(count);
  visible = true;
  CancelInvoke("HideCoinMarker");
  Invoke("HideCoinMarker", ScaleSeconds + HoldSeconds + ScaleSeconds);
}

}  // namespace slamvik
