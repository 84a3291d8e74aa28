/*
 * Declares the single call that returns the finished songs by value.
 */
#pragma once

#include <vector>

#include "sequencer.h"

namespace assetgen {

std::vector<Song> music_catalogue();

}  // namespace assetgen
