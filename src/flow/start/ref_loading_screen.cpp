/*
 * Reads the tips once, on first use, into a static that outlives the loading screens, which then
 * show tips drawn at random for as long as they run.
 */
#include "flow/start/ref_loading_screen.h"

#include "platform/controls/widgets/label.h"
#include "platform/core/content_json.h"
#include "platform/core/random.h"

namespace gridwright {

const LoadingScreenDialoguesData& LoadingScreenDialoguesData::Get() {
  constexpr std::string_view file = "tips.json";
  static const LoadingScreenDialoguesData data = ReadContentJson(file, [&](const auto& json) {
    std::vector<std::string> tips;
    json.at("loadingScreenDialogues").get_to(tips);
    // CycleTips takes one from the size to get its upper bound, so an empty list would ask for a
    // range from 0 to -1.
    if (tips.empty()) RejectContent(file, "there must be at least one tip");
    return LoadingScreenDialoguesData{std::move(tips)};
  });
  return data;
}

Routine RefLoadingScreen::CycleTips() const {
  for (;;) {
    // The last tip is a spare, shown only when there is no other.
    const int index = Random::Get().Whole(0, static_cast<int>(tips.size()) - 1);
    loadingDialogueText->SetText(tips[static_cast<std::size_t>(index)]);
    co_await Seconds(7);
  }
}

}  // namespace gridwright
