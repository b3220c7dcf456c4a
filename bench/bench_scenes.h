// The scenes the benchmarks time, and the steps the ratio table pairs.
#pragma once

/// Opens the 1080 x 1920 headless output and builds the 600-sprite world when it is missing.
bool SetupWorld();
/// Draws the world frame and waits for the driver.
void DrawWorldFrame();
/// Draws one full-screen textured quad and waits for the driver: the unit of every drawing ratio.
void FullScreenCopy();
/// Reads the whole screen back as RGBA rows.
void ReadBackScreen();

/// Replaces the world with the logic scene (2,000 nodes, colliders, tweens, routines), drawing off.
void BuildLogicScene();
/// One logic-only frame.
void LogicFrame();

/// Boots the real game on a fresh data folder until its home roster has settled; false when it never did.
bool BootToHome();
/// Draws the home frame and waits for the driver.
void DrawHomeFrame();
/// Runs one home frame's logic (drawing off).
void HomeLogicFrame();

/// Starts a visit in the booted game and brings it to its busiest frame (every hair piece dragged, 51
/// bubbles, particles, the picker); false when the visit could not start.
bool BeginBusiestVisit();
/// Draws the visit frame and waits for the driver.
void DrawVisitFrame();
/// Runs one frame of the visit's logic with the finger held and moving (drawing off).
void VisitLogicFrame();

/// Median time from starting the program to its first loading frame drawn and on screen, milliseconds
/// (-1 when it never showed one).
double StartToFirstLoadingFrameMs(int runs);
struct VisitMemory {
  double peakMb = 0;
  bool windowed = false;  // in a window of an X server of its own, else headless
  int scenariosRun = 0;   // of the two whole visits, those that ended well
};
/// Peak resident memory of the program through a whole visit of every tool, and through a visit that
/// ends in a photo.
VisitMemory PeakMemoryOfVisits();
