#include "shop/ShopComponents.h"

#include "shop/summons/CrackleController.h"
#include "shop/summons/CrackleLuckyBoostItemButton.h"
#include "shop/summons/CrackleLuckyBoostPanelController.h"
#include "shop/summons/details/CrackleRatesPanel.h"
#include "shop/summons/reveal/CrackleMomentController.h"
#include "shop/summons/reveal/CrackleResultPanelController.h"

namespace brisquel {

void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Add<CrackleController>();
  registry.Add<CrackleLuckyBoostItemButton>();
  registry.Add<CrackleLuckyBoostPanelController>();
  registry.Add<CrackleRatesPanel>();
  registry.Add<CrackleMomentController>();
  registry.Add<CrackleResultPanelController>();
}

}  // namespace brisquel
