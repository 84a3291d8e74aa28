// The gamepad and touch providers as the shipped input controller template
// builds them: their aim rules, the auto-aim choice at its tick, the
// on-screen buttons, and what they do before a level has a character.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/character_test_support.h"
#include "characters/weapon_entity.h"
#include "characters/weapon_item.h"
#include "control/game_pad_input.h"
#include "control/input_controller.h"
#include "control/stick.h"
#include "control/touch_screen_input.h"
#include "core/player_profile.h"
#include "menus/custom_button.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace {

using game::InputType;

// Something damageable that is no character, with a picture to be seen by.
class Prop : public engine::Behaviour, public game::IDamageable {
 public:
  // Set by MakeProp after the component is added; until then GetRenderer returns whatever the
  // empty reference yields.
  engine::Ref<engine::SpriteRenderer> picture;
  engine::Renderer* GetRenderer() const override { return picture.Get(); }
  engine::Transform& GetTransform() const override { return Behaviour::GetTransform(); }
  glm::vec2 Position() const override { return glm::vec2(GetTransform().Position()); }
  float Health() const override { return 1.0f; }
  void AddInDamageableObjects() override {
    // MakeProp calls this by hand, last of all, so a prop enters the list with its position and
    // picture already set.
    game::BattleEntity::Instance()->DamageableObjects().emplace_back(this, this);
  }
  void SetDamage(float) override {}
};

// Builds a camera, an event system and the controller from its template. Tests add the world
// themselves, because one of them needs a level without a character.
class AutoAimInputTest : public test::GameContentTest {
 protected:
  AutoAimInputTest() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    camera_ = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera_->orthographicSize = 15.0f;  // wide enough to see 20 units to either side
    camera_->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    controller_ = engine::Instantiate(*runtime_->GetResources().LoadTemplate("templates/input_controller.json"))
                      .GetComponent<game::InputController>();
    // The casts are unchecked, so the template has to hold exactly these provider types in the two
    // slots.
    pad_ = static_cast<game::GamePadInput*>(controller_->GamePadInput.Get());
    touch_ = static_cast<game::TouchScreenInput*>(controller_->TouchScreenInput.Get());
  }

  // The player's character at the origin, facing right, in a fresh registry.
  game::Character& Player() {
    // The new registry comes before the hero and before any prop or enemy. MakeProp registers with
    // the current instance, so a prop made before this call would be left behind in the old one.
    game::BattleEntity::StartNew();
    Ground(0.0f, 0.0f, 60.0f);
    game::Character& hero = Hero();
    controller_->SelectCharacter(&hero);
    // The tests use the hero's position as the base of the expected aim, so the fall has to be
    // over first.
    Step(30);  // landed
    return hero;
  }
  Prop& MakeProp(glm::vec2 at) {
    auto& object = engine::GameObject::Create("Prop");
    object.GetTransform().SetPosition({at.x, at.y, 0.0f});
    auto& prop = object.AddComponent<Prop>();
    prop.picture = &object.AddComponent<engine::SpriteRenderer>();
    prop.picture->SetSize({1.0f, 1.0f});
    prop.AddInDamageableObjects();
    return prop;
  }
  game::Character& Enemy(glm::vec2 at) {
    const auto* description =
        runtime_->GetResources().Load<game::GameBalance::CharacterDescription>("SoldierDescription");
    return *game::Character::CreateCharacter({at.x, at.y, 0.0f}, description);
  }
  // One frame plus one tick of the routine, and a frame for the aim to follow.
  void Tick() { Step(32); }
  // h and v are the left stick, a and b the right one. The values stay set until the next call;
  // the single frame lets the active provider read them.
  void Axes(float h, float v, float a, float b) {
    engine::Input& input = runtime_->GetInput();
    input.SetAxisValue("Horizontal", h);
    input.SetAxisValue("Vertical", v);
    input.SetAxisValue("SecondHorizontal", a);
    input.SetAxisValue("SecondVertical", b);
    Step();
  }
  static bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-4f; }
  // Height added to the aim per unit of distance. The tests multiply it by the distance aimed at,
  // for example 4 * k for a target 4 units away.
  static float Lift(const game::Character& c) { return c.SelectedWeapon()->Weapon()->OffsetAimByY(); }

  engine::Camera* camera_ = nullptr;
  game::InputController* controller_ = nullptr;
  game::GamePadInput* pad_ = nullptr;
  game::TouchScreenInput* touch_ = nullptr;
};

