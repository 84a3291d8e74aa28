// Registration of the core settings assets.
#include "core/b.h"
#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

// The strings tie stored values to members, so renaming one here also means renaming it in the
// stored assets. The members themselves can be renamed freely.
void LayersSettings::DescribeFields(engine::Fields<LayersSettings>& f) {
  f.Add("groundLayer", &LayersSettings::groundLayer)
      .Add("bulletCollidedMask", &LayersSettings::bulletCollidedMask)
      .Add("dynamicPropLayer", &LayersSettings::dynamicPropLayer)
      .Add("alliesMask", &LayersSettings::alliesMask)
      .Add("enemyMask", &LayersSettings::enemyMask)
      .Add("lootMask", &LayersSettings::lootMask);
}

namespace GameBalance {
void AdvertSettings::DescribeFields(engine::Fields<AdvertSettings>& f) {
  f.Add("interstitialUnitId", &AdvertSettings::interstitialUnitId).Add("testDevices", &AdvertSettings::testDevices);
}

// Describes only the nested group; ResourceSettings adds the group as a whole under "templates"
// just below.
void ResourceSettings::TemplatesClass::DescribeFields(engine::Fields<TemplatesClass>& f) {
  f.Add("soundController", &TemplatesClass::soundController)
      .Add("inputController", &TemplatesClass::inputController)
      .Add("bulletTemplate", &TemplatesClass::bulletTemplate)
      .Add("rayBulletTemplate", &TemplatesClass::rayBulletTemplate)
      .Add("grenadeTemplate", &TemplatesClass::grenadeTemplate)
      .Add("explosionTemplate", &TemplatesClass::explosionTemplate)
      .Add("sparkTemplate", &TemplatesClass::sparkTemplate)
      .Add("raySparkTemplate", &TemplatesClass::raySparkTemplate)
      .Add("traceLine", &TemplatesClass::traceLine);
}

void ResourceSettings::DescribeFields(engine::Fields<ResourceSettings>& f) {
  f.Add("templates", &ResourceSettings::templates).Add("textureForEditor", &ResourceSettings::textureForEditor);
}
}  // namespace GameBalance

// Null has two possible causes here: the root settings did not load, or they loaded without this
// part. The other accessors that go through GameSettings() behave the same way, so their callers
// need a null check too.
const GameBalance::ResourceSettings* B::Resource() {
  const auto* settings = GameSettings();
  return settings ? settings->Resource() : nullptr;
}

const GameBalance::AdvertSettings* B::Advert() {
  const auto* settings = GameSettings();
  return settings ? settings->Advert() : nullptr;
}

const GameBalance::GameSettings* B::GameSettings() {
  // Kept by reference: the per-frame readers pay one handle check, and the
  // reference empties with the run whose resources held the asset.
  static engine::Ref<const GameBalance::GameSettings> root;
  // Loads only while the reference is empty. If a load yields nothing, the reference stays empty
  // and the next call tries again.
  if (!root) root = engine::Runtime::Current().GetResources().Load<GameBalance::GameSettings>("GameSettings");
  // A plain pointer that does not keep the asset alive for the caller; ask again instead of
  // holding it from one run to the next.
  return root.Get();
}

const GameBalance::LevelSettings* B::Levels() {
  const auto* settings = GameSettings();
  return settings ? settings->Levels() : nullptr;
}

const GameBalance::SoundSettings* B::Sound() {
  const auto* settings = GameSettings();
  return settings ? settings->Sound() : nullptr;
}

const LayersSettings* B::Layers() {
  const auto* settings = GameSettings();
  return settings ? settings->Layers() : nullptr;
}

// Takes a pointer to one of the LayersSettings getters, so a single function does the null check
// for every mask. Without layer settings the result is a default LayerMask, and the getter is not
// called.
engine::LayerMask B::Mask(engine::LayerMask (LayersSettings::*mask)() const) {
  const LayersSettings* layers = Layers();
  return layers ? (layers->*mask)() : engine::LayerMask{};
}

const GameBalance::MathSettings* B::Math() {
  const auto* settings = GameSettings();
  return settings ? settings->Math() : nullptr;
}

namespace {
// Initialised with the program's static objects, which is what makes the registrations run without
// anyone calling them. The && chain goes from left to right and stops at the first registration
// that returns false, leaving the types after it unregistered.
[[maybe_unused]] const bool registered = engine::RegisterAsset<LayersSettings>("LayersSettings") &&
                                         engine::RegisterAsset<GameBalance::GameSettings>("GameSettings") &&
                                         engine::RegisterAsset<GameBalance::ResourceSettings>("ResourceSettings") &&
                                         engine::RegisterAsset<GameBalance::AdvertSettings>("AdvertSettings");
}

}  // namespace game
