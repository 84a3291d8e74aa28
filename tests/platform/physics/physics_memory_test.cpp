#include "platform/physics/physics_memory.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t) == 0; }

TEST(PhysicsMemory, AFreedBlockServesTheNextRequestOfItsClassAndEveryBlockIsAlignedAndWhole) {
  engine::PhysicsMemory memory(1 << 20);
  struct Case {
    std::size_t first, second;  // two sizes of one class
  } cases[] = {{1, 64}, {65, 128}, {16 * 1024, 10000}, {40 * 1000, 60000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    void* a = memory.Allocate(c.first);
    ASSERT_TRUE(Aligned(a));
    std::memset(a, 0xab, c.first);
    memory.Free(a);
    void* b = memory.Allocate(c.second);
    EXPECT_EQ(b, a);
    std::memset(b, 0xcd, c.second);
    memory.Free(b);
  }
  EXPECT_EQ(memory.BlocksInUse(), 0u);
}

TEST(PhysicsMemory, PastTheReserveAndTheLargestClassItTakesFromTheHeap) {
  constexpr std::size_t kReserve = 4096;
  engine::PhysicsMemory memory(kReserve);
  std::vector<void*> blocks;
  // Far more than the reserve holds, all distinct and usable.
  for (int i = 0; i < 64; ++i) {
    void* p = memory.Allocate(1000);
    ASSERT_TRUE(Aligned(p));
    std::memset(p, i, 1000);
    for (void* other : blocks) ASSERT_NE(p, other);
    blocks.push_back(p);
  }
  EXPECT_LE(memory.ReserveUsed(), kReserve);
  EXPECT_GT(memory.ReserveUsed(), 0u);
  const std::size_t huge = (std::size_t{1} << engine::PhysicsMemory::kLargestClass) + 1;
  auto* big = static_cast<unsigned char*>(memory.Allocate(huge));
  big[0] = big[huge - 1] = 1;
  EXPECT_EQ(memory.BlocksInUse(), 65u);
  memory.Free(big);
  for (void* p : blocks) memory.Free(p);
  memory.Free(nullptr);
  EXPECT_EQ(memory.BlocksInUse(), 0u);
  // Heap blocks of a class come back for that class too.
  void* again = memory.Allocate(1000);
  EXPECT_EQ(again, blocks.back());
  memory.Free(again);
}

// The engine's memory functions stand in for the library's. Were the library
// to call its own (linked statically, or bound to itself), its trees would
// again grow from the heap in play without a word.
TEST(PhysicsMemory, TheLibraryTakesItsMemoryFromTheEngine) {
  const std::size_t before = engine::PhysicsMemory::Library().BlocksInUse();
  {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -10.0f));
    for (int i = 0; i < 100; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(static_cast<float>(i), 0.0f);
      b2PolygonShape box;
      box.SetAsBox(0.4f, 0.4f);
      world->CreateBody(&def)->CreateFixture(&box, 1.0f);
    }
    world->Step(0.02f, 8, 3);
    EXPECT_GT(engine::PhysicsMemory::Library().BlocksInUse(), before);
  }
  EXPECT_EQ(engine::PhysicsMemory::Library().BlocksInUse(), before);
}

}  // namespace
