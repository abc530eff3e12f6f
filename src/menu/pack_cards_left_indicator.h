#pragma once
// How many cards of a pack are still to come: one stacked card picture for one card, two for
// more, the number on the top one.

#include <tuple>

#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class PackCardsLeftIndicator final : public Component {
 public:
  static auto LayoutRefs() {
    using P = PackCardsLeftIndicator;
    return std::tuple{ui::LayoutRef{"firstCard", &P::firstCard}, ui::LayoutRef{"secondCard", &P::secondCard},
                      ui::LayoutRef{"label1", &P::label1}, ui::LayoutRef{"label2", &P::label2}};
  }

  // Below 1 shows nothing (the reveal's end passes -1).
  void UpdateValue(int value);

  Ref<GameObject> firstCard, secondCard;
  Ref<ui::Text> label1, label2;
};

}  // namespace slamvik
