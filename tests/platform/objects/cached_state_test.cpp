// What the engine keeps instead of recomputing every frame (world placements,
// the active-in-hierarchy flag, the per-hook walks, the canvas list) must read
// exactly as if it were recomputed.
#include <memory>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/objects/frame_hooks.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "support/runtime_fixture.h"

namespace {

// The tests build objects in the runtime the fixture provides, read a value so that it may be
// cached, change something it depends on and read again. The expected side comes from local values
// alone, from change counts noted beforehand or from counters in small test components. Step runs
// whole frames, which is also when deferred destruction is carried out, so where a test calls it
// is part of what is checked.
class CachedStateTest : public test::RuntimeTest {};

// The world matrix composed from scratch through the parents.
glm::mat4 ComposedFromLocals(const engine::Transform& transform) {
  // Read from right to left, a point is scaled, then rotated, then moved. Another order would move
  // the point by a scaled or turned offset.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.LocalPosition()) *
                          glm::mat4_cast(transform.LocalRotation()) *
                          glm::scale(glm::mat4(1.0f), transform.LocalScale());
  // Only local getters and Parent() are used up to the root, so a stale world value cannot slip
  // into the expected result.
  const engine::Transform* parent = transform.Parent();
  return parent ? ComposedFromLocals(*parent) * local : local;
}

// The parent's rotation stands on the left, as quaternion products depend on order. Rotations are
// multiplied rather than taken from the matrix, where a mirroring scale would be mixed into the
// axes.
glm::quat RotationFromLocals(const engine::Transform& transform) {
  const engine::Transform* parent = transform.Parent();
  return parent ? RotationFromLocals(*parent) * transform.LocalRotation() : transform.LocalRotation();
}

// A plain product per axis that ignores rotation: a parent of (1, 3, 1) and a child of (2, 1, 1)
// give (2, 3, 1) even if the child is turned by 90 degrees.
glm::vec3 ScaleFromLocals(const engine::Transform& transform) {
  const engine::Transform* parent = transform.Parent();
  return parent ? ScaleFromLocals(*parent) * transform.LocalScale() : transform.LocalScale();
}

// glm indexes a matrix by column, so a failure names the case and the column that is off.
void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, const char* what) {
  for (int column = 0; column < 4; ++column)
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual[column], expected[column], 1e-4f))) << what << ", column " << column;
}

TEST_F(CachedStateTest, AWorldPlacementReadOnceFollowsEveryLaterChangeUpTheChain) {
  auto& root = engine::GameObject::Create("Root");
  auto& other = engine::GameObject::Create("Other");
  // With a place and scale of its own, this second root makes a move under it change the leaf's
  // world values.
  other.GetTransform().SetLocalPosition({-3, 4, 0});
  other.GetTransform().SetLocalScale({2, 2, 1});
  auto& middle = engine::GameObject::Create("Middle", &root.GetTransform());
  auto& leaf = engine::GameObject::Create("Leaf", &middle.GetTransform());
  leaf.GetTransform().SetLocalPosition({1, 0, 0});
  engine::Transform& t = leaf.GetTransform();

  // The cases hold plain function pointers, whose lambdas cannot capture, so the objects reach
  // them through this struct.
  struct Chain {
    engine::GameObject &root, &middle, &leaf, &other;
  } chain{root, middle, leaf, other};
  // Each case starts from what the one before left, so their order matters. After the first two
  // the leaf's (1, 0, 0) is turned to (0, 1, 0) and lies at (5, 2, 0). Mirroring x leaves that
  // point where it is, so only the matrix and the scale can show that change.
  struct Case {
    const char* what;
    void (*change)(Chain& chain);
  } cases[] = {
      {"root moved",
       [](Chain& c) {
         c.root.GetTransform().SetLocalPosition({5, 1, 0});
       }},
      {"middle turned",
       [](Chain& c) {
         c.middle.GetTransform().SetLocalEulerAngles({0, 0, 90});
       }},
      {"root mirrored",
       [](Chain& c) {
         c.root.GetTransform().SetLocalScale({-1, 1, 1});
       }},
      {"middle under another root",
       [](Chain& c) { c.middle.GetTransform().SetParent(&c.other.GetTransform(), false); }},
      {"middle back to a root of its own", [](Chain& c) { c.middle.GetTransform().SetParent(nullptr); }},
      {"leaf itself",
       [](Chain& c) {
         c.leaf.GetTransform().SetLocalEulerAngles({0, 0, 30});
       }},
  };
  for (const Case& c : cases) {
    // Read first, so that a stale cache would show.
    (void)t.Position();
    (void)t.Rotation();
    (void)t.LossyScale();
    (void)t.WorldToLocalMatrix();
    // Noted after the reads above, so that a count moved by reading could not pass for the change.
    const std::uint64_t before = t.WorldChangeCount();
    c.change(chain);
    // Worked out after the change, from whatever local values it left, so a change of parent needs
    // no expected numbers of its own.
    const glm::mat4 expected = ComposedFromLocals(t);
    ExpectMatrixNear(t.LocalToWorldMatrix(), expected, c.what);
    // The inverse exists in every case because no scale on the chain is zero; mirroring only turns
    // the determinant negative.
    ExpectMatrixNear(t.WorldToLocalMatrix(), glm::inverse(expected), c.what);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Position(), glm::vec3(expected[3]), 1e-4f))) << c.what;
    // The rotation and scale compose on their own, whatever the matrix does.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Rotation(), RotationFromLocals(t), 1e-5f))) << c.what;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.LossyScale(), ScaleFromLocals(t), 1e-5f))) << c.what;
    EXPECT_NE(t.WorldChangeCount(), before) << c.what;
  }
}

