#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Final touches shared by sounds and music: no offset, a level that cannot
// clip, and a check that the numbers are sane before they reach a file.
class Mastering {
 public:
  // One-shot sounds: a DC-blocking high-pass, a short fade at the end, then peak normalisation.
  static void finish_sound(std::vector<float>& samples, float peak);
  // Loops: the mean is the exact offset of a periodic signal, so subtracting it keeps the seam intact.
  static void finish_loop(std::vector<float>& samples, float peak);
  // Throws std::runtime_error naming `what` when a sample is not finite or the buffer is silent.
  static void check(const std::vector<float>& samples, const std::string& what);

 private:
  static void normalise(std::vector<float>& samples, float peak);
};

}  // namespace assetgen
