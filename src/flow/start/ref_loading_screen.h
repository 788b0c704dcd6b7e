#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Label;
}

// The tips of content/tips.json; never empty.
struct LoadingScreenDialoguesData {
  static const LoadingScreenDialoguesData& Get();

  std::vector<std::string> dialoguesData;
};

// The start scene's loading screen, which shows another tip every seven seconds.
class RefLoadingScreen final : public Component {
 public:
  void OnEnable() override { Run(CycleTips()); }

  Handle<ui::Label> loadingDialogueText;

 private:
  Routine CycleTips() const;

  const std::vector<std::string>& tips = LoadingScreenDialoguesData::Get().dialoguesData;
};

}  // namespace gridwright
