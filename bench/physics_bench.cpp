// Engine overhead on physics: N dynamic bodies, each with a small trigger at its
// feet, falling onto static ground, stepped through the engine (transform sync,
// layer filter, event queue and delivery, pose write-back) and, in the same run,
// the same world stepped by bare Box2D. Reports the time ratio and the heap
// allocations of an engine step.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "allocation_counter.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/runtime.h"

namespace {

// Both scenes advance by this same step, so their times cover equal simulated time; a drop of 250
// steps lasts 5 simulated seconds.
constexpr float kStep = 0.02f;
// Bodies are thrown back up now and then, so that falling, landing and resting
// all take their share of the measured steps.
constexpr int kStepsPerDrop = 250;
// Full width and height, as SetSize takes them here; BareScene halves them because SetAsBox wants
// half extents.
constexpr glm::vec2 kBodySize{0.5f, 0.5f};
constexpr glm::vec2 kFeetSize{0.4f, 0.1f};
// Centres the trigger on the body's bottom edge (half of 0.5), so it spans -0.3 to -0.2 and
// reaches 0.05 below the body.
constexpr float kFeetOffset = -0.25f;
// Layers of assets/project.json: bodies on one that collides with itself.
constexpr int kGroundLayer = 1;
constexpr int kBodyLayer = 4;

// Lays bodies out in rows of 50, 0.7 apart, which leaves 0.2 between boxes 0.5 wide. Body 120 is
// in column 20 of row 2, at x = 14 - 17.5 = -3.5 and y = 1 + 1.4 = 2.4. Both scenes use it, so
// body i starts at the same place in each.
glm::vec2 StartPosition(int i) {
  constexpr int kColumns = 50;
  return {0.7f * static_cast<float>(i % kColumns) - 17.5f, 1.0f + 0.7f * static_cast<float>(i / kColumns)};
}

// Gives the trigger events a receiver, so their delivery is part of the engine's step. It counts
// whatever collider enters, not just the ground.
class GroundCounter : public engine::Behaviour {
 public:
  int grounds = 0;

 protected:
  void OnTriggerEnter(engine::Collider2D&) override { ++grounds; }
  void OnTriggerExit(engine::Collider2D&) override { --grounds; }
};

class EngineScene {
 public:
  explicit EngineScene(int bodies) {
    engine::RuntimeOptions options;
    options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(kGroundLayer);
    // With a height of 1, a centre at -0.5 puts the ground's top at y = 0, as in BareScene.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider2D>().SetSize({200.0f, 1.0f});
    for (int i = 0; i < bodies; ++i) {
      engine::GameObject& object = engine::GameObject::Create("Body");
      object.SetLayer(kBodyLayer);
      object.GetTransform().SetPosition({StartPosition(i), 0.0f});
      auto& body = object.AddComponent<engine::Rigidbody2D>();
      body.SetFreezeRotation(true);
      object.AddComponent<engine::BoxCollider2D>().SetSize(kBodySize);
      engine::GameObject& feet = engine::GameObject::Create("Feet", &object.GetTransform());
      feet.SetLayer(kBodyLayer);
      feet.GetTransform().SetLocalPosition({0.0f, kFeetOffset, 0.0f});
      auto& trigger = feet.AddComponent<engine::BoxCollider2D>();
      trigger.SetSize(kFeetSize);
      trigger.SetIsTrigger(true);
      feet.AddComponent<GroundCounter>();
      bodies_.push_back(&body);
    }
  }
  // Steps the physics directly instead of through RunFrame(), which keeps the rest of the frame
  // out of the time.
  void Step() { runtime_->GetPhysics().Step(kStep); }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      bodies_[i]->GetTransform().SetPosition({StartPosition(static_cast<int>(i)), 0.0f});
      // Without this a body would keep its old speed after being put back.
      bodies_[i]->SetVelocity({0.0f, 0.0f});
    }
  }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  // Borrowed pointers, in creation order: Drop() uses the index to find each start position.
  std::vector<engine::Rigidbody2D*> bodies_;
};

