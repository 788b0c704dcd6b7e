#pragma once

namespace gridwright {

// Both wipes delete only the game's own files, whatever else the data directory holds: the save
// files, the bug reports' screenshots ("screenshot_bug_*.png") and "fpsData.txt".

// Clears what an unfinished first launch left, with this frame's commit. Of the preferences only
// "username" stays, and "build_done" becomes 0. Damaged files that were set aside stay too.
void WipeForFirstLaunch();

// The player's reset: deletes all those files and every preference at once, and nothing is saved
// from then on until the game is launched again. Returns false when the disk refused; then nothing
// is lost, and the game can go on.
[[nodiscard]] bool WipeAllProgress();

}  // namespace gridwright
