#pragma once

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"

namespace brisquel {

struct MailReward {
  // Empty for an unknown type.
  Sprite Picture() const;
  // Applies it to the save.
  void Keep() const;
  // Its popup, once it is kept.
  void Show() const;

  std::string code;
  int value = 0;
  std::string type;
};

struct Mail {
  static std::vector<Mail> LoadAll();
  // With its rewards, and syncs.
  void RemoveFromSave() const;

  std::string code;
  std::string name;
  std::string body;
  Date expires;
  std::vector<MailReward> rewards;
};

}  // namespace brisquel
