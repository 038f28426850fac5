#include "core/widgets/NotEnough.h"

#include "engine/render/text/Text.h"

namespace brisquel {

void ShowNotEnough(const Handle<Node>& number, bool notEnough) {
  number->Get<Text>()->SetColor(notEnough ? kNotEnoughColor : kWhite);
}

}  // namespace brisquel
