#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

namespace gridwright {

// A town of live chains on the real map, at the top rank. Each chain is a power station, a
// substation, two poles, a substation and a consumer station, and feeds one consumer. The levels
// and the kinds of consumer are mixed, and the chains stand as close to the middle as they fit.
//
// The buildings go up one by one at odd moments, as a player's do, so each wears in its own frame.
class FullTown {
 public:
  static constexpr int fullSize = 60;

  FullTown(const std::string& dataDirectory, Durability durability, int chainCount = fullSize,
           std::string_view screenSize = "1280x720");

  // Runs a frame, in which an attentive player may collect a reward, add coal or see to wear. Each
  // chain gets a visit every ten seconds.
  void NextFrame();
  // The same, drawn by `host` as a window draws it.
  void NextFrame(OffscreenHost& host);
  void Wait(double seconds);

  // Quits, launches, and waits for the current.
  void Reload();
  // Throws PlayError unless every consumer has power.
  void RequireLive() const;

  // Puts the camera over the cell at once.
  static void Show(GridCoordinate cell);
  // The cell with the most buildings around it.
  GridCoordinate Thickest() const;

  Player player;

 private:
  struct Chain {
    GridCoordinate station;
    GridCoordinate consumer;
  };

  void Build(int chainCount);
  // Visits the chain whose turn it is, if any.
  void VisitInTurn();
  static void Visit(const Chain& chain);

  std::vector<Chain> chains;
  std::size_t frame = 0;
};

}  // namespace gridwright
