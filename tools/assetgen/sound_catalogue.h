#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace assetgen {

struct SoundSpec {
  std::string name;  // file name without extension
  Patch patch;
  float peak = 0.85f;  // normalised peak level, below full scale
};

std::vector<SoundSpec> sound_catalogue();

}  // namespace assetgen
