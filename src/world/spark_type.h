#pragma once

#include <cstdint>

namespace game {

// Which of the two impact spark effects a hit shows.
enum class SparkType : std::int32_t { DefaultSpark = 0, RaySpark = 1 };

}  // namespace game
