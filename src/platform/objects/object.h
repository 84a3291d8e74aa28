#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/run_state.h"

namespace engine {

// The handles of the current run's objects. An object made while no run
// exists (or kept from an earlier one) has no handle there: references to it
// read as empty, and destroying it frees nothing.
class HandleTable {
 public:
  // Inline: every Ref use asks, thousands of times a frame.
  static Object* Resolve(Handle handle) {
    const RunState* run = RunState::Current();
    return run ? run->handles_.Resolve(handle) : nullptr;
  }
  // See HandleSlots::Releases; 0 with no run.
  static std::uint64_t Releases() {
    const RunState* run = RunState::Current();
    return run ? run->handles_.Releases() : 0;
  }

 private:
  friend class Object;
  static Handle Acquire(Object* object, std::uint64_t objectId);
  static void Release(Handle handle);
};

// Anything with a name and an identity: scene objects, components, settings assets.
class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t Id() const { return id_; }
  Handle GetHandle() const { return handle_; }

 private:
  std::string name_;
  std::uint64_t id_;
  Handle handle_;
};

// A reference to something you do not own. It reads as empty once its target is
// destroyed. T may be an interface that is not itself an Object (a component
// implementing it): the pointer is only handed out after the owner's handle
// proved alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U* target)
      : handle_(target ? target->GetHandle() : Handle{}), pointer_(target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.GetHandle()), pointer_(other.Get()) {}
  // For interfaces: `owner` is the object whose life the reference follows.
  Ref(const Object* owner, T* target)
      : handle_(owner && target ? owner->GetHandle() : Handle{}), pointer_(owner ? target : nullptr) {}

  T* Get() const { return HandleTable::Resolve(handle_) ? pointer_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  Handle GetHandle() const { return handle_; }
  // True when both name the same target, whether or not it is still alive.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle_ == other.GetHandle();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  Handle handle_;
  T* pointer_ = nullptr;
};

}  // namespace engine
