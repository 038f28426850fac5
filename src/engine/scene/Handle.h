#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace brisquel {

// What nodes and components share. They are destroyed only between handlers, so `this` is good throughout a call.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsDestroyed() const { return _destroyed; }

 protected:
  void MarkDestroyed() { _destroyed = true; }

 private:
  bool _destroyed = false;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

// The way to hold a node or component: tests false once that is destroyed, and using it then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : _object(object), _life(object ? object->weak_from_this() : std::weak_ptr<Object>()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  explicit operator bool() const { return !_life.expired() && !_object->IsDestroyed(); }
  T* operator->() const {
    if (!*this) ThrowDeadHandle(typeid(T));
    return static_cast<T*>(_object);
  }
  T& operator*() const { return *operator->(); }

  // Whether it was ever given an object, destroyed since or not.
  bool IsSet() const { return _object; }
  // Null when destroyed. Do not keep it.
  T* Get() const { return *this ? static_cast<T*>(_object) : nullptr; }
  // Empty when the object is no Other.
  template <class Other>
  Handle<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  // Dead handles equal the empty one.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  Object* _object = nullptr;
  std::weak_ptr<Object> _life;
};

}  // namespace brisquel
