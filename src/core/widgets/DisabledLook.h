#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace brisquel {

// Gives a button the disabled look for as long as it cannot act, and its own look again once it can. The button still
// answers a tap, which says why. The question is asked again each frame, since what it reads may change on the screen.
class DisabledLook final : public Component {
 public:
  // The question is best the one that the tap asks before it refuses, so that the look and the refusal agree.
  static void While(const Handle<Button>& button, std::function<bool()> cannotAct);
  // While its field holds fewer letters than the button needs.
  static void UntilEntered(const Handle<Button>& button, const Handle<TextField>& field, int fewestLetters);

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  std::function<bool()> _cannotAct;
  // What this last asked of the button; none before it has asked.
  std::optional<bool> _asked;
};

}  // namespace brisquel
