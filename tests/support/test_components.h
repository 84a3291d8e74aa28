/*
 * Declares an enum, a record, an asset and a component through which tests can exercise the
 * loading of fields from files. The component holds the record by value and points to the asset,
 * which can point to a further asset of its own type.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields.h"

namespace test {

enum class TestMode : std::int32_t { Slow = 0, Fast = 1 };

struct TestRecord {
  std::string Name;
  int Value = 0;
  static void DescribeFields(engine::Fields<TestRecord>& f);
};

class TestSettings : public engine::Asset {
 public:
  int Level() const { return level; }
  const TestSettings* Inner() const { return inner; }
  static void DescribeFields(engine::Fields<TestSettings>& f);

 private:
  int level = 0;
  // Null ends the chain of settings. The class declares no destructor, so it does not free what it
  // points to.
  const TestSettings* inner = nullptr;
};

// One field of every kind files can set.
class TestFields : public engine::Behaviour {
 public:
  int Count = 0;
  float Speed = 0.0f;
  std::string Label;
  TestMode Mode = TestMode::Slow;
  engine::LayerMask Mask;
  engine::Color Tint;
  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Transform> Hand;
  engine::Ref<TestFields> Peer;
  std::vector<glm::vec2> Points;
  TestRecord Setting;
  const TestSettings* Settings = nullptr;
  int runtimeOnly = 0;  // not described: Instantiate leaves it at its default

  static void DescribeFields(engine::Fields<TestFields>& f);
};

}  // namespace test
