#pragma once
// A start fills some tens of megabytes of fresh memory: the game data's
// lines, the card sets unpacked, the toolkit's own structures. Made of
// ordinary 4 KB pages, every page's first touch is a page fault, and where
// faults are dear (virtual machines above all) those faults cost the start
// more than the work done in the memory. Called first thing in main, this
// grows the heap once by a region the system backs with large pages where it
// can, so the start's allocations land in a few large pages.
namespace platform {

void PrepareHeapForTheStart();

}  // namespace platform
