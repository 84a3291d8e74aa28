// The level spawner: the battle registry it opens, the chosen player
// character, the enemies at the active markers of each group, and the camera
// borders from two corner points.
#include "flow/spawn_controller.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "characters/battle_entity.h"
#include "characters/character.h"
#include "characters/character_test_support.h"
#include "control/ai_controller.h"
#include "control/input_controller.h"
#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/objects/world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/runtime.h"
#include "world/camera_controller.h"

namespace {

using game::BattleEntity;
using game::Character;
using game::SpawnController;
using Description = game::GameBalance::CharacterDescription;

// Builds small levels by hand: an input controller made in the constructor, markers as spawn
// points, and a spawner that is filled in before it becomes active. Creating the spawner opens the
// battle registry, and the first Step() after that creates the characters, so most tests read
// Battle only after one step.
class SpawnControllerTest : public test::GameContentTest {
 protected:
  SpawnControllerTest() {
    engine::GameObject& object = engine::GameObject::Create("InputController");
    // The object stays inactive until its input source is assigned, so that the controller does
    // not come to life without one.
    object.SetActive(false);
    auto& controller = object.AddComponent<game::InputController>();
    controller.KeyBoardAndMouseInput = &engine::GameObject::Create("Keyboard").AddComponent<test::FakeInput>();
    object.SetActive(true);
  }

  // Loading the same name again within a run gives the same pointer, which is why tests can
  // compare it with a character's Description().
  const Description* Load(const char* name) { return runtime_->GetResources().Load<Description>(name); }
  // Numbers start at 1, so Hero(3) loads Hero3Description and is entry 2 of PlayerCharacter.
  const Description* Hero(int number) { return Load(("Hero" + std::to_string(number) + "Description").c_str()); }

  // The position is a world position even under a parent: a marker set to (2, 0) below one at (1,
  // 0) is expected to spawn at (2, 0), not (3, 0).
  engine::Transform& Marker(const char* name, glm::vec3 at, engine::Transform* parent = nullptr, bool active = true) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.GetTransform().SetPosition(at);
    object.SetActive(active);
    return object.GetTransform();
  }

  // A spawner as a level scene holds it, with the three playable characters
  // and a spawn point; `setUp` adds the rest before it is created.
  SpawnController& MakeSpawner(const std::function<void(SpawnController&)>& setUp = {}) {
    engine::GameObject& object = engine::GameObject::Create("Spawner");
    // Being active is what creates the spawner, and it opens its registry right then, so every
    // field has to be set while the object is still inactive.
    object.SetActive(false);
    auto& spawner = object.AddComponent<SpawnController>();
    spawner.PlayerSpawn = &Marker("PlayerSpawn", {-3.0f, 1.0f, 0.0f});
    spawner.PlayerCharacter = {Hero(1), Hero(2), Hero(3)};
    // Runs after the defaults, so a test can replace them as well as add to them, for example by
    // emptying PlayerCharacter.
    if (setUp) setUp(spawner);
    object.SetActive(true);
    return spawner;
  }

  // The folder is stored by address and has to outlive the spawner's first frame; markers belong
  // to the world, so they do.
  SpawnController::SpawnNPCPreset Group(const char* description, engine::Transform& folder) {
    SpawnController::SpawnNPCPreset preset;
    preset.Character = Load(description);
    preset.FolderWithSpawnPoints = &folder;
    return preset;
  }

  // Dereferences each reference, so every character in the list must still be alive. The depth is
  // dropped, as positions are compared in the plane.
  static std::vector<glm::vec2> Positions(const std::vector<engine::Ref<Character>>& characters) {
    std::vector<glm::vec2> positions;
    for (const auto& character : characters) positions.push_back(character->Position());
    return positions;
  }
};

TEST_F(SpawnControllerTest, TheRegistryOpensOnCreationAndThePlayerIsTheInputControllersBeforeTheFirstFrame) {
  BattleEntity& previous = BattleEntity::StartNew();
  // Marks the old registry as over, so that the check below fails if the spawner takes it up again
  // instead of opening its own.
  previous.IsGameOver = true;
  SpawnController& spawner = MakeSpawner();
  ASSERT_NE(spawner.Battle, nullptr);
  EXPECT_EQ(spawner.Battle, BattleEntity::Instance());
  EXPECT_FALSE(spawner.Battle->IsGameOver);
  // The registry exists at once, but the player is created in the first frame.
  EXPECT_EQ(spawner.Battle->ControlledCharacter(), nullptr);

  Step();
  Character* player = spawner.Battle->ControlledCharacter();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(game::InputController::Instance()->SelectedCharacter(), player);
  EXPECT_TRUE(player->IsUserControlled());
  EXPECT_EQ(player->GetGameObject().GetComponent<game::AIController>(), nullptr);
  EXPECT_EQ(player->Position(), glm::vec2(-3.0f, 1.0f));
  Step();  // the character signs itself in before its own first frame
  EXPECT_EQ(spawner.Battle->DamageableObjects().size(), 1u);
}

