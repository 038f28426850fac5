#pragma once

#include <functional>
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

// A callback that keeps its component's memory alive, so that a late reply is still applied. If the component was
// destroyed meanwhile, the callback ends at the first dead handle that it uses.
//   Bind(this, &Shop::BuyCallback)    Bind(this, &Shop::BuyCallback, slot)    Bind(this, [this] { Close(); })
template <class Owner, class Function, class... Bound>
auto Bind(Owner* owner, Function function, Bound... bound) {
  return [life = owner->shared_from_this(), call = MethodCall(owner, std::move(function), std::move(bound)...)](
             auto&&... given) { return call(std::forward<decltype(given)>(given)...); };
}

}  // namespace brisquel
