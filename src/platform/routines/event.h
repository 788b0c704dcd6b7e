#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/handle.h"

namespace gridwright {

// A multicast event. Handlers run in the order they subscribed; one that fails does not keep the
// others from running, and one added during a raise first runs at the next.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Lasts as long as the event.
  void Subscribe(Handler handler) { Add({nullptr, {}, std::move(handler)}); }

  // Lasts until `owner` (a component, an object, any Tracked) is gone or unsubscribes.
  void Subscribe(const Tracked& owner, Handler handler) {
    Add({&owner, owner.Life(), std::move(handler)});
  }

  void Unsubscribe(const Tracked& owner) {
    for (const auto& subscription : subscriptions) {
      if (subscription->owner == &owner) subscription->life.reset();
    }
  }

  void Raise(Args... arguments) const {
    // A handler may subscribe, unsubscribe, or even destroy this event.
    const auto snapshot = subscriptions;
    for (const auto& subscription : snapshot) {
      if (subscription->HasEnded()) continue;
      Guarded("an event handler", [&] { subscription->handler(arguments...); });
    }
  }

 private:
  struct Subscription {
    const Tracked* owner;
    std::weak_ptr<void> life;
    Handler handler;

    bool HasEnded() const { return owner != nullptr && life.expired(); }
  };

  void Add(Subscription subscription) {
    // Sweeping only when the list would grow keeps thousands of subscriptions linear.
    if (subscriptions.size() == subscriptions.capacity()) {
      std::erase_if(subscriptions, [](const auto& old) { return old->HasEnded(); });
    }
    subscriptions.push_back(std::make_shared<Subscription>(std::move(subscription)));
  }

  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace gridwright
