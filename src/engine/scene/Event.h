#pragma once

#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Bind.h"

namespace brisquel {

using ListenerId = int;

// Listeners, called in the order in which they were added. One is dropped when its owner is destroyed.
template <class... Args>
class Event {
 public:
  //   Add(this, &Shop::Buy)    Add(this, &Shop::Buy, slot)    Add(this, [this] { Close(); })
  template <class Owner, class Function, class... Bound>
  ListenerId Add(Owner* owner, Function function, Bound... bound) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
    _listeners.push_back({++_lastId, owner, MethodCall(owner, std::move(function), std::move(bound)...)});
    return _lastId;
  }
  void Remove(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllOf(Object* owner) {
    std::erase_if(_listeners, [owner](const Listener& listener) { return listener.owner.Get() == owner; });
  }
  void Clear() { _listeners.clear(); }
  bool HasListeners() const { return !_listeners.empty(); }

  // Listeners added or removed meanwhile count from the next time. An error ends only the listener that raised it.
  void Fire(const Args&... args) const {
    for (const Listener& listener : std::vector(_listeners)) {
      if (listener.owner) Guarded([&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Handle<Object> owner;
    std::function<void(const Args&...)> call;
  };

  std::vector<Listener> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace brisquel
