#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/tutorial/errand.h"
#include "platform/core/colour.h"
#include "platform/scene/scene.h"

namespace gridwright {

class FingerTouchAnimator;
class SliderFinger;

// What the guide says at a move of an errand, and at the later moves that have no line of their
// own.
struct Instruction {
  Move move;
  std::string_view line;
};
using Instructions = std::vector<Instruction>;

// Tobrin, who gives the lessons: all they do on the screen goes through him. His lines wait their
// turn on the message line, and wait while a prompt, a menu or the map has the player's attention.
class Guide final : public Component {
 public:
  // Types the line, then pauses.
  Routine Say(std::string line, double pause);
  // Gives the line that many seconds from its first letter, or longer if it could not be read.
  Routine SayWithin(std::string line, double seconds);
  Routine Erase();

  // Keeps saying and showing the errand's next move, until it has come as far as `goal`.
  Routine Lead(Errand errand, Instructions instructions = {}, Move goal = Move::Done);
  // Gives an explanation, and breaks off as soon as the player has left it behind.
  Routine While(std::function<bool()> isRelevant, Routine explanation);
  Routine WhileAt(Errand errand, Move move, Routine explanation);

  void LookAt(GridCoordinate cell) const;
  void ZoomTo(float cameraSize, float seconds) const;
  // Bobs the finger over the block for two seconds.
  void PointAt(GridCoordinate cell);
  // Outlines a control for that many seconds. Nothing happens if it has gone.
  void Outline(const Handle<SceneObject>& control, float seconds) const;
  void OutlineGround(GridCoordinate centre, float side, float seconds) const;
  void StopPointing();

  // What the player is being asked to do at this moment.
  const Advice& CurrentAdvice() const { return shown; }

  Handle<FingerTouchAnimator> finger;
  Handle<SliderFinger> sliderFinger;
  // The outlines that say "look at this" and "press this".
  Colour noticeColour;
  Colour invitationColour;

 private:
  void Type(std::string line);
  void Show(const Advice& advice);
  void Invite(const Advice& advice) const;
  void PointAfresh(std::optional<GridCoordinate> cell);
  Routine KeepPointingAt(GridCoordinate cell);

  std::string lastLine;
  Advice shown;
  RoutineHandle pointing;
};

}  // namespace gridwright
