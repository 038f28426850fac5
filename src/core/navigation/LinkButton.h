#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Makes its node's button open one of the Links, and hides it when that leads nowhere: <LinkButton link="website"/>
class LinkButton final : public Component {
 private:
  void Configure(const Props& props) override;
  void Start() override;
  void GoToSocialPage() const;

  std::string _link;
};

}  // namespace brisquel
