// A whole headless frame of the first level with N enemies spread over it (AI,
// characters, weapons, effects, culling, physics), against a bare Box2D step of
// the same bodies cloned into a world of their own, in the same run. Reports the
// cost of a physics step's worth of frame as a ratio to the bare step, and the
// growth of the frame cost from 100 to 1000 enemies from the medians of every
// repetition (--benchmark_repetitions), so that one noisy run does not decide it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/character_description.h"
#include "control/ai_config.h"
#include "control/ai_controller.h"
#include "control/key_binding.h"
#include "core/b.h"
#include "flow/level_settings.h"
#include "flow/scene_controller.h"
#include "platform/headless/headless_backend.h"
#include "platform/objects/game_object.h"
#include "platform/physics/layer_filter.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpFrames = 600;
// Enemies fall onto the level from above, anywhere between its walls.
constexpr float kLeftX = -11.0f;
constexpr float kRightX = 94.0f;
constexpr float kDropY = 9.0f;

class StepCounter : public engine::Behaviour {
 public:
  int steps = 0;

 protected:
  void OnPhysicsStep() override { ++steps; }
};

// The world's bodies copied fixture by fixture, with the same layer filter.
class BareWorld {
 public:
  BareWorld(b2World& source, const engine::ProjectSettings& project) : world_(source.GetGravity()), filter_(project) {
    world_.SetContactFilter(&filter_);
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
      b2BodyDef def;
      def.type = body->GetType();
      def.position = body->GetPosition();
      def.angle = body->GetAngle();
      def.linearVelocity = body->GetLinearVelocity();
      def.angularVelocity = body->GetAngularVelocity();
      def.linearDamping = body->GetLinearDamping();
      def.gravityScale = body->GetGravityScale();
      def.fixedRotation = body->IsFixedRotation();
      def.bullet = body->IsBullet();
      def.awake = body->IsAwake();
      def.enabled = body->IsEnabled();
      b2Body* copy = world_.CreateBody(&def);
      for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef fixtureDef;
        fixtureDef.shape = fixture->GetShape();
        fixtureDef.density = fixture->GetDensity();
        fixtureDef.friction = fixture->GetFriction();
        fixtureDef.restitution = fixture->GetRestitution();
        fixtureDef.isSensor = fixture->IsSensor();
        fixtureDef.filter = fixture->GetFilterData();
        copy->CreateFixture(&fixtureDef);
      }
      b2MassData mass;
      body->GetMassData(&mass);
      copy->SetMassData(&mass);
    }
  }

  void Step() { world_.Step(kStep, 8, 3); }
  int BodyCount() const { return world_.GetBodyCount(); }

 private:
  b2World world_;
  engine::LayerFilter filter_;
};

class LevelRun {
 public:
  explicit LevelRun(int enemies) {
    engine::RuntimeOptions options;
    options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    options.generatedAssets = GAME_GENERATED_DIR;
    options.backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Drawing::OnDemand);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    runtime_->Start(0);
    game::KeyBinding::LoadKeys();
    game::B::Levels()->LevelBySceneName("level1")->LoadLevel();
    while (!Player()) runtime_->RunFrame();
    Spawn(enemies);
    counter_ = &engine::GameObject::Create("StepCounter").AddComponent<StepCounter>();
    for (int i = 0; i < kWarmUpFrames; ++i) runtime_->RunFrame();
  }

  void Frame() { runtime_->RunFrame(); }
  int Steps() const { return counter_->steps; }
  BareWorld Bare() { return BareWorld(runtime_->GetPhysics().Box2D(), runtime_->GetProject()); }

 private:
  static game::Character* Player() {
    const game::BattleEntity* battle = game::BattleEntity::Instance();
    return battle ? battle->ControlledCharacter() : nullptr;
  }

  void Spawn(int enemies) {
    const auto* soldier = runtime_->GetResources().Load<game::GameBalance::CharacterDescription>("SoldierDescription");
    config_.PathHalfLength = 4;
    config_.SpeedPatrol = 0.3f;
    config_.SpeedPursuit = 0.6f;
    config_.WaitTime = 1.0f;
    config_.MaxDistanceToCharacter = 9.0f;
    config_.UpdateTick = 0.5f;
    game::BattleEntity* battle = game::BattleEntity::Instance();
    for (int i = 0; i < enemies; ++i) {
      const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(enemies);
      game::Character* enemy =
          game::Character::CreateCharacter({kLeftX + share * (kRightX - kLeftX), kDropY, 0.0f}, soldier);
      enemy->GetGameObject().AddComponent<game::AIController>().Init(enemy, Player(), &config_);
      battle->EnemiesCharacters().emplace_back(enemy);
    }
  }

  std::unique_ptr<engine::Runtime> runtime_;
  game::AIConfig config_;
  StepCounter* counter_ = nullptr;
};

// Every repetition's frame cost, by number of enemies.
std::map<int, std::vector<double>> frameMicrosecondsByEnemies;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

void BM_LevelFrameAgainstBareStep(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  LevelRun level(enemies);
  BareWorld bare = level.Bare();
  double engineSeconds = 0.0;
  double bareSeconds = 0.0;
  const int stepsBefore = level.Steps();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int before = level.Steps();
    level.Frame();
    const auto framed = std::chrono::steady_clock::now();
    // As many bare steps as the frame made, so both sides simulate the same time.
    for (int i = before; i < level.Steps(); ++i) bare.Step();
    engineSeconds += std::chrono::duration<double>(framed - start).count();
    bareSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - framed).count();
  }
  const double frames = static_cast<double>(state.iterations());
  const double steps = static_cast<double>(level.Steps() - stepsBefore);
  frameMicrosecondsByEnemies[enemies].push_back(1e6 * engineSeconds / frames);
  state.counters["bodies"] = benchmark::Counter(bare.BodyCount());
  state.counters["frame_us"] = benchmark::Counter(1e6 * engineSeconds / frames);
  state.counters["bare_step_us"] = benchmark::Counter(1e6 * bareSeconds / steps);
  // The frames' cost against bare steps of the same simulated time.
  state.counters["ratio"] = benchmark::Counter(engineSeconds / bareSeconds);
}
BENCHMARK(BM_LevelFrameAgainstBareStep)->Arg(10)->Arg(100)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (frameMicrosecondsByEnemies.count(100) && frameMicrosecondsByEnemies.count(1000))
    std::printf("growth of the frame from 100 to 1000 enemies (medians of %zu and %zu runs): %.2fx\n",
                frameMicrosecondsByEnemies[100].size(), frameMicrosecondsByEnemies[1000].size(),
                Median(frameMicrosecondsByEnemies[1000]) / Median(frameMicrosecondsByEnemies[100]));
  return 0;
}
