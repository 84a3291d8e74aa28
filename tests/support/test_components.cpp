/*
 * Ties the test types to the names that content files use for them and for their fields. Each
 * DescribeFields pairs a file name with a member pointer, and the registration at the end runs
 * during static initialisation, so no test has to call it.
 */
#include "support/test_components.h"

#include "platform/resources/type_registry.h"

namespace test {

void TestRecord::DescribeFields(engine::Fields<TestRecord>& f) {
  f.Add("Name", &TestRecord::Name).Add("Value", &TestRecord::Value);
}

void TestSettings::DescribeFields(engine::Fields<TestSettings>& f) {
  f.Add("level", &TestSettings::level).Add("inner", &TestSettings::inner);
}

void TestFields::DescribeFields(engine::Fields<TestFields>& f) {
  f.Add("Count", &TestFields::Count)
      .Add("Speed", &TestFields::Speed)
      .Add("Label", &TestFields::Label)
      .Add("Mode", &TestFields::Mode)
      .Add("Mask", &TestFields::Mask)
      .Add("Tint", &TestFields::Tint)
      .Add("Target", &TestFields::Target)
      .Add("Hand", &TestFields::Hand)
      .Add("Peer", &TestFields::Peer)
      .Add("Points", &TestFields::Points)
      .Add("Setting", &TestFields::Setting)
      .Add("Settings", &TestFields::Settings);
}

namespace {
// The chain stops at the first registration that returns false, so the order matters: the
// component follows the enum it has a field of.
[[maybe_unused]] const bool registered =
    engine::RegisterEnum<TestMode>({{"Slow", TestMode::Slow}, {"Fast", TestMode::Fast}}) &&
    engine::RegisterComponent<TestFields>("TestFields") && engine::RegisterAsset<TestSettings>("TestSettings");
}  // namespace

}  // namespace test
