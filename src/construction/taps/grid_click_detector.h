#pragma once

#include "platform/core/colour.h"
#include "platform/core/maths.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

class IndividualBlock;

// The tap router: turns a tap on a block into the payment canvas, a building's information panel or
// the action menu.
class GridClickDetector final : public Component {
 public:
  void Start() override;

  // A finger was lifted. Ignored after a swipe, over a control, while the warehouse picker or the
  // minimap is open, and until the town stands.
  void DetectClick(Vec2 screenPosition);

  // A scripted tap. It does what a finger's would, whatever the fingers are doing.
  void Tap(IndividualBlock& block);
  // A scripted tap on whatever lies straight below the point.
  void TapBelow(Vec3 worldPoint);

  // Takes the coloured frame off the block that was tapped last.
  void HideHighlight();

  // The block of the last tap, or null. The lessons clear it to tell the next tap from this one.
  IndividualBlock* blockCurrent = nullptr;

  // Set by the minimap while it is expanded: taps then raise OnMinimapTapped and do nothing else.
  bool minimapIsOpen = false;
  Event<Vec2> OnMinimapTapped;

  // The frame of a free block: the chosen building fits, it does not, or none is chosen.
  Colour blockGreenMaterial;
  Colour blockRedMaterial;
  Colour blockBlueMaterial;

 private:
  bool Enter(IndividualBlock& block);
  void Route(IndividualBlock& block);
  void HandleUnoccupiedBlockClick(IndividualBlock& block);
  void HighlightCurrentSelectedBlock(IndividualBlock& block, Colour colour);

  IndividualBlock* currentHighlightedBlock = nullptr;
};

}  // namespace gridwright
