#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"

namespace brisquel {

// A callback of the link, and whether the screen that it draws on has gone. A callback made with Bind draws on its
// component, which goes with its scene or its panel; any other callback has no screen of its own.
template <class... Args>
class ViewCallback {
 public:
  ViewCallback() = default;
  template <class Call>
  requires(!std::same_as<Call, ViewCallback>) ViewCallback(Call call) {
    if constexpr (requires { call.Owner(); }) _view = call.Owner();
    _call = std::move(call);
  }

  // A callback that wraps another draws on that one's view.
  template <class Call>
  ViewCallback(Handle<Object> view, Call call) : _call(std::move(call)), _view(std::move(view)) {}

  // An empty one does nothing, also once it has been wrapped in a function that cannot tell.
  void operator()(Args... args) const {
    if (_call) _call(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(_call); }
  bool IsViewGone() const { return _view.IsSet() && !_view; }
  // Empty for a callback with no screen of its own.
  const Handle<Object>& View() const { return _view; }

 private:
  std::function<void(Args...)> _call;
  Handle<Object> _view;
};

}  // namespace brisquel
