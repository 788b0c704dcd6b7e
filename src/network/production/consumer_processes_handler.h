#pragma once

#include "platform/scene/component.h"
#include "state/buildings/building_type.h"
#include "state/economy/resource.h"

namespace gridwright {

class ConsumerBuildingData;
class ConsumerDisplayDataSetter;
class ConsumerProcesses;

// What an industry, hotel, amusement park or mine produces.
Resource RewardOf(BuildingType consumer);

// On every consumer building: runs production cycles while it has power, and offers a reward at the
// end of each. Nothing of a cycle is saved.
class ConsumerProcessesHandler final : public Component {
 public:
  void SetUp() override;

  // Ends the running cycle at once, with its reward, for special keys.
  void RunProcessFast();
  // Ends the running cycle without a reward.
  void StopProcessesInMid();
  // Banks the reward on offer.
  void CollectReward();

  // From the end of a cycle until its reward has been banked.
  bool IsRewardGenerated() const { return stage == Stage::Offering || stage == Stage::Collecting; }
  bool IsCycleRunning() const { return stage == Stage::Producing; }

  Resource TypeOfReward() const;
  int CycleSeconds() const;
  int GetSpecialKeysCost() const;
  // 100 for each power level of the chain's power station. While that is away, the level that was
  // last read counts.
  int CalculateBaseStockValue();

 private:
  enum class Stage { Idle, Producing, Offering, Collecting };

  int MyBuildingLevel() const;
  Routine ConsumerProcessCoroutine();
  Routine RunProcessesSlow();
  void EndCycle(Stage next);
  void OfferReward();
  Routine Collect();
  void BankReward();

  ConsumerBuildingData* thisConsumerBuildingData = nullptr;
  ConsumerDisplayDataSetter* consumerDisplayDataSetter = nullptr;
  ConsumerProcesses* consumerProcesses = nullptr;
  RoutineHandle runProcessSlowCoroutine;
  Stage stage = Stage::Idle;
  int lastPowerLevel = 1;
};

}  // namespace gridwright
