#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

// It leaves only at the end of a frame, so that it stands without a flicker through a chain of requests.
class ConnectingPopup final : public Component {
 public:
  // An empty message keeps the text that it has.
  void Open(std::string_view message);
  void Close() { _wanted = false; }
  bool IsGone() const { return _gone; }

 private:
  void LateUpdate() override;

  bool _wanted = true;
  bool _gone = false;
};

}  // namespace brisquel
