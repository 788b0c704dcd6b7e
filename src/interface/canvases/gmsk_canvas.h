#pragma once

#include "interface/jobs/job.h"
#include "platform/scene/component.h"

namespace gridwright {

class JobRunner;
namespace ui {
class Button;
class Canvas;
class Label;
}  // namespace ui

// The payment canvas: offers one job at two prices, slow for game money and fast for special keys.
// While the job runs it stays under its block, hidden, and then goes back to the pool.
class GmskCanvas final : public Component {
 public:
  void SetUp() override;

  void Offer(const Job& job);
  const Job& Offered() const { return offered; }
  // It shows, and waits for the player.
  bool IsOpen() const;
  void ManageCanvasVisibility(bool isVisible);
  JobRunner& Runner() const;

  void CreateBuildingSlow() { PayWith(Pay::Money); }
  void CreateBuildingFast() { PayWith(Pay::Keys); }
  void DestroyButton();
  void ReturnToPool();

  Handle<ui::Canvas> masterCanvas;
  Handle<ui::Label> canvasTitle;
  Handle<ui::Label> moneyCost;
  Handle<ui::Label> keysCost;
  Handle<ui::Button> gameMoneyButton;
  Handle<ui::Button> specialKeysButton;
  // Of the canvas, with both buttons and with the money button alone.
  float defaultWidth = 0;
  float treesWidth = 0;

 private:
  void PayWith(Pay pay);

  Job offered;
};

}  // namespace gridwright