TEST_F(CachedStateTest, TheWorldRotationAndPlacementReadApartEachFollowEveryChange) {
  auto& root = engine::GameObject::Create("Root");
  auto& leaf = engine::GameObject::Create("Leaf", &root.GetTransform());
  leaf.GetTransform().SetLocalPosition({1, 0, 0});
  engine::Transform& t = leaf.GetTransform();
  (void)t.Rotation();  // the rotation read, the placement not
  // Rotation and placement can be out of date separately. If marking stopped at a placement nobody
  // had read yet, the rotation read above would stay at its old value.
  root.GetTransform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Rotation(), RotationFromLocals(t), 1e-5f)));
  (void)t.Position();  // now the placement read, the rotation not since
  // Now the placement has been read as well, and this turn must reach both: the leaf goes from (0,
  // 1, 0) to about (0.7071, 0.7071, 0).
  root.GetTransform().SetLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Position(), glm::vec3(ComposedFromLocals(t)[3]), 1e-4f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Rotation(), RotationFromLocals(t), 1e-5f)));
}

TEST_F(CachedStateTest, AValueSetToExactlyWhatItWasIsNoChange) {
  auto& object = engine::GameObject::Create("Object");
  engine::Transform& t = object.GetTransform();
  t.SetLocalPosition({1, 2, 0});
  t.SetLocalEulerAngles({0, 0, 30});
  t.SetLocalScale({-1, 1, 1});
  struct Case {
    const char* what;
    void (*set)(engine::Transform& changed);
    bool changes;
  } cases[] = {
      {"the same position", [](engine::Transform& changed) { changed.SetLocalPosition(changed.LocalPosition()); },
       false},
      {"the same angles",
       [](engine::Transform& changed) {
         // The same literal goes through the same conversion, so the resulting rotation is equal
         // bit for bit.
         changed.SetLocalEulerAngles({0, 0, 30});
       },
       false},
      {"the same scale", [](engine::Transform& changed) { changed.SetLocalScale(changed.LocalScale()); }, false},
      // Another zero can give other results further on (a division, an angle).
      {"a zero of the other sign",
       [](engine::Transform& changed) {
         // 0.0f == -0.0f is true, so a plain comparison would take this for the same position. The
         // expected change needs one that tells the signs apart.
         changed.SetLocalPosition({1, 2, -0.0f});
       },
       true},
      {"another scale",
       [](engine::Transform& changed) {
         changed.SetLocalScale({1, 1, 1});
       },
       true},
  };
  for (const Case& c : cases) {
    // Both counts are noted anew for each case, since a case that does change something moves them
    // for the ones after it.
    const std::uint64_t change = t.ChangeCount();
    const std::uint64_t worldChange = t.WorldChangeCount();
    c.set(t);
    EXPECT_EQ(t.ChangeCount() != change, c.changes) << c.what;
    EXPECT_EQ(t.WorldChangeCount() != worldChange, c.changes) << c.what;
  }
}

