#pragma once

// For headers that only declare `static void DescribeFields(engine::Fields<T>&)`:
// the description itself, with JSON, fmt and glm, stays in the .cpp files.
namespace engine {
template <class T>
class Fields;
}  // namespace engine
