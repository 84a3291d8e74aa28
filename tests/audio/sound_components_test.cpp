/*
 * Drives the two components that play a sound, one from an animation event and one from a physics
 * contact, against a working sound controller. Each test walks a table of cases: it makes a
 * renderer, creates the component inactive, fills its fields and activates it, steps one frame so
 * that visibility is decided, empties the pool and then triggers the sound. The result is read
 * from the play counts or from the source that started. Objects of earlier cases stay in the
 * world, and play counts add up across cases, so a case compares with the state just before its
 * own trigger.
 */
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/collision_sound.h"
#include "audio/play_sound.h"
#include "audio/sound_test_support.h"
#include "core/player_profile.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_event_queue.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/type_registry.h"

namespace {

using game::AudioClipPreset;

// NoRenderer is kept apart from Hidden because both are silent when visibility is required, but a
// missing renderer also logs an error.
enum class Seen { NoRenderer, Visible, Hidden };

class SoundComponentsTest : public test::SoundControllerTest {
 protected:
  // The components play through the controller's static instance, so it has to exist before any of
  // them is triggered. Without the camera no renderer could count as seen.
  SoundComponentsTest() {
    MakeController();
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  }

  // A one-unit square in the camera's view or far outside it; visibility is
  // decided by the next frame's render step.
  engine::SpriteRenderer* Renderer(Seen seen) {
    if (seen == Seen::NoRenderer) return nullptr;
    auto& renderer = engine::GameObject::Create("Square").AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&sprite_);
    renderer.GetTransform().SetPosition({seen == Seen::Visible ? 0.0f : 100.0f, 0.0f, 0.0f});
    return &renderer;
  }

  // Added to an inactive object and then activated, as a scene load does.
  template <class T, class Setup>
  T& Create(Setup setup) {
    // The object is inactive while setup runs, so the component finds its fields filled when it
    // wakes. Activated first, it would report a missing renderer even in cases that have one.
    engine::GameObject& object = engine::GameObject::Create("Sounding");
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    setup(component);
    object.SetActive(true);
    return component;
  }

  // 100 x 100 opaque white pixels of four bytes. The renderers are given its address, so it must
  // live as long as frames are drawn.
  engine::Sprite sprite_{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)};
};

TEST_F(SoundComponentsTest, PlaySoundNowPlaysUnlessItsRendererMustBeSeenAndIsNot) {
  const engine::AudioClip* step = Clip("step");
  const struct Case {
    bool onlyWhenSeen;
    Seen seen;
    bool plays;
  } cases[] = {
      {false, Seen::NoRenderer, true}, {false, Seen::Hidden, true},     {true, Seen::Visible, true},
      {true, Seen::Hidden, false},     {true, Seen::NoRenderer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.onlyWhenSeen << " " << static_cast<int>(c.seen));
    engine::LogCapture log;
    engine::SpriteRenderer* renderer = Renderer(c.seen);
    auto& sound = Create<game::PlaySound>([&](game::PlaySound& s) {
      s.ClipPresset = AudioClipPreset{step, game::ClipPriority::Low};
      s.PlayIfRendererIsVisible = c.onlyWhenSeen;
      s.Renderer = renderer;
    });
    // A missing renderer is an error just when visibility is required. It is reported at
    // activation, before any sound is asked for.
    const bool missing = c.onlyWhenSeen && c.seen == Seen::NoRenderer;
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              missing ? std::vector<std::string>{"Renderer is null"} : std::vector<std::string>{});
    EXPECT_EQ(sound.PlayIsVisible(), c.onlyWhenSeen);
    // Visibility comes from a rendered frame, so this step has to precede the event. Emptying the
    // pool afterwards gives every case an idle source.
    Step();
    StopPool();
    const int before = Plays("step");
    // The result is 1 in the silent cases too: the event reaches the component, which then decides
    // not to play.
    EXPECT_EQ(engine::CallEventFunction(sound.GetGameObject(), "PlaySoundNow"), 1);  // as an animation event does
    EXPECT_EQ(Plays("step"), before + (c.plays ? 1 : 0));
  }
}

TEST_F(SoundComponentsTest, AContactOfAChosenLayerPlaysLouderForAHarderHit) {
  constexpr int kGround = 8, kPlayer = 9;
  const engine::AudioClip* hit = Clip("hit");
  const struct Case {
    const char* name;
    int otherLayer;
    bool onlyWhenSeen;
    Seen seen;
    float soundVolume;
    float expected;  // below 0: nothing plays
  } cases[] = {
      {"speed 4 doubles a quarter", kGround, false, Seen::NoRenderer, 1.0f, 0.5f},
      {"times the profile's volume", kGround, false, Seen::NoRenderer, 0.5f, 0.25f},
      {"seen", kGround, true, Seen::Visible, 1.0f, 0.5f},
      {"another layer", kPlayer, false, Seen::NoRenderer, 1.0f, -1.0f},
      {"not seen", kGround, true, Seen::Hidden, 1.0f, -1.0f},
      {"no renderer to be seen", kGround, true, Seen::NoRenderer, 1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The profile keeps its value from case to case, so each one sets it again and has the
    // controller take it over.
    game::PlayerProfile::SetSoundVolume(c.soundVolume);
    game::SoundController::Instance()->UpdateVolume();
    engine::SpriteRenderer* renderer = Renderer(c.seen);
    engine::LogCapture log;
    auto& sound = Create<game::CollisionSound>([&](game::CollisionSound& s) {
      s.OnColisionSound = AudioClipPreset{hit, game::ClipPriority::Low, 0.25f};
      s.PlayIfIsVisible = c.onlyWhenSeen;
      s.Renderer = renderer;
      // A bit mask of layers: 1 << 8 is 256 and holds layer 8, while layer 9 would need 512 and is
      // left out.
      s.PlaySoundIfCollidedLayers.value = 1u << kGround;
    });
    auto& own = sound.GetGameObject().AddComponent<engine::BoxCollider2D>();
    engine::GameObject& otherObject = engine::GameObject::Create("Other");
    otherObject.SetLayer(c.otherLayer);
    // Ten units away the two boxes do not touch, so physics reports no contact between them and
    // the event pushed below is the one that plays.
    otherObject.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    auto& other = otherObject.AddComponent<engine::BoxCollider2D>();
    Step();
    StopPool();

    // The other side comes in at speed 4 relative to the sound's object.
    auto& events = Runtime().GetPhysics().Events();
    // The relative velocity (2.4, -3.2) has length 4, as 5.76 + 10.24 = 16. At that speed the
    // preset's 0.25 becomes 0.5, and a profile volume of 0.5 brings it back to 0.25.
    events.Push(
        {engine::PhysicsEventQueue::Kind::ContactBegin, own.GetHandle(), other.GetHandle(), {}, {}, {2.4f, -3.2f}});
    // Delivers at once, without a frame, so the new sound is still at time 0, which StartedWith
    // looks for.
    events.Deliver();
    const int source = StartedWith(hit);
    if (c.expected < 0.0f) {
      EXPECT_EQ(source, -1);
    } else {
      ASSERT_GE(source, 0);
      EXPECT_NEAR(pool_[static_cast<std::size_t>(source)]->Volume(), c.expected, 1e-5);
    }
    const bool missing = c.onlyWhenSeen && c.seen == Seen::NoRenderer;
    EXPECT_EQ(log.Contains("Renderer is null"), missing);
  }
}

}  // namespace