TEST_F(SpawnControllerTest, EachGroupFillsItsActiveMarkersAtAnyDepthInOrder) {
  engine::Transform& guards = Marker("Guards", {0, 0, 0});
  engine::Transform& first = Marker("First", {1, 0, 0}, &guards);
  Marker("Nested", {2, 0, 0}, &first);
  engine::Transform& off = Marker("Off", {3, 0, 0}, &guards, false);
  Marker("BelowOff", {4, 0, 0}, &off);
  Marker("Last", {5, 0, 0}, &guards);
  engine::Transform& empty = Marker("Empty", {0, 5, 0});
  Marker("OnlyOff", {6, 5, 0}, &empty, false);
  engine::Transform& patrol = Marker("Patrol", {0, 9, 0});
  Marker("Single", {7, 9, 0}, &patrol);

  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.SpawnNPC = {Group("SoldierDescription", guards), Group("SoldierDescription", empty),
                  Group("Hero3Description", patrol)};
  });
  Step();
  const auto& enemies = spawner.Battle->EnemiesCharacters();
  // Guards gives First (1, 0), then its child Nested (2, 0), then Last (5, 0). Off is inactive,
  // which also rules out BelowOff although that marker is active itself. Empty has no active
  // marker and adds nothing, not even at its own position, and Patrol follows with (7, 9).
  EXPECT_EQ(Positions(enemies), (std::vector<glm::vec2>{{1, 0}, {2, 0}, {5, 0}, {7, 9}}));
  ASSERT_EQ(enemies.size(), 4u);
  EXPECT_EQ(enemies[0]->Description(), Load("SoldierDescription"));
  EXPECT_EQ(enemies[3]->Description(), Hero(3));
  for (const auto& enemy : enemies) {
    EXPECT_NE(enemy->GetGameObject().GetComponent<game::AIController>(), nullptr);
    EXPECT_FALSE(enemy->IsUserControlled());
  }
  // Four enemies and the player; counting in the world also catches a character that was created
  // but never entered in the registry.
  EXPECT_EQ(engine::Runtime::Current().GetWorld().FindObjectsOfType<Character>().size(), 5u);
}

TEST_F(SpawnControllerTest, WithoutEnemiesOnlyThePlayerIsCreated) {
  engine::Transform& guards = Marker("Guards", {0, 0, 0});
  Marker("Guard", {1, 0, 0}, &guards);
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.SpawnNPC = {Group("SoldierDescription", guards)};
    // The group above has a usable marker, so the missing enemies are due to this flag alone.
    s.createEnemy = false;
  });
  Step();
  EXPECT_NE(spawner.Battle->ControlledCharacter(), nullptr);
  EXPECT_TRUE(spawner.Battle->EnemiesCharacters().empty());
  EXPECT_EQ(engine::Runtime::Current().GetWorld().FindObjectsOfType<Character>().size(), 1u);
}

TEST_F(SpawnControllerTest, TheStoredNumberChoosesTheCharacterAndAnUnusableOneTheFirst) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    // The stored number counts from 1 and this index from 0: a stored 3 gives 2 and the third
    // hero, while 4 gives 3, past the list of three, and falls back to the first. With nothing
    // stored the index is -1, which falls back in the same way.
    int characterNo;
    int hero;
  };
  const Case cases[] = {
      // Before any other case writes the key.
      {"nothing stored yet", std::nullopt, -1, 1},
      {"first", 1, 0, 1},
      {"third", 3, 2, 3},
      {"past the list", 4, 3, 1},
      {"negative", -2, -3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // Written before the spawner is made, because characterNo is already settled when MakeSpawner
    // returns.
    if (c.stored) runtime_->GetStore().SetInt("CharacterNo", *c.stored);
    SpawnController& spawner = MakeSpawner();
    EXPECT_EQ(spawner.characterNo, c.characterNo);
    Step();
    ASSERT_NE(spawner.Battle->ControlledCharacter(), nullptr);
    EXPECT_EQ(spawner.Battle->ControlledCharacter()->Description(), Hero(c.hero));
    // An unusable number is not an error: the fallback to the first hero happens without an error
    // message.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
    engine::Destroy(spawner.Battle->ControlledCharacter()->GetGameObject());
    engine::Destroy(spawner.GetGameObject());
    // The cases share one world, so the old player and spawner have to be gone before the next
    // pair is made.
    Step();
  }
}

