#include "platform/desktop/AccountChooser.h"

#include "engine/scene/Template.h"

namespace brisquel {

void AccountChooser::Open(Callback onChosen) {
  const auto sheet = Assets::Get<Template>("platform", "AccountChooser").Instantiate();
  sheet->Get<AccountChooser>()->_onChosen = std::move(onChosen);
}

void AccountChooser::Choose(const std::string& email) {
  DestroyNode();
  if (_onChosen) std::exchange(_onChosen, {})(email);
}

}  // namespace brisquel
