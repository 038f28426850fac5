#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// The sheet on which a local account is picked. Its template lists the accounts.
class AccountChooser final : public Component {
 public:
  // Receives the account's address, or the empty text when the player backs out.
  using Callback = std::function<void(const std::string& email)>;

  static void Open(Callback onChosen);

  void Choose(const std::string& email);
  void Cancel() { Choose(""); }

 private:
  Callback _onChosen;
};

}  // namespace brisquel
