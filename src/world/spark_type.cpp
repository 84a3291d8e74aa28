/*
 * Registers the names under which the SparkType values are known to the field system.
 */
#include "world/spark_type.h"

#include "platform/resources/fields.h"

namespace game {
namespace {
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<SparkType>({{"DefaultSpark", SparkType::DefaultSpark}, {"RaySpark", SparkType::RaySpark}});
}
}  // namespace game
