#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/routines/event.h"

// Every callback and event here comes on the main thread, inside a frame.
namespace gridwright {

struct AdReward {
  std::string type;
  int amount = 0;
};

// One advertisement, which can be shown once. Letting go of it destroys it, also from inside one of
// its own handlers.
class RewardedAd {
 public:
  using RewardHandler = std::function<void(const AdReward&)>;

  virtual ~RewardedAd() = default;
  virtual bool CanShow() const = 0;
  // Ends with OnFailedToOpen or OnClosed. A reward comes before the close.
  virtual void Show(RewardHandler onReward) = 0;

  Event<> OnOpened;
  Event<const std::string&> OnFailedToOpen;
  Event<> OnImpression;
  // What the showing earned, in millionths, and the code of its currency.
  Event<std::int64_t, const std::string&> OnPaid;
  Event<> OnClicked;
  Event<> OnClosed;
};

class RewardedAdService {
 public:
  // Gets null when the load failed.
  using LoadHandler = std::function<void(std::shared_ptr<RewardedAd>)>;

  virtual ~RewardedAdService() = default;
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void Load(const std::string& adUnit, LoadHandler onLoaded) = 0;
};

}  // namespace gridwright
