// Box2D times every step, every island and every pass of continuous collision
// for its profile (b2World::GetProfile), which nothing here reads: half a dozen
// clock reads an island, a fifth of a step while a level's bodies are awake.
// The library calls its timer through its procedure linkage table, so these
// definitions stand in for its own: a step reads no clock and the profile reads
// zero. The simulation never looks at the timer.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
