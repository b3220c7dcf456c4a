// What must hold on every frame of a soak run, whatever the player does:
// the visit's photo score stays in 50..200, the foam never passes one
// bubble over its cap, spending never takes the hearts below 0, at most one
// customer sits in the chair, and no tool keeps looping its sound once the
// finger is up. Also checks, before the game opens them, that the profile
// and the preferences a killed run left behind can still be read.
#pragma once
#include <string>
#include <vector>

class MonkeyWatch {
 public:
  /// Checks this frame; returns what broke ("" when everything holds). `fingerDown`: the scripted finger
  /// is down (pressed or held) during the frame just run.
  std::string Check(bool fingerDown);
  /// The profile and preference files in `dataDir`, when present, read and parse; "" or what is wrong.
  static std::string CheckStoredData(const std::string& dataDir);

  /// Frames checked so far.
  long frames() const { return _frames; }
  /// The largest bubble count and score seen (for the run's figures).
  int mostBubbles() const { return _mostBubbles; }

 private:
  long _frames = 0;
  int _mostBubbles = 0;
  int _lastHearts = -1;
};
