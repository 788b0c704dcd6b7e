/*
 * Records the guide's finished lines after each frame, so that tests can count them, wait for them
 * or follow the guide up to one.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "flow/tutorial/progress.h"
#include "interface/messages/dialogue_box_handler.h"
#include "platform/controls/text/text_layout.h"
#include "platform/scene/scene.h"
#include "playtest/guided_player.h"

namespace gridwright {

// A player on a fresh install, and every line that has been typed out to the end for them.
class Pupil : public Player {
 public:
  Pupil() : Player(FreshInstall()) {
    afterEachFrame = [this] {
      const auto& line = Find<DialogueBoxHandler>();
      // Since shown is emptied while the box is busy, a line typed a second time is recorded
      // again.
      if (!line.IsBusy() && line.Text() != shown && !line.Text().empty()) {
        heard.push_back(ui::PlainText(line.Text()));
      }
      shown = line.IsBusy() ? "" : line.Text();
    };
  }

  long TimesHeard(std::string_view beginning) const {
    return std::ranges::count_if(heard, [=](auto& line) { return line.starts_with(beginning); });
  }
  void WaitToHear(std::string_view beginning) {
    // Only a new hearing counts here, whereas FollowUntilHeard accepts a line heard earlier.
    const long before = TimesHeard(beginning);
    WaitUntil([&] { return TimesHeard(beginning) > before; }, beginning);
  }
  void FollowUntilHeard(std::string_view beginning) {
    FollowTheGuideUntil(*this, {}, [&] { return TimesHeard(beginning) > 0; });
  }
  void FollowTo(TutorialProgress step) {
    FollowTheGuideUntil(*this, {}, [=] { return SavedTutorialStep() >= step; });
  }
  // With the town as it is now.
  template <class Progress>
  void ResumeAt(Progress step) {
    SaveStep(step);
    NextFrame();
    // Cleared before the launch, so that heard holds only what is said after resuming. A plain
    // Relaunch keeps the old lines.
    heard.clear();
    Relaunch();
  }

  std::vector<std::string> heard;

 private:
  std::string shown;
};

}  // namespace gridwright
