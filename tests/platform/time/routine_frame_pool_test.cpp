/*
 * Checks that the memory of ended routines is kept and handed out again, first through routines on
 * a live runtime, then through direct Allocate and Release calls. Reuse shows in two signs: the
 * address of a local inside the frame, and HeldFrames, which drops by one when a routine takes a
 * kept frame and rises when it ends. Kept frames belong to the thread and can outlast a test, so a
 * baseline count is taken before changes are measured.
 */
#include "platform/time/routine_frame_pool.h"

#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include "platform/log.h"
#include "platform/objects/world.h"
#include "platform/time/routine.h"
#include "support/runtime_fixture.h"

namespace {

using engine::RoutineFramePool;

// A routine per shot, as a weapon starts them. `round` lives across the wait,
// so it sits in the frame and its address tells the frames apart.
class Gun : public engine::Behaviour {
 public:
  // Only compared, never read through: once the routine has ended, it points into memory that is
  // back in the pool.
  const void* lastFrame = nullptr;
  int hits = 0;

  engine::Routine Shot(int damage) {
    int round = damage;
    lastFrame = &round;
    co_await engine::NextFrame{};
    hits += round;
  }
  engine::Routine Jam() {
    int round = 1;
    lastFrame = &round;
    co_await engine::NextFrame{};
    throw std::runtime_error("jammed");
  }
  // Never ends by itself, so its frame can come back only when something stops the routine.
  engine::Routine Aim() {
    int round = 0;
    lastFrame = &round;
    for (;;) co_await engine::NextFrame{};
  }
};

class RoutineFrameReuseTest : public test::RuntimeTest {
 protected:
  Gun& gun = engine::GameObject::Create("Gun").AddComponent<Gun>();
};

TEST_F(RoutineFrameReuseTest, ARoutineStartedAgainAndAgainRunsInTheSameFrame) {
  gun.StartRoutine(gun.Shot(1));
  Step();
  // The first shot has ended by now, so its frame is on the shelf and the next shot is expected to
  // land at this same address.
  const void* firstFrame = gun.lastFrame;
  const std::size_t held = RoutineFramePool::HeldFrames();
  ASSERT_GT(held, 0u);

  for (int shot = 0; shot < 50; ++shot) {
    gun.StartRoutine(gun.Shot(2));
    EXPECT_EQ(RoutineFramePool::HeldFrames(), held - 1) << "shot " << shot;
    EXPECT_EQ(gun.lastFrame, firstFrame) << "shot " << shot;
    Step();
    EXPECT_EQ(RoutineFramePool::HeldFrames(), held) << "shot " << shot;
  }
  // One shot of 1 and fifty of 2 make 101, so each reused frame carried its own damage across the
  // wait.
  EXPECT_EQ(gun.hits, 1 + 50 * 2);
}

// However a routine ends, its frame goes back once, and the next routine in it
// starts from its own arguments, not from what the last one left there.
TEST_F(RoutineFrameReuseTest, EveryWayOfEndingGivesTheFrameBackForACleanStart) {
  engine::LogCapture log;
  enum class Ending { Throws, StoppedByHandle, StoppedWithItsObject, StoppedAll };
  for (Ending ending : {Ending::Throws, Ending::StoppedByHandle, Ending::StoppedWithItsObject, Ending::StoppedAll}) {
    SCOPED_TRACE(static_cast<int>(ending));
    gun.hits = 0;
    gun.StartRoutine(gun.Shot(3));
    Step();
    // Taken after a finished shot, so at least that frame is kept. If a later routine took new
    // memory from the heap instead, its release would push the count above this baseline.
    const std::size_t held = RoutineFramePool::HeldFrames();
    for (int round = 0; round < 10; ++round) {
      const engine::RoutineHandle handle = gun.StartRoutine(ending == Ending::Throws ? gun.Jam() : gun.Aim());
      Step();
      switch (ending) {
        case Ending::Throws:
          // Jam has already thrown during the Step above, so nothing is left to stop.
          break;
        case Ending::StoppedByHandle:
          gun.StopRoutine(handle);
          break;
        case Ending::StoppedWithItsObject:
          // Deactivation ends the routine; the object is made active again so that the gun can run
          // the next shot.
          gun.GetGameObject().SetActive(false);
          gun.GetGameObject().SetActive(true);
          break;
        case Ending::StoppedAll:
          Runtime().GetRoutines().StopAll();
          break;
      }
      EXPECT_EQ(Runtime().GetRoutines().Count(), 0u);
      EXPECT_EQ(RoutineFramePool::HeldFrames(), held);
      gun.StartRoutine(gun.Shot(3));
      Step();
    }
    // The shot before the loop and the ten after each ending add 3 apiece, 33 in all. Jam and Aim
    // add nothing.
    EXPECT_EQ(gun.hits, 3 + 10 * 3);
  }
  EXPECT_EQ(log.Entries().size(), 10u);  // one line per jam
}

TEST_F(RoutineFrameReuseTest, PrewarmedFramesServeAsManyRoutinesAliveAtOnce) {
  constexpr std::size_t kVolley = 5;
  // The factory makes shots of damage 0, so they could not change the hits counted below even if
  // they ran.
  engine::PrewarmRoutineFrames(kVolley, [this] { return gun.Shot(0); });
  const std::size_t held = RoutineFramePool::HeldFrames();
  // At least, not exactly, because frames kept from earlier tests on this thread count too.
  ASSERT_GE(held, kVolley);

  for (std::size_t shot = 1; shot <= kVolley; ++shot) {
    gun.StartRoutine(gun.Shot(1));
    EXPECT_EQ(RoutineFramePool::HeldFrames(), held - shot) << "every shot of the volley takes a kept frame";
  }
  Step();
  EXPECT_EQ(gun.hits, static_cast<int>(kVolley));
  EXPECT_EQ(RoutineFramePool::HeldFrames(), held) << "no frame came from the heap, so none is left over";
}

TEST(RoutineFramePoolTest, AKeptFrameServesAnySizeOfItsClassInFull) {
  struct Case {
    std::size_t released, asked;
  };
  // Each pair asks for more bytes than were released, yet expects the same block. A request for 65
  // bytes must therefore reserve at least 128, or the second user would write past its end.
  for (Case c : {Case{65, 128}, Case{1, 64}, Case{1500, 1536}, Case{2047, 2048}}) {
    SCOPED_TRACE(c.asked);
    void* first = RoutineFramePool::Allocate(c.released);
    RoutineFramePool::Release(first, c.released);
    void* second = RoutineFramePool::Allocate(c.asked);
    EXPECT_EQ(second, first);
    std::memset(second, 0xab, c.asked);  // the sanitizer build reports a frame too small
    // The size passed is the one this block was last allocated with, not the smaller one from its
    // first use.
    RoutineFramePool::Release(second, c.asked);
  }
}

TEST(RoutineFramePoolTest, KeepsABoundedNumberOfFramesPerSizeAndNoLargeOnes) {
  // Released only once all are out, so no frame kept from before is among the
  // ones the shelf takes back.
  const auto keptOfReleasing = [](std::size_t size, std::size_t count) {
    std::vector<void*> frames;
    for (std::size_t i = 0; i < count; ++i) frames.push_back(RoutineFramePool::Allocate(size));
    // Counted while all the frames are out, so the releases can only raise it and the unsigned
    // subtraction below cannot wrap.
    const std::size_t held = RoutineFramePool::HeldFrames();
    for (void* frame : frames) RoutineFramePool::Release(frame, size);
    return RoutineFramePool::HeldFrames() - held;
  };
  // Asking for 40 more than the limit also empties the shelf of this size first. Of the frames
  // then released, it keeps the limit and the other 40 are not held.
  EXPECT_EQ(keptOfReleasing(1800, RoutineFramePool::kMaxHeldPerSize + 40), RoutineFramePool::kMaxHeldPerSize);
  EXPECT_EQ(keptOfReleasing(RoutineFramePool::kLargestKept + 1, 3), 0u);
}

TEST(RoutineFramePoolTest, EachThreadKeepsItsOwnFrames) {
  const std::size_t heldHere = RoutineFramePool::HeldFrames();
  std::size_t heldThere = 0;
  std::thread([&heldThere] {
    void* frame = RoutineFramePool::Allocate(200);
    RoutineFramePool::Release(frame, 200);
    heldThere = RoutineFramePool::HeldFrames();
  }).join();  // its frame goes back to the heap with it: the leak check would see it otherwise
  // Exactly one, whatever the main thread holds: the new thread began with an empty shelf. The
  // join comes before this read, so the value is complete.
  EXPECT_EQ(heldThere, 1u);
  EXPECT_EQ(RoutineFramePool::HeldFrames(), heldHere);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RoutineFramePoolTest, AKeptFrameIsPoisonedUntilHandedOutAgain) {
  void* frame = RoutineFramePool::Allocate(300);
  RoutineFramePool::Release(frame, 300);
  // The sanitizer call returns the first poisoned address in the range, or null when there is
  // none. This line therefore needs just one poisoned byte, while the check after reallocation
  // needs all 300 to be usable.
  EXPECT_TRUE(__asan_region_is_poisoned(frame, 300) != nullptr);
  void* again = RoutineFramePool::Allocate(300);
  ASSERT_EQ(again, frame);
  EXPECT_EQ(__asan_region_is_poisoned(again, 300), nullptr);
  RoutineFramePool::Release(again, 300);
}
#endif

}  // namespace
