#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace brisquel {

// Gives a button the disabled look while its field holds fewer letters than the button needs. The button still
// answers a tap, which says what is missing.
class EntryNeeded final : public Component {
 public:
  static void Watch(const Handle<Button>& button, const Handle<TextField>& field, int fewestLetters);

 private:
  void Update() override;

  Handle<TextField> _field;
  int _fewestLetters = 1;
};

}  // namespace brisquel
