#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"

namespace brisquel {

// Marks a callback that draws on no screen of its own, such as a service's, which no scene change can leave behind.
struct NoScreen {};
inline constexpr NoScreen kNoScreen;

// A callback of the link, and whether the screen that it draws on has gone. It is made from its screen: a callback
// made with Bind draws on its component, which goes with its scene or its panel; one that wraps another draws on that
// one's screen; any other must say that it has none, so that no callback loses its screen on the way.
template <class... Args>
class ViewCallback {
 public:
  ViewCallback() = default;
  template <class Call>
  requires requires(const Call& call) { call.Owner(); }
  ViewCallback(Call call) : _view(call.Owner()), _call(std::move(call)) {}

  template <class Call>
  ViewCallback(NoScreen /*none*/, Call call) : _call(std::move(call)) {}

  // Wraps another, and draws on that one's screen.
  template <class... Wrapped, class Call>
  ViewCallback(const ViewCallback<Wrapped...>& wrapped, Call call) : _view(wrapped.View()), _call(std::move(call)) {}

  // An empty one does nothing, also once it has been wrapped in a function that cannot tell.
  void operator()(Args... args) const {
    if (_call) _call(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(_call); }
  bool IsViewGone() const { return _view.IsSet() && !_view; }
  // Empty for a callback with no screen of its own.
  const Handle<Object>& View() const { return _view; }

 private:
  Handle<Object> _view;
  std::function<void(Args...)> _call;
};

}  // namespace brisquel
