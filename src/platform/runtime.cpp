/*
 * Assembles one run from its options, drives it frame by frame and tears it down in a fixed order.
 * The base RunState is built first, so the clock, random streams and handles exist before the
 * first member, and the project settings are loaded next because resources, physics, scenes and
 * input take them. Start runs the registered hooks and then loads a scene; RunFrame hands each
 * frame to FrameLoop. StateHash reduces the state to one number by feeding values to a hasher
 * whose result depends on their order.
 */
#include "platform/runtime.h"

#include <bit>
#include <cstring>

#include "platform/headless/headless_backend.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/frame_loop.h"

namespace engine {

namespace {
// FNV-1a: stable across machines and runs, unlike std::hash.
class StateHasher {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  void Add(const std::string& text) { Add(text.data(), text.size()); }
  // Hashes the bit pattern, so 0.0 and -0.0 count as different.
  void Add(float value) { Add(&value, sizeof value); }
  void Add(double value) { Add(&value, sizeof value); }
  void Add(int value) { Add(&value, sizeof value); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : RunState(options.seed),
      project_(ProjectSettings::Load(options.assets)),
      resources_(options.assets, project_, options.generatedAssets),
      physics_(project_),
      scenes_(project_, resources_, world_),
      store_(options.profileFile),
      input_(project_.Axes()),
      backend_(options.backend ? std::move(options.backend) : std::make_unique<HeadlessBackend>()),
      audio_(options.audioDevice) {}

Runtime::~Runtime() {
  // Destroyed hooks still see a working runtime.
  scenes_.UnloadAll();
  // Routines and run locals go while this run is still current, so destructors that reach for
  // Current() find it; Leave comes last for that reason.
  routines_.StopAll();
  locals_.Clear();
  store_.Flush();
  // What the members still destroy (cached assets and their objects) goes
  // with no run, as anything outliving one does.
  Leave();
}

// A local static is built on the first call, so hooks registered while other source files
// initialise their globals find the list ready.
std::vector<std::function<void()>>& Runtime::StartupHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

bool Runtime::AddStartupHook(std::function<void()> hook) {
  StartupHooks().push_back(std::move(hook));
  // The constant result lets a global's initialiser make the call.
  return true;
}

bool Runtime::Start(int sceneIndex) {
  for (const auto& hook : StartupHooks()) hook();
  return scenes_.LoadSceneNow(sceneIndex);
}

bool Runtime::RunFrame() { return FrameLoop::RunFrame(*this, Clock()); }

std::uint64_t Runtime::StateHash() const {
  StateHasher hasher;
  hasher.Add(static_cast<double>(Clock().frameCount));
  hasher.Add(Clock().gameTime);
  auto addScene = [&](Scene& scene) {
    hasher.Add(scene.Name());
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
      scene.Root(i).VisitTree([&](GameObject& o) {
        hasher.Add(o.Name());
        hasher.Add(o.ActiveSelf() ? 1 : 0);
        const glm::vec3 p = o.GetTransform().Position();
        const glm::quat r = o.GetTransform().Rotation();
        for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) hasher.Add(v);
        if (const auto* body = o.GetComponent<Rigidbody2D>()) {
          const glm::vec2 v = body->Velocity();
          hasher.Add(v.x);
          hasher.Add(v.y);
        }
      });
  };
  for (Scene* scene : scenes_.LoadedScenes()) addScene(*scene);
  addScene(scenes_.SurvivingScene());
  return hasher.Value();
}

}  // namespace engine
