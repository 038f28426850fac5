#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brisquel {

// An alert with one button. Its action runs once at most.
class ModalAlert final : public Component {
 public:
  void SetAction(std::function<void()> action) { _action = std::move(action); }

  void Press() {
    DestroyNode();
    if (_action) std::exchange(_action, {})();
  }

 private:
  std::function<void()> _action;
};

}  // namespace brisquel