TEST_F(CachedStateTest, TheWorldChangeCountIgnoresSiblingsAndChildren) {
  auto& root = engine::GameObject::Create("Root");
  auto& a = engine::GameObject::Create("A", &root.GetTransform());
  auto& b = engine::GameObject::Create("B", &root.GetTransform());
  auto& child = engine::GameObject::Create("Child", &a.GetTransform());
  // The count covers the object and its ancestors. The sibling and the child move first and must
  // leave it alone; the root's move then shows that it does react.
  const std::uint64_t noted = a.GetTransform().WorldChangeCount();
  b.GetTransform().SetLocalPosition({1, 2, 3});
  child.GetTransform().SetLocalPosition({4, 5, 6});
  EXPECT_EQ(a.GetTransform().WorldChangeCount(), noted);
  root.GetTransform().SetLocalPosition({0, 1, 0});
  EXPECT_NE(a.GetTransform().WorldChangeCount(), noted);
}

// Counts the placement changes it hears of while it watches.
class PlacementListener : public engine::Component {
 public:
  void Watch(bool watch) { WatchPlacement(watch); }
  int heard = 0;

 private:
  void PlacementChanged() override { ++heard; }
};

// A parent's move and a change of layer reach the watchers, and none that
// stopped watching or was destroyed while watching (left on the list, it would
// be called after it is gone).
TEST_F(CachedStateTest, APlacementChangeReachesOnlyTheComponentsStillWatching) {
  auto& root = engine::GameObject::Create("Root");
  auto& part = engine::GameObject::Create("Part", &root.GetTransform());
  auto& kept = part.AddComponent<PlacementListener>();
  auto& stopped = part.AddComponent<PlacementListener>();
  auto& destroyed = part.AddComponent<PlacementListener>();
  // All three sit on the same object and so face the same changes; they differ only in whether
  // they still watch.
  for (PlacementListener* listener : {&kept, &stopped, &destroyed}) listener->Watch(true);
  stopped.Watch(false);
  engine::Destroy(destroyed);
  // The destroyed listener is gone after this frame and its reference must not be used, so only
  // the other two are asked below.
  Step();
  (void)part.GetTransform().WorldPlacement();
  // The read above brings the placement up to date, so this move is a change from a known state.
  root.GetTransform().SetLocalPosition({2, 0, 0});
  part.SetLayer(3);
  // One call for the root's move and one for the layer. Starting to watch and reading the
  // placement add none.
  EXPECT_EQ(kept.heard, 2);
  EXPECT_EQ(stopped.heard, 0);
}

TEST_F(CachedStateTest, ActiveInHierarchyFollowsReparentingIntoAndOutOfAnInactiveParent) {
  auto& inactive = engine::GameObject::Create("Inactive");
  inactive.SetActive(false);
  auto& mover = engine::GameObject::Create("Mover");
  auto& child = engine::GameObject::Create("Child", &mover.GetTransform());
  auto& hidden = engine::GameObject::Create("Hidden", &child.GetTransform());
  hidden.SetActive(false);

  // The mover's own flag stays on. The new parent alone turns it off, and the change has to reach
  // the child a level further down.
  mover.GetTransform().SetParent(&inactive.GetTransform());
  EXPECT_FALSE(mover.ActiveInHierarchy());
  EXPECT_FALSE(child.ActiveInHierarchy());
  inactive.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_FALSE(hidden.ActiveInHierarchy());  // its own flag still holds it
  inactive.SetActive(false);
  // The parent has just been switched off again, so only leaving it can make the child active.
  mover.GetTransform().SetParent(nullptr);
  EXPECT_TRUE(child.ActiveInHierarchy());
  // Everything above is active by now, so the object's own flag decides.
  hidden.SetActive(true);
  EXPECT_TRUE(hidden.ActiveInHierarchy());
  // A child added under an inactive object starts inactive in the hierarchy.
  EXPECT_FALSE(engine::GameObject::Create("Late", &inactive.GetTransform()).ActiveInHierarchy());
}

class CountsUpdates : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
};
// Inherits the hook without declaring it again.
class InheritsTheUpdate final : public CountsUpdates {};
// The override is private, so finding a type's hooks must not depend on being able to name the
// method from outside.
class LateOnlyInPrivate final : public engine::Behaviour {
  void OnLateUpdate() override {}
};

