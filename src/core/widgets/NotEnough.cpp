/*
 * Stores the "not enough" state in the colours themselves: one function pair paints the text and
 * card, and LooksNotEnough compares them, so another SetColor on the node changes its answer.
 */
#include "core/widgets/NotEnough.h"

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void ShowNotEnough(const Handle<Node>& number, bool notEnough) {
  number->Get<Text>()->SetColor(notEnough ? kNotEnoughColor : kWhite);
}

void ShowNotEnough(const Handle<Node>& card, const Handle<Node>& number, bool notEnough) {
  card->Get<Image>()->SetColor(notEnough ? kNotEnoughCardTint : kWhite);
  ShowNotEnough(number, notEnough);
}

bool LooksNotEnough(const Handle<Node>& cardOrNumber) {
  // A node with a Text is judged as a number, whatever else it carries.
  if (const Handle<Text> text = cardOrNumber->TryGet<Text>()) return text->GetColor() == kNotEnoughColor;
  return cardOrNumber->Get<Image>()->GetColor() == kNotEnoughCardTint;
}

}  // namespace brisquel
