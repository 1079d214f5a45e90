#pragma once
// How the process's heap treats the large buffers of pictures and sounds.

namespace kit {

// Large buffers (a decoded picture, a level's files) are mapped on their own and go back to the
// system when freed. Without it the C library raises that bound after the first such free, and
// the next level's buffers come from the heap, where they stay as holes once freed. Called once
// at start-up.
void returnLargeBuffersToTheSystem();

} // namespace kit