TEST_F(SpawnControllerTest, WithoutAPlayableCharacterNoEnemyIsCreated) {
  engine::Transform& guards = Marker("Guards", {0, 0, 0});
  Marker("Guard", {1, 0, 0}, &guards);
  engine::LogCapture log;
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.PlayerCharacter.clear();
    s.SpawnNPC = {Group("SoldierDescription", guards)};
  });
  Step();
  // The registry is opened even so; it just stays empty. The group has an active marker, so its
  // enemy is missing because there is no player.
  EXPECT_EQ(spawner.Battle->ControlledCharacter(), nullptr);
  EXPECT_TRUE(spawner.Battle->EnemiesCharacters().empty());
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(SpawnControllerTest, OfTwoSpawnersInALevelOnlyTheLastCreatedOneSpawns) {
  engine::LogCapture log;
  MakeSpawner();
  SpawnController& last = MakeSpawner();
  // Both spawners are created before this frame, so by the time the first one would spawn, the
  // registry of the second has already replaced its own.
  Step();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            std::vector<std::string>{
                "Another SpawnController opened a newer battle registry; this one creates no characters"});
  EXPECT_NE(last.Battle->ControlledCharacter(), nullptr);
  EXPECT_EQ(engine::Runtime::Current().GetWorld().FindObjectsOfType<Character>().size(), 1u);
}

// Adds a camera whose position can be read as a border: it jumps to its target in one frame, and a
// target far outside makes it stop at the limit.
class SpawnControllerCameraTest : public SpawnControllerTest {
 protected:
  // A camera that lands on its target each frame, bounded by x -1..1, y -1..1.
  game::CameraController& MakeCamera() {
    engine::GameObject& object = engine::GameObject::Create("Camera");
    object.SetActive(false);
    auto& camera = object.AddComponent<game::CameraController>();
    // Speed times the length of a step is then 1, the whole distance to the target. With a step of
    // 0.02 s, for instance, the speed would be 50.
    camera.CameraSpeed = 1.0f / engine::Time::FixedDeltaTime();
    camera.MostLeftX = camera.MostDownY = -1.0f;
    camera.MostRightX = camera.MostUpY = 1.0f;
    object.SetActive(true);
    return camera;
  }
  // Where the camera stops when its target is far away in `direction`.
  glm::vec2 StopTowards(game::CameraController& camera, glm::vec2 direction) {
    // The target lies 1000 units out on each axis, far beyond any border used here, so the
    // position reached is the border itself. It also replaces the player as the camera's target.
    camera.SetTargetPoint(&Marker("Target", glm::vec3(direction * 1000.0f, 0.0f)));
    Step();
    return glm::vec2(camera.GetTransform().Position());
  }
};

TEST_F(SpawnControllerCameraTest, TheBordersAreTheRectangleOfTheTwoPointsInAnyCornerOrder) {
  struct Case {
    const char* name;
    std::optional<glm::vec2> a;
    std::optional<glm::vec2> b;
    glm::vec2 lowerLeft;
    glm::vec2 upperRight;
  };
  const Case cases[] = {
      {"lower left, upper right", glm::vec2{-10, -2}, glm::vec2{30, 12}, {-10, -2}, {30, 12}},
      {"upper right, lower left", glm::vec2{30, 12}, glm::vec2{-10, -2}, {-10, -2}, {30, 12}},
      {"upper left, lower right", glm::vec2{-10, 12}, glm::vec2{30, -2}, {-10, -2}, {30, 12}},
      {"lower right, upper left", glm::vec2{30, -2}, glm::vec2{-10, 12}, {-10, -2}, {30, 12}},
      {"one point missing keeps the camera's own", glm::vec2{-10, -2}, std::nullopt, {-1, -1}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::CameraController& camera = MakeCamera();
    SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
      if (c.a) s.CameraBorderPointA = &Marker("A", glm::vec3(*c.a, 0.0f));
      if (c.b) s.CameraBorderPointB = &Marker("B", glm::vec3(*c.b, 0.0f));
    });
    // The spawner sets the borders in its first frame, so this step has to come before the camera
    // is sent to the corners.
    Step();
    // With borders -10..30 and -2..12, the target (-1000, -1000) stops the camera at (-10, -2),
    // and (1000, 1000) stops it at (30, 12). When one point is missing, the camera's own -1..1
    // still holds.
    EXPECT_EQ(StopTowards(camera, {-1, -1}), c.lowerLeft);
    EXPECT_EQ(StopTowards(camera, {1, 1}), c.upperRight);
    // The camera goes as well, because the next case makes a new one with untouched borders.
    engine::Destroy(camera.GetGameObject());
    engine::Destroy(spawner.Battle->ControlledCharacter()->GetGameObject());
    engine::Destroy(spawner.GetGameObject());
    Step();
  }
}

