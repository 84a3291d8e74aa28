#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  std::int64_t fingerId = 0;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom left
  TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen. Like keys, finger events collect between frames and
// NewFrame publishes them. Every touch is seen in a Began frame and in an Ended
// frame: a tap that starts and ends between two frames begins in the next frame
// and ends in the one after.
class Touches {
 public:
  static constexpr std::size_t kMaxTouches = 10;

  void Down(std::int64_t finger, glm::vec2 position);
  void Move(std::int64_t finger, glm::vec2 position);
  void Up(std::int64_t finger, glm::vec2 position);
  void NewFrame();

  int Count() const { return static_cast<int>(frameCount_); }
  // 0 <= index < Count().
  const Touch& Get(int index) const { return frame_[static_cast<std::size_t>(index)]; }

 private:
  struct Finger {
    std::int64_t id = 0;
    glm::vec2 position{0.0f};
    bool used = false;
    bool beginPending = false;
    bool endPending = false;
    bool moved = false;
  };
  Finger* Find(std::int64_t id);

  std::array<Finger, kMaxTouches> fingers_{};
  std::array<Touch, kMaxTouches> frame_{};
  std::size_t frameCount_ = 0;
};

}  // namespace engine
