#pragma once

#include <cstdint>
#include <optional>

#include "construction/refusal.h"
#include "interface/jobs/job.h"
#include "network/routes/path_finder.h"
#include "platform/scene/scene.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;
class WarehouseGarage;

// Carries one job from the press of a pay button to its end: picker, van, countdown, work, and the
// van's way home. It sits beside the payment canvas, which is hidden meanwhile.
//
// Nothing is charged or taken before the frame in which the work is done. A job that is cancelled,
// refused or lost with the game therefore costs nothing.
class JobRunner final : public Component {
 public:
  // An upgrade paid with money is silent once its van has set out.
  enum class Ending : std::uint8_t { WithClick, Silent };

  // Why the job could not be begun now, the balance apart.
  static Refusal Check(const Job& job);

  void Begin(const Job& newJob, Pay newPay);

  // For a countdown that was interrupted. Hold keeps the player off its site and its supplier, and
  // Resume later sends the van again and counts `interrupted.seconds`.
  void Hold(const Job& interrupted, IndividualWareHousePowerstationStatus* warehouse);
  void Resume();
  // Held, or its van is still on the way back to the site.
  bool IsCatchingUp() const { return isCatchingUp; }

  // Null between two jobs.
  const Job* CurrentJob() const { return job ? &*job : nullptr; }

  // The warehouse whose van serves the job, once one is chosen.
  const IndividualWareHousePowerstationStatus* Supplier() const;

  Event<Ending> OnEnded;

  Template warehouseListCanvas;
  // Stands on an empty site while its countdown runs.
  Template buildingSite;

 private:
  Routine CarryOut();
  Routine CatchUp();
  Routine Work();
  Routine HandleWarehouseListCanvasActivation();
  Routine HandleTimerDuration();

  void Dispatch(IndividualWareHousePowerstationStatus& warehouse, const Route& route);
  Refusal Complete();
  void SetSiteBusy(bool isBusy);
  void SaveSecondsLeft(int seconds);
  WarehouseGarage& Garage() const;
  void End();

  std::optional<Job> job;
  Pay pay = Pay::Money;
  Handle<IndividualWareHousePowerstationStatus> warehouseSelected;
  bool isCatchingUp = false;
};

// Tells the player why something was not done. Does nothing for Refusal::None.
void ReportRefusal(Refusal refusal);

}  // namespace gridwright