TEST_F(SpawnControllerCameraTest, TheLevelsFirstFrameShowsThePlayerInsideTheBorders) {
  game::CameraController& camera = MakeCamera();
  camera.CameraSpeed = 1.0f;  // a slow follow would take seconds to get there
  // Starts far outside the borders, so one frame at this speed could not bring it to the player by
  // following.
  camera.GetTransform().SetPosition({50.0f, 50.0f, -10.0f});
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.CameraBorderPointA = &Marker("A", {-2.0f, 3.0f, 0.0f});
    s.CameraBorderPointB = &Marker("B", {30.0f, 12.0f, 0.0f});
  });
  Step();
  const engine::Transform* target = camera.TargetPoint.Get();
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(target, spawner.Battle->ControlledCharacter()->CameraTargetPoint.Get());
  const glm::vec3 at = camera.GetTransform().Position();
  // The player spawns at (-3, 1), left of and below the corner (-2, 3). The camera is therefore
  // expected at the target held within the borders, not at the target itself; the right border at
  // 30 is too far away to matter.
  EXPECT_NEAR(at.x, std::max(target->Position().x, -2.0f), 0.05f);
  EXPECT_NEAR(at.y, std::clamp(target->Position().y, 3.0f, 12.0f), 0.05f);
}

TEST_F(SpawnControllerTest, WithoutACameraTheBorderPointsAreIgnored) {
  engine::LogCapture log;
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.CameraBorderPointA = &Marker("A", {-10, -2, 0});
    s.CameraBorderPointB = &Marker("B", {30, 12, 0});
  });
  Step();
  EXPECT_NE(spawner.Battle->ControlledCharacter(), nullptr);
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
}

}  // namespace

namespace {

TEST_F(SpawnControllerTest, ACharacterFallenFarBelowTheCamerasLowestBorderDiesAsInAKillZone) {
  engine::Transform& enemies = Marker("Enemies", {});
  Marker("Guard", {4.0f, 1.0f, 0.0f}, &enemies);
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.CameraBorderPointA = &Marker("BorderA", {-4.0f, 6.0f, 0.0f});
    // The lower of the two points counts, so the lowest border is 2.5 and not the 6 of point A.
    s.CameraBorderPointB = &Marker("BorderB", {40.0f, 2.5f, 0.0f});
    s.SpawnNPC = {Group("SoldierDescription", enemies)};
  });
  Step();
  Character* player = spawner.Battle->ControlledCharacter();
  Character* enemy = spawner.Battle->EnemiesCharacters().at(0).Get();
  // The line lies kFallMargin below the lowest border, so a character may leave the picture for a
  // while before it dies.
  const float deathLine = 2.5f - SpawnController::kFallMargin;
  // No ground anywhere: both fall; the player is put just above the line, the enemy below.
  player->GetTransform().SetPosition({0.0f, deathLine + 1.0f, 0.0f});
  // Only 0.1 below the line, so that the test would notice a line set slightly too low.
  enemy->GetTransform().SetPosition({4.0f, deathLine - 0.1f, 0.0f});
  // Kept short: the player has one unit left to fall and must still be above the line at the
  // checks below.
  Step(2);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_FALSE(player->IsDead());
  EXPECT_EQ(enemy->Health(), 0.0f);
  Step(60);
  EXPECT_TRUE(player->IsDead()) << "it fell on past the line";
}

TEST_F(SpawnControllerTest, ALineRaisedAboveAStillCharacterKillsIt) {
  SpawnController& spawner = MakeSpawner([&](SpawnController& s) {
    s.CameraBorderPointA = &Marker("BorderA", {-4.0f, 6.0f, 0.0f});
    s.CameraBorderPointB = &Marker("BorderB", {40.0f, 2.5f, 0.0f});
  });
  Step();
  Character* player = spawner.Battle->ControlledCharacter();
  // Held in place: it never moves again, so only the line can reach it.
  player->RB()->SetKinematic(true);
  // Turning kinematic does not by itself have to stop a body that is already moving, so the speed
  // is cleared too.
  player->RB()->SetVelocity({0.0f, 0.0f});
  Step(5);
  // Alive under the first line, so the death below is due to the raised one.
  ASSERT_FALSE(player->IsDead());
  // The new line is raised minus kFallMargin, which is the character's height plus 1: one unit
  // above it.
  const float raised = player->Position().y + SpawnController::kFallMargin + 1.0f;
  // Point A goes 4 higher than B, so B remains the lowest border. Moving the markers after the
  // spawn only works because the line follows them during play and is not fixed in the first
  // frame.
  spawner.CameraBorderPointA->SetPosition({-4.0f, raised + 4.0f, 0.0f});
  spawner.CameraBorderPointB->SetPosition({40.0f, raised, 0.0f});
  Step(2);
  EXPECT_TRUE(player->IsDead());
}

}  // namespace
