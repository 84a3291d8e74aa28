#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/sound_controller.h"
#include "characters/character.h"
#include "characters/character_description.h"
#include "characters/character_test_support.h"
#include "characters/loot.h"
#include "characters/weapon_entity.h"
#include "characters/weapon_item.h"
#include "control/aim.h"
#include "control/input_controller.h"
#include "flow/game_panel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/objects/world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scenes/load_context.h"
#include "platform/scenes/template.h"

namespace test {

// A level as the weapons meet it: sound, HUD, effect and projectile pools, an
// input controller whose active provider is the fake one (so the hero counts as
// the user's), and a reticle. Weapons are the shipped ones, or a shipped one
// with some values changed.
class WeaponTest : public GameContentTest {
 protected:
  WeaponTest() {
    for (const char* path : {"templates/sound_controller.json", "templates/hud.json", "templates/world_effects.json",
                             "templates/world_logic.json"})
      engine::Instantiate(*runtime_->GetResources().LoadTemplate(path));
    input_ = &engine::GameObject::Create("Input").AddComponent<FakeInput>();
    // The shipped controller and reticle, with the fake provider as its keyboard.
    engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/input_controller.json"));
    game::InputController& controller = *game::InputController::Instance();
    controller.KeyBoardAndMouseInput = input_;
    controller.SetController(game::InputType::KeyboardAndMouse);
    aim_ = controller.Aim();
  }

  static nlohmann::json Shipped(const std::string& name) {
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) / "assets/resources" / (name + ".json"));
    return nlohmann::json::parse(file);
  }
  template <class T>
  const T& Inline(const nlohmann::json& value) {
    engine::LoadContext context("test", &runtime_->GetProject(), &runtime_->GetResources());
    return dynamic_cast<const T&>(runtime_->GetResources().ReadInline(value, context, typeid(T)));
  }
  const game::GameBalance::WeaponItem* Item(const std::string& name) {
    return runtime_->GetResources().Load<game::GameBalance::WeaponItem>(name);
  }
  // A shipped weapon with `changes` applied.
  static nlohmann::json Weapon(const std::string& base, const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json weapon = Shipped(base);
    weapon.update(changes);
    return weapon;
  }

  // The user's hero standing on a wide ground, aiming up and to the right,
  // with `weapon` (a weapon item's JSON, or the path of a shipped one) in its hands. `inAir` keeps it
  // floating without gravity instead.
  // The hero made before goes away: only one listens to the fake provider.
  game::Character& ArmedHero(const nlohmann::json& weapon, bool inAir = false, glm::vec3 at = {0.0f, 0.02f, 0.0f}) {
    if (game::Character* previous = hero_.Get()) {
      engine::Destroy(previous->GetGameObject());
      Step();
    }
    nlohmann::json description = Shipped("Hero1Description");
    description["startedWeapon"] = weapon;
    if (!inAir) Ground(at.x, at.y - 0.02f, 40.0f);
    game::Character* hero =
        game::Character::CreateCharacter(at, &Inline<game::GameBalance::CharacterDescription>(description));
    EXPECT_NE(hero, nullptr);
    if (inAir) hero->RB()->SetGravityScale(0.0f);
    game::InputController::Instance()->SelectCharacter(hero);
    input_->aimPos = glm::vec2(at) + glm::vec2(5.0f, 3.0f);
    Step(10);
    EXPECT_EQ(hero->InAir(), inAir);
    hero_ = hero;
    return *hero;
  }

  // A weapon lying at `at`, made as a scene would place the loot template.
  game::Loot* MakeLoot(const std::string& weapon, int total, int inMagazine, glm::vec3 at) {
    const auto& source = Inline<engine::Template>({{"template", "templates/loot.json"},
                                                   {"components",
                                                    {{{"type", "Loot"},
                                                      {"weapon", "resources/" + weapon + ".json"},
                                                      {"cartridgesTotal", total},
                                                      {"cartridgesInMagazine", inMagazine}}}}});
    engine::GameObject& object = engine::Instantiate(source);
    object.GetTransform().SetPosition(at);
    return object.GetComponent<game::Loot>();
  }

  // The action held for one frame.
  void Press(bool FakeInput::*action) {
    input_->*action = true;
    Step();
    input_->*action = false;
  }
  void Fire() { Press(&FakeInput::shot); }
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 2); }

  int Plays(const std::string& clip) const {
    const auto& counts = runtime_->GetAudio().PlayCounts();
    auto it = counts.find(clip);
    return it == counts.end() ? 0 : it->second;
  }
  // Whether a source of the sound pool is still playing `clip`.
  bool IsPlaying(const std::string& clip) const {
    for (const auto& entry : game::SoundController::Instance()->SoundsSource)
      if (entry.Source && entry.Source->IsPlaying() && entry.Source->Clip() && entry.Source->Clip()->Name() == clip)
        return true;
    return false;
  }
  game::GamePanel& Hud() const { return *game::GamePanel::Instance(); }

  game::Aim* aim_ = nullptr;
  engine::Ref<game::Character> hero_;
};

}  // namespace test
