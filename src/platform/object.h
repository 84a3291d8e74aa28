#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A generation-checked handle to an Object. A slot freed by a destroyed object
// bumps its generation, so an old handle resolves to "absent", never to memory
// that now belongs to something else.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const Handle&) const = default;
};

class Object;

class HandleTable {
 public:
  static Handle Acquire(Object* object);
  static void Release(Handle handle);
  // Inline: every Ref use asks, thousands of times a frame.
  static Object* Resolve(Handle handle) {
    if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Constant-initialised, so objects made while other files' statics are
  // initialised find the table ready. Slot 0 is never handed out, so a zero
  // handle is always absent.
  static constinit inline std::vector<Slot> slots_{};
  static constinit inline std::vector<std::uint32_t> freeSlots_{};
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
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>
  Ref(U* target) : handle_(target ? target->GetHandle() : Handle{}), pointer_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : handle_(other.GetHandle()), pointer_(other.Get()) {}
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
  bool operator==(const Ref<U>& other) const { return handle_ == other.GetHandle(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  Handle handle_;
  T* pointer_ = nullptr;
};

}  // namespace engine