class BareScene {
 public:
  explicit BareScene(int bodies) : world_(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -0.5f);
    b2PolygonShape groundBox;
    // Half extents: the same 200 by 1 ground as the engine's.
    groundBox.SetAsBox(100.0f, 0.5f);
    world_.CreateBody(&groundDef)->CreateFixture(&groundBox, 1.0f);
    for (int i = 0; i < bodies; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      const glm::vec2 p = StartPosition(i);
      def.position.Set(p.x, p.y);
      b2Body* body = world_.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.5f * kBodySize.x, 0.5f * kBodySize.y);
      body->CreateFixture(&box, 1.0f);
      b2PolygonShape feet;
      feet.SetAsBox(0.5f * kFeetSize.x, 0.5f * kFeetSize.y, b2Vec2(0.0f, kFeetOffset), 0.0f);
      b2FixtureDef sensor;
      sensor.shape = &feet;
      sensor.density = 1.0f;
      sensor.isSensor = true;
      body->CreateFixture(&sensor);
      // Box2D counts a sensor's density too, so the mass is 0.25 + 0.04 = 0.29 here. It is set to
      // 1 with the centre of mass kept. The inertia is divided before the mass is overwritten, and
      // all this follows the last CreateFixture, which would recompute the mass.
      b2MassData mass;
      body->GetMassData(&mass);
      mass.I /= mass.mass;
      mass.mass = 1.0f;
      body->SetMassData(&mass);
      bodies_.push_back(body);
    }
  }
  void Step() { world_.Step(kStep, 8, 3); }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      const glm::vec2 p = StartPosition(static_cast<int>(i));
      bodies_[i]->SetTransform({p.x, p.y}, 0.0f);
      bodies_[i]->SetLinearVelocity({0.0f, 0.0f});
      // Neither SetTransform nor a zero velocity wakes a sleeping body, which would otherwise hang
      // in the air.
      bodies_[i]->SetAwake(true);
    }
  }

 private:
  b2World world_;
  std::vector<b2Body*> bodies_;
};

// One template times both scenes, so the drop falls inside the measured span for each alike.
template <class Scene>
double TimedStep(Scene& scene, int step) {
  const auto start = std::chrono::steady_clock::now();
  if (step % kStepsPerDrop == 0) scene.Drop();
  scene.Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PhysicsStepEngineVsBare(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  EngineScene engineScene(bodies);
  BareScene bareScene(bodies);
  // One whole drop first, so every pool and queue has grown to its steady size.
  for (int i = 1; i <= kStepsPerDrop; ++i) {
    engineScene.Step();
    bareScene.Step();
  }
  double engineSeconds = 0.0;
  double bareSeconds = 0.0;
  long long engineAllocations = 0;
  int step = 0;
  // The scenes take turns within each pass, so a slow spell of the machine tends to hit both.
  // Allocations are read around the engine's step alone, which leaves out those of bare Box2D.
  for (auto _ : state) {
    ++step;
    const long long before = bench::Allocations();
    engineSeconds += TimedStep(engineScene, step);
    engineAllocations += bench::Allocations() - before;
    bareSeconds += TimedStep(bareScene, step);
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["engine_us"] = benchmark::Counter(1e6 * engineSeconds / steps);
  state.counters["bare_us"] = benchmark::Counter(1e6 * bareSeconds / steps);
  state.counters["ratio"] = benchmark::Counter(engineSeconds / bareSeconds);
  state.counters["engine_allocations_per_step"] = benchmark::Counter(static_cast<double>(engineAllocations) / steps);
}
BENCHMARK(bench::AllocationCounterSelfTest);
// The fixed 2500 passes hold ten drops, at steps 250 to 2500, so every body count gets the same
// mix of steps.
BENCHMARK(BM_PhysicsStepEngineVsBare)->Arg(10)->Arg(100)->Arg(1000)->Iterations(2500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