// Walks through the aim sources from weakest to strongest: facing direction, left stick, auto-aim
// target, right stick. Each step changes one input, so the order of the blocks matters.
TEST_F(AutoAimInputTest, TheGamepadAimsByTheRightStickTheTargetOrStraightAhead) {
  controller_->SetController(InputType::GamePad);
  game::Character& hero = Player();
  const float d = controller_->DistanceToAim(), k = Lift(hero);
  const glm::vec2 c = hero.Position();

  Axes(0, 0, 0, 0);
  EXPECT_TRUE(Near(pad_->AimPos(), c + glm::vec2(d * static_cast<float>(hero.DirectionByX()), d * k)))
      << "sticks at rest, no target";
  // A horizontal value of 0 counts as left once the stick is off centre, hence -d although the
  // hero faces right.
  Axes(0, 1, 0, 0);
  EXPECT_TRUE(Near(pad_->AimPos(), c + glm::vec2(-d, d * k))) << "left stick only pushed up looks left";
  EXPECT_EQ(pad_->MoveAxis(), glm::vec2(0, 1));

  Prop& prop = MakeProp({4, 0});
  // Centres the stick again, so that the aim can come from the target.
  Axes(0, 0, 0, 0);
  Tick();
  ASSERT_EQ(pad_->TargetObject(), &prop.GetTransform());
  EXPECT_TRUE(Near(pad_->AimPos(), glm::vec2(4, 4 * k))) << "at the target, lifted by its distance";
  // The lift uses the horizontal share of the stick, 0.5 * d, and not the stick's length, which
  // would be about 0.71 * d.
  Axes(0, 0, 0.5f, -0.5f);
  EXPECT_TRUE(Near(pad_->AimPos(), c + glm::vec2(0.5f * d, -0.5f * d + 0.5f * d * k))) << "the right stick wins";

  // Paused: neither the axis nor the aim follow the sticks.
  engine::Time::SetTimeScale(0.0f);
  // Both sticks now differ from the previous call, so a provider that still read them would change
  // the move axis from 0 to 1 and move the aim.
  Axes(1, 0, 0, 1);
  EXPECT_EQ(pad_->MoveAxis(), glm::vec2(0, 0));
  EXPECT_TRUE(Near(pad_->AimPos(), c + glm::vec2(0.5f * d, -0.5f * d + 0.5f * d * k)));
}

// The smallest weighted squared distance wins. The enemy at 8 units scores 64 * 0.7 = 44.8, the
// prop at 7.5 units scores 56.25, so the character is chosen although it is farther away.
TEST_F(AutoAimInputTest, TheAutoAimChoosesByWeightedDistanceHeightAndVisibility) {
  controller_->SetController(InputType::GamePad);
  game::Character& hero = Player();
  game::Character& enemy = Enemy({8, 0});
  MakeProp({-7.5f, 0});
  // Its squared distance is 0.25 + 36 = 36.25, less than the enemy's 44.8, so it loses by the
  // height rule and not by distance.
  MakeProp({0.5f, 6});  // close, but above the height band
  Tick();
  EXPECT_EQ(pad_->TargetObject(), &enemy.GetTransform()) << "64 * 0.7 beats 56.25";
  // The player's own character must stay out of the list, or it would be the nearest candidate at
  // distance 0.
  const auto& list = game::BattleEntity::Instance()->DamageableObjects();
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.Get() == &hero; }));

  // The enemy leaves the screen: the target is gone at the next tick.
  camera_->GetTransform().SetPosition({-60.0f, 0.0f, -10.0f});
  // The camera is now more than 50 units from every candidate, yet one frame changes nothing,
  // because visibility is checked when the routine ticks.
  Step();
  EXPECT_EQ(pad_->TargetObject(), &enemy.GetTransform()) << "kept until the tick";
  Tick();
  EXPECT_EQ(pad_->TargetObject(), nullptr);
}

TEST_F(AutoAimInputTest, EqualWeightsKeepListOrderAndReselectionKeepsTheTargetUntilTheFirstTick) {
  controller_->SetController(InputType::GamePad);
  Player();
  Prop& first = MakeProp({3, 0});
  // Same squared distance as the first prop, 9 each. The earlier entry wins, so a later one has to
  // be strictly better to replace it.
  MakeProp({-3, 0});
  Tick();
  EXPECT_EQ(pad_->TargetObject(), &first.GetTransform());
  // At 9.5 units the first prop scores 90.25 against 9 for the second, so the next choice must
  // drop it.
  first.GetGameObject().GetTransform().SetPosition({9.5f, 0.0f, 0.0f});
  // Selecting the provider that is already active must neither clear the target nor choose a new
  // one at once.
  controller_->SetController(InputType::GamePad);
  Step(20);
  EXPECT_EQ(pad_->TargetObject(), &first.GetTransform()) << "not yet ticked";
  Tick();
  EXPECT_NE(pad_->TargetObject(), &first.GetTransform());
}

