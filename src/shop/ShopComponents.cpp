#include "shop/ShopComponents.h"

namespace brisquel {

void RegisterShopComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brisquel
