#pragma once

namespace gridwright {

class InAppStore;
class RewardedAdService;
class SceneObject;

// The store and the advertisement service that this machine gets, each with its window.
InAppStore& AddLocalStore(SceneObject& level);
RewardedAdService& AddLocalAds(SceneObject& level);

}  // namespace gridwright
