#include <chrono>
#include <thread>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

// Makes a step take long enough for any clock to see it.
class SlowListener final : public b2ContactListener {
 public:
  void PreSolve(b2Contact*, const b2Manifold*) override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

b2Body& BoxBody(b2World& world, b2BodyType type, float y) {
  b2BodyDef def;
  def.type = type;
  def.position.Set(0.0f, y);
  b2Body& body = *world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  body.CreateFixture(&box, 1.0f);
  return body;
}

}  // namespace

// The engine's timer stands in for the library's. Were the library to call its
// own (linked statically, or bound to itself), every step would read the clock
// again without a word: its profile shows which one it called.
TEST(Box2DTimer, AStepOfTheLibraryReadsNoClock) {
  b2World world(b2Vec2(0.0f, -10.0f));
  SlowListener listener;
  world.SetContactListener(&listener);
  BoxBody(world, b2_staticBody, 0.0f);
  BoxBody(world, b2_dynamicBody, 0.99f);
  world.Step(0.02f, 8, 3);
  ASSERT_GT(world.GetContactCount(), 0);
  world.Step(0.02f, 8, 3);
  EXPECT_EQ(world.GetProfile().step, 0.0f);
}
