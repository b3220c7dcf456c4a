// How the shell and the home screen bring a customer into the chair. The
// gameplay screen and the tool controller fill these in when they join the
// game; until then a portrait tap or the first-run choice leaves the player
// on the home screen (with a log line) instead of hiding it for nothing.
#pragma once
#include <functional>

struct VisitHooks {
  /// Starts a visit with customer `id` (not a replay): the game controller activated and initialised, the
  /// gameplay screen activated, initialised and animated in, the picker on page 1, and the customer swaying
  /// in from the right (`fromRight`) or the left.
  std::function<void(int id, bool fromRight)> beginVisit;
  /// Starts decoding the pictures the visit with customer `id` shows that are not kept while the home screen
  /// is up (the salon wall, the customer, the picker the first time), so they are ready when it begins;
  /// empty until the salon is in the game.
  std::function<void(int id)> prepareVisit;
  /// Offers the Halloween theme once a visit from the roster is under way (its own conditions apply).
  std::function<void()> offerHalloween;

  bool CanStartVisit() const { return static_cast<bool>(beginVisit); }
};
