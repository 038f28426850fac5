#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Handle.h"

namespace brisquel {

// Calls a method or lambda with the bound arguments, then the given ones if it takes them.
template <class Owner, class Function, class... Bound>
auto MethodCall(Owner* owner, Function function, Bound... bound) {
  return [=](auto&&... given) {
    const auto call = [&](auto&... leading) {
      if constexpr (std::is_invocable_v<const Function&, decltype(leading)..., decltype(given)...>) {
        return std::invoke(function, leading..., std::forward<decltype(given)>(given)...);
      } else {
        return std::invoke(function, leading...);
      }
    };
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return call(owner, bound...);
    } else {
      return call(bound...);
    }
  };
}

// A call bound to a component, whose memory it keeps alive.
template <class Call>
class OwnedCall {
 public:
  OwnedCall(std::shared_ptr<Object> life, Call call) : _life(std::move(life)), _call(std::move(call)) {}

  template <class... Given>
  decltype(auto) operator()(Given&&... given) const {
    return _call(std::forward<Given>(given)...);
  }
  // Tests false once the component is destroyed.
  Handle<Object> Owner() const { return _life.get(); }

 private:
  std::shared_ptr<Object> _life;
  Call _call;
};

// A callback that keeps its component's memory alive, so that a late reply is still applied. If the component was
// destroyed meanwhile, the callback ends at the first dead handle that it uses.
//   Bind(this, &Shop::BuyCallback)    Bind(this, &Shop::BuyCallback, slot)    Bind(this, [this] { Close(); })
template <class Owner, class Function, class... Bound>
auto Bind(Owner* owner, Function function, Bound... bound) {
  return OwnedCall(owner->shared_from_this(), MethodCall(owner, std::move(function), std::move(bound)...));
}

}  // namespace brisquel
