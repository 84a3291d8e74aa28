// The automatic rifle held down in the Sandbox, the player's character firing
// into the wall: after a warm-up that fills the projectile, effect and sound
// pools, a frame of firing, hits and reloads makes no heap allocation.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>

#include "allocation_counter.h"
#include "characters/character.h"
#include "characters/input_base_class.h"
#include "characters/weapon_entity.h"
#include "control/input_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_backend.h"
#include "platform/objects/game_object.h"
#include "platform/resources/resources.h"
#include "platform/runtime.h"
#include "platform/scenes/scene_manager.h"

namespace {

// A provider that holds the fire action and aims at one point.
class HeldTrigger : public game::InputBaseClass {
 public:
  game::InputController* Controller() const override { return controller_; }
  glm::vec2 MoveAxis() const override { return {0.0f, 0.0f}; }
  glm::vec2 AimPos() const override { return aimPos; }
  bool Jump() const override { return false; }
  bool Shot() const override { return false; }
  bool ShotPressed() const override { return held; }
  bool Reload() const override { return false; }
  bool NextGun() const override { return false; }
  bool Interaction() const override { return false; }
  bool EnabledControl() const override { return enabled_; }

  glm::vec2 aimPos{0.0f};
  bool held = true;

 protected:
  void SetController(game::InputController* controller) override { controller_ = controller; }
  void SetEnabledControl(bool enabled) override { enabled_ = enabled; }

 private:
  game::InputController* controller_ = nullptr;
  bool enabled_ = false;
};

struct Firing {
  std::unique_ptr<engine::Runtime> runtime;
  game::Character* rifleman = nullptr;
};

// The Sandbox with a rifleman at the spawn point steered by the held trigger,
// aiming high at the right-hand wall, over the crates and targets.
Firing StartFiring(bool held) {
  engine::RuntimeOptions options;
  options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
  options.generatedAssets = GAME_GENERATED_DIR;
  // As the game's own headless runs: a picture only when asked for one. Software
  // drawing allocates inside the renderer, which is not the game's firing.
  options.backend = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Drawing::OnDemand);
  Firing firing{std::make_unique<engine::Runtime>(std::move(options))};
  engine::Runtime& runtime = *firing.runtime;
  runtime.GetScenes().LoadSceneNow(runtime.GetProject().SceneIndex("Sandbox"));
  for (int i = 0; i < 5; ++i) runtime.RunFrame();

  game::InputController& controller = *game::InputController::Instance();
  const game::Character& hero = *controller.SelectedCharacter();
  auto* trigger = &engine::GameObject::Create("HeldTrigger").AddComponent<HeldTrigger>();
  trigger->aimPos = hero.Position() + glm::vec2(12.0f, 3.0f);
  trigger->held = held;
  controller.KeyBoardAndMouseInput = trigger;
  controller.SetController(game::InputType::KeyboardAndMouse);
  firing.rifleman = game::Character::CreateCharacter(
      glm::vec3(hero.Position(), 0.0f),
      runtime.GetResources().Load<game::GameBalance::CharacterDescription>("Hero2Description"));
  controller.SelectCharacter(firing.rifleman);
  return firing;
}

// Frames of firing; the reserve is kept full so the rifle never runs dry.
void Fire(Firing& firing, int frames) {
  for (int i = 0; i < frames; ++i) {
    firing.rifleman->SelectedWeapon()->SetCartridgesTotal(firing.rifleman->SelectedWeapon()->Weapon()->MaxCartridges());
    firing.runtime->RunFrame();
  }
}

int Shots(engine::Runtime& runtime) {
  const auto& counts = runtime.GetAudio().PlayCounts();
  auto it = counts.find("shot_rifle");
  return it == counts.end() ? 0 : it->second;
}

void BM_RifleHeldDown(benchmark::State& state) {
  Firing firing = StartFiring(state.range(0) != 0);
  Fire(firing, 600);  // several magazines: every pool has grown to what firing needs
  // Counted before the allocations: the audio's counts come as a copy.
  const int shotsBefore = Shots(*firing.runtime);
  const long long allocationsBefore = bench::Allocations();
  for (auto _ : state) Fire(firing, 1000);
  state.counters["allocations_per_1000_frames"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations()));
  state.counters["shots_per_1000_frames"] = benchmark::Counter(
      static_cast<double>(Shots(*firing.runtime) - shotsBefore) / static_cast<double>(state.iterations()));
}
// 0: the trigger released, the same scene standing still, for comparison.
BENCHMARK(BM_RifleHeldDown)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(bench::AllocationCounterSelfTest);

}  // namespace

BENCHMARK_MAIN();
