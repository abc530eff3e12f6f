/*
 * Shows the count on one or two stacked cards: 1 lights the first with label1, 2 or more light
 * both and move the number to label2.
 */
#include "src/menu/pack_cards_left_indicator.h"

#include <string>

namespace slamvik {

void PackCardsLeftIndicator::UpdateValue(int value) {
  const bool two = value > 1;
  if (firstCard) firstCard->SetActive(value > 0);
  if (secondCard) secondCard->SetActive(two);
  for (ui::Text* label : {label1.get(), label2.get()})
    if (label) label->SetText(std::to_string(value));
  if (label1) label1->gameObject().SetActive(!two);
  if (label2) label2->gameObject().SetActive(two);
}

}  // namespace slamvik
