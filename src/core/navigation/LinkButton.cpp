/*
 * Ties a button to one named link, and shows the button only if that link has a target at Start.
 */
#include "core/navigation/LinkButton.h"

#include "core/navigation/Links.h"
#include "engine/ui/Button.h"

namespace brisquel {

void LinkButton::Configure(const Props& props) {
  _link = props.String("link");
}

void LinkButton::Start() {
  Get<Button>()->OnClick(this, &LinkButton::GoToSocialPage);
  SetShown(Links::Exists(_link));
}

void LinkButton::GoToSocialPage() const {
  Links::Open(_link);
}

}  // namespace brisquel
