#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/ViewCallback.h"
#include "engine/base/Json.h"

namespace brisquel {

// The parts of a server's answer. A part that is missing, or not of the kind asked for, throws.
class Reply {
 public:
  explicit Reply(std::string_view body);

  int Size() const { return static_cast<int>(_parts.size()); }
  const std::string& operator[](int index) const;
  int IntAt(int index) const;
  Json JsonAt(int index) const;

 private:
  std::vector<std::string> _parts;
};

// Make one with Bind; its method may leave the reply out.
using ReplyCallback = ViewCallback<const Reply&>;
// Runs when a request ends in any way but success.
using EndCallback = ViewCallback<>;

}  // namespace brisquel
