/*
 * Carries one job from offer to end. Offer stores the job and shows its prices, a payment hides
 * the canvas and starts the runner on the same object, and the runner's ending sends the canvas
 * back to the pool.
 */
#include "interface/canvases/gmsk_canvas.h"

#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/job_runner.h"
#include "interface/sound/audio_manager.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/button.h"
#include "state/blocks/individual_block.h"
#include "state/economy/price_list.h"
#include "state/text/money_converter.h"

namespace gridwright {

void GmskCanvas::SetUp() {
  Runner().OnEnded.Subscribe(*this, [this](JobRunner::Ending ending) {
    // A silent ending skips the sound and leaves the block's highlight as it is.
    if (ending == JobRunner::Ending::Silent) {
      ReturnToPool();
    } else {
      DestroyButton();
    }
  });
}

void GmskCanvas::Offer(const Job& job) {
  offered = job;
  canvasTitle->SetText(job.Title());
  moneyCost->SetText(MoneyConverter::FormatCurrency(job.moneyPrice));
  keysCost->SetText(std::to_string(job.keysPrice));

  const bool isTrees = job.kind == JobKind::ClearTrees;
  // Set both ways on each offer, as a pooled canvas still has the layout of its last job.
  specialKeysButton->Show(!isTrees);
  Object().Get<ui::Frame>().size.x = isTrees ? treesWidth : defaultWidth;
  ManageCanvasVisibility(true);
}

bool GmskCanvas::IsOpen() const { return IsLive() && masterCanvas->IsEnabled(); }

void GmskCanvas::ManageCanvasVisibility(bool isVisible) { masterCanvas->SetEnabled(isVisible); }

JobRunner& GmskCanvas::Runner() const { return Object().Get<JobRunner>(); }

void GmskCanvas::PayWith(Pay pay) {
  if (!IsOpen()) return;
  PlaySound("ShortClick");
  // Too small a balance leaves the offer open, so the other price can still be chosen, while a
  // refusal below closes it.
  if (!PriceListFor(pay).IfSufficientBalanceAvailableBeforeSubtraction(offered.Price(pay))) return;
  if (const Refusal refusal = JobRunner::Check(offered); refusal != Refusal::None) {
    ReportRefusal(refusal);
    ReturnToPool();
    return;
  }
  // Once hidden, the canvas ignores further presses and is passed over when open canvases are
  // closed.
  ManageCanvasVisibility(false);
  Runner().Begin(offered, pay);
}

void GmskCanvas::DestroyButton() {
  offered.block->HideHighlight();
  ReturnToPool();
  PlaySound("LowClick");
}

void GmskCanvas::ReturnToPool() {
  Find<ObjectPoolNew>().ReturnPooledObject(PooledObjects::GmskCanvas, Object());
}

}  // namespace gridwright
