#pragma once
// A completed thirteen-card sequence on a tableau pile leaves for the first
// empty foundation that takes whole sequences (start codes 82, 83, 95, 97),
// as part of the move that completed it (one undo step). Always false.
bool RemoveCompletedSequence(int pile);
