#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// State that code keeps for one run, one value per type: made on first use,
// destroyed (the last made first) when the run ends, so the next run starts
// without it. The type is the key, so each use names a type of its own.
class RunLocals {
 public:
  RunLocals() = default;
  ~RunLocals() { Clear(); }
  RunLocals(const RunLocals&) = delete;
  RunLocals& operator=(const RunLocals&) = delete;

  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    if (!bySlot_[slot]) {
      auto holder = std::make_unique<Holder<T>>();
      bySlot_[slot] = &holder->value;
      owned_.push_back(std::move(holder));
    }
    return *static_cast<T*>(bySlot_[slot]);
  }

  void Clear();

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Holder final : Value {
    T value{};
  };

  // A number per type, the same in every run.
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::vector<void*> bySlot_;
  std::vector<std::unique_ptr<Value>> owned_;
};

}  // namespace engine
