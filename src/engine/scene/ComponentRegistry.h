#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

namespace brisquel {

struct ComponentType {
  using Call = std::function<void(Component&, const std::string& argument)>;

  std::shared_ptr<Component> (*create)();
  bool (*matches)(const Component&);
  std::map<std::string, Call, std::less<>> calls;
};

// The components that content and code may make by name, and the methods that content may call.
class ComponentRegistry {
 public:
  template <class T>
  class Entry {
   public:
    explicit Entry(ComponentType& type) : _type(type) {}

    // The method takes nothing, an int or a string.
    template <class Method>
    Entry& Call(std::string name, Method method) {
      _type.calls[std::move(name)] = [method](Component& component, const std::string& argument) {
        T& target = static_cast<T&>(component);
        if constexpr (std::is_invocable_v<Method, T&>) {
          (target.*method)();
        } else if constexpr (std::is_invocable_v<Method, T&, int>) {
          (target.*method)(ParseInt(argument));
        } else {
          (target.*method)(argument);
        }
      };
      return *this;
    }

   private:
    ComponentType& _type;
  };

  // Under the name of its class.
  template <class T>
  Entry<T> Add() {
    ComponentType& type = _types[TypeName(typeid(T))];
    type.create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
    type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    return Entry<T>(type);
  }

  bool Has(std::string_view name) const { return _types.contains(name); }
  // Throws on an unknown name.
  const ComponentType& Named(std::string_view name) const;

 private:
  std::map<std::string, ComponentType, std::less<>> _types;
};

}  // namespace brisquel
