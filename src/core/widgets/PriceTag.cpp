/*
 * Ties a price's look to the wallet: Mark stores the cost on the number's node and paints at once,
 * then Update repaints when the balance crosses the cost.
 */
#include "core/widgets/PriceTag.h"

#include "core/widgets/NotEnough.h"
#include "data/save/Wallet.h"

namespace brisquel {

void PriceTag::Mark(const Handle<Node>& number, const rules::Reward& cost, const Handle<Node>& card) {
  // A second Mark on the same number replaces its price and card.
  Handle<PriceTag> tag = number->TryGet<PriceTag>();
  if (!tag) tag = number->Add<PriceTag>();
  tag->_cost = cost;
  tag->_card = card;
  tag->Look();
}

void PriceTag::Update() {
  if ((save::Balance(_cost.code) < _cost.amount) != _short) Look();
}

void PriceTag::Look() {
  _short = save::Balance(_cost.code) < _cost.amount;
  if (_card) return ShowNotEnough(_card, GetNode(), _short);
  ShowNotEnough(GetNode(), _short);
}

}  // namespace brisquel