TEST_F(CachedStateTest, ATypeHasTheFrameHooksThatItOrABaseOverrides) {
  // Neither type overrides a frame hook, so the mask is empty. The comparisons below are exact as
  // well: one bit set and no other.
  EXPECT_EQ(engine::FrameHooksOf<engine::Transform>::kMask, 0);
  EXPECT_EQ(engine::FrameHooksOf<engine::SpriteRenderer>::kMask, 0);
  EXPECT_EQ(engine::FrameHooksOf<InheritsTheUpdate>::kMask, engine::FrameHooks::kUpdate);
  EXPECT_EQ(engine::FrameHooksOf<LateOnlyInPrivate>::kMask, engine::FrameHooks::kLateUpdate);

  // Added by type or attached without it, both get the hook they inherit.
  auto& object = engine::GameObject::Create("Counter");
  auto& added = object.AddComponent<InheritsTheUpdate>();
  // Ownership goes in through a base interface and a base reference comes back. The cast is valid
  // because the object was created as this very type on the same line.
  auto& attached = static_cast<InheritsTheUpdate&>(object.AttachComponent(std::make_unique<InheritsTheUpdate>()));
  Step(2);
  EXPECT_EQ(added.updates, 2);
  EXPECT_EQ(attached.updates, 2);
  object.SetActive(false);
  Step();
  // Still 2 after a third frame, because the inactive object's hook was not called.
  EXPECT_EQ(added.updates, 2);
}

// Every call fills a new vector, so the result is the list at that moment, in the order the render
// system gives.
std::vector<engine::Canvas*> CanvasesNow(engine::Runtime& runtime) {
  std::vector<engine::Canvas*> canvases;
  runtime.GetRenderSystem().CollectCanvases(canvases);
  return canvases;
}

TEST_F(CachedStateTest, CanvasesComeBySortingOrderThenCreationWhileEnabled) {
  auto& front = engine::GameObject::Create("Front").AddComponent<engine::Canvas>();
  front.sortingOrder = 1;
  auto& back = engine::GameObject::Create("Back").AddComponent<engine::Canvas>();
  auto& alsoFront = engine::GameObject::Create("AlsoFront").AddComponent<engine::Canvas>();
  alsoFront.sortingOrder = 1;
  using List = std::vector<engine::Canvas*>;
  // The back canvas keeps its default sorting order, which must lie below 1: it comes first
  // although it was created second.
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&back, &front, &alsoFront}));

  // Switched off and on again, a canvas keeps its place among equals.
  front.GetGameObject().SetActive(false);
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&back, &alsoFront}));
  // If a canvas were added to the end whenever it is switched on, it would now come after
  // alsoFront, which has the same sorting order.
  front.GetGameObject().SetActive(true);
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&back, &front, &alsoFront}));

  engine::Destroy(back.GetGameObject());
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&back, &front, &alsoFront}));  // deferred to the end of the frame
  Step();
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&front, &alsoFront}));
  // This destroys the component, not its game object as above, and the canvas leaves the list
  // without a Step.
  engine::Destroy(front);
  EXPECT_EQ(CanvasesNow(Runtime()), (List{&alsoFront}));  // asked for without delay: out at once
}

TEST_F(CachedStateTest, SpriteBoundsFollowThePictureAndTheSize) {
  // Four bytes per pixel, so the buffer holds 200 * 100 * 4 = 80000 bytes.
  engine::Sprite wide{200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255)};
  engine::Sprite square{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)};
  auto& renderer = engine::GameObject::Create("Sprite").AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(&wide);
  // 200 by 100 pixels at 100 pixels per unit is 2 by 1 units. Centred on the origin, it reaches
  // half of that.
  EXPECT_EQ(renderer.WorldBounds().max, glm::vec2(1.0f, 0.5f));
  renderer.SetSprite(&square);
  EXPECT_EQ(renderer.WorldBounds().max, glm::vec2(0.5f, 0.5f));
  renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer.SetSize({4, 2});
  // In sliced mode the set size replaces the picture's own, so 4 by 2 reaches (2, 1).
  EXPECT_EQ(renderer.WorldBounds().max, glm::vec2(2.0f, 1.0f));
  // The bounds have just been read and nothing but the size changes, so SetSize itself has to make
  // them out of date.
  renderer.SetSize({6, 2});
  EXPECT_EQ(renderer.WorldBounds().max, glm::vec2(3.0f, 1.0f));
}

}  // namespace