TEST_F(AutoAimInputTest, TouchReachesFifteenUnitsThePadDoesNot) {
  Player();
  // The camera sees this far, so the gamepad's empty result comes from its shorter reach and not
  // from visibility. The same prop then serves both providers.
  Prop& far = MakeProp({15, 0});
  controller_->SetController(InputType::GamePad);
  Tick();
  EXPECT_EQ(pad_->TargetObject(), nullptr);
  controller_->SetController(InputType::TouchScreen);
  Tick();
  EXPECT_EQ(touch_->TargetObject(), &far.GetTransform());
}

TEST_F(AutoAimInputTest, TheOnScreenButtonsDriveTheTouchProviderAndShowOnlyWithIt) {
  // Starts away from touch, so that the buttons are hidden before the first touch.
  controller_->SetController(InputType::KeyboardAndMouse);
  game::Character& hero = Player();
  engine::GameObject* holder = touch_->ButtonsHolder.Get();
  EXPECT_FALSE(holder->ActiveSelf());

  // Converts a button's centre from the 1920-wide canvas to the 1280-wide screen, a factor of 2/3:
  // canvas x 960 becomes screen x 640.
  auto screenOf = [](const game::CustomButton& button) {
    return button.Rect()->CanvasRect().Center() * (1280.0f / 1920.0f);
  };
  engine::Input& input = runtime_->GetInput();
  // A first touch anywhere switches to touch and shows the buttons.
  input.TouchDown(1, {640, 400});
  Step();
  EXPECT_EQ(controller_->GetInputType(), InputType::TouchScreen);
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_EQ(game::PlayerProfile::GetInputType(), InputType::TouchScreen);
  // Lifts the first finger before the buttons are tried, so that the later touches act alone.
  input.TouchUp(1, {640, 400});
  Step(2);

  // Both move buttons, then fire while running.
  input.TouchDown(2, screenOf(*touch_->MoveToLeftButton));
  input.TouchDown(3, screenOf(*touch_->MoveToRightButton));
  Step();
  // With both buttons held, left wins; the axes do not cancel out to 0.
  EXPECT_EQ(touch_->MoveAxis(), glm::vec2(-1, 0));
  input.TouchUp(2, screenOf(*touch_->MoveToLeftButton));
  Step();
  EXPECT_EQ(touch_->MoveAxis(), glm::vec2(1, 0));
  const float d = controller_->DistanceToAim();
  EXPECT_TRUE(Near(touch_->AimPos(), hero.Position() + glm::vec2(d, d * Lift(hero))));

  int held = 0;
  // Finger 3 still holds the right button, so this also checks that two buttons work at once.
  input.TouchDown(4, screenOf(*touch_->FireButton));
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    // Adds 1 for each frame that reports the shot, so 5 means that firing lasts as long as the
    // button is held.
    held += touch_->ShotPressed();
  }
  EXPECT_EQ(touch_->MoveAxis(), glm::vec2(1, 0)) << "still running";
  EXPECT_EQ(held, 5);

  // The keyboard's selection key hides them again.
  input.PressKey(engine::KeyCode::Space);
  Step();
  EXPECT_EQ(controller_->GetInputType(), InputType::KeyboardAndMouse);
  EXPECT_FALSE(holder->ActiveSelf());
}

// Player() is deliberately not called, so no character is selected. The sticks are pushed and the
// routine gets its tick, yet the aim stays at the origin and no error is logged.
TEST_F(AutoAimInputTest, BeforeALevelHasACharacterNeitherProviderDoesAnything) {
  engine::LogCapture log;
  for (InputType type : {InputType::GamePad, InputType::TouchScreen}) {
    controller_->SetController(type);
    Axes(1, 0, 1, 0);
    Tick();
    EXPECT_EQ(controller_->CurrentController()->AimPos(), glm::vec2(0, 0));
  }
  EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::ElementsAre());
}

// The drag is (300, 50) from the press point. The expected 0.25 for 50 means a step of 200, so x
// is 1.5 cut to 1 while y is untouched. Limiting the length instead would shrink y as well.
TEST(StickTest, TheKnobStopsAtTheSquareOfItsStep) {
  game::Stick stick;
  engine::PointerEvent event;
  event.screenPosition = {500, 400};
  stick.OnPointerDown(event);
  event.screenPosition = {800, 450};
  stick.OnDrag(event);
  EXPECT_EQ(stick.StickAxis(), glm::vec2(1, 0.25f));
  // The press point stays where the finger went down during the drag, and is cleared on release
  // together with the axis.
  EXPECT_EQ(stick.PressedPos(), glm::vec2(500, 400));
  stick.OnPointerUp(event);
  EXPECT_EQ(stick.StickAxis(), glm::vec2(0, 0));
  EXPECT_EQ(stick.PressedPos(), glm::vec2(0, 0));
}

}  // namespace
