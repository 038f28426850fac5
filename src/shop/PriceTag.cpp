/*
 * Keeps a price's look in step with the balance. Mark reuses a tag that is already on the text, so
 * a card filled again just gets its new cost.
 */
#include "shop/PriceTag.h"

#include "core/widgets/NotEnough.h"
#include "data/save/Wallet.h"

namespace brisquel {

void PriceTag::Mark(const Handle<Node>& holder, const rules::Reward& cost) {
  const Handle<Node> amount = holder->Child("Amount");
  Handle<PriceTag> tag = amount->TryGet<PriceTag>();
  if (!tag) tag = amount->Add<PriceTag>();
  tag->_cost = cost;
  // Draws at once whatever _short says, because Update acts only when the answer changes.
  tag->Look();
}

void PriceTag::Update() {
  if ((save::Balance(_cost.code) < _cost.amount) != _short) Look();
}

void PriceTag::Look() {
  _short = save::Balance(_cost.code) < _cost.amount;
  ShowNotEnough(GetNode(), _short);
}

}  // namespace brisquel
