// Box2D asks for its memory through b2Alloc_Default and b2Free_Default, the
// place it names for a program's own allocator. The library calls them
// through its procedure linkage table, so these definitions stand in for its
// own: its memory comes from the engine's reserve, and a tree or buffer that
// grows in play asks the heap for nothing.
#include <box2d/b2_settings.h>

#include "platform/physics/physics_memory.h"

void* b2Alloc_Default(int32 size) {
  return engine::PhysicsMemory::Library().Allocate(size > 0 ? static_cast<std::size_t>(size) : 0);
}

void b2Free_Default(void* mem) { engine::PhysicsMemory::Library().Free(mem); }
