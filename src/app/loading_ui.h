// The loading screen: a timed bar that loads the game scene behind it and,
// at 80 %, runs the data step that needs remote values (customer lists,
// home layout, end-of-loading set-up); at 100 % it hides itself and hands
// over to the home screen. The bar is held just below 80 % until the game
// scene has been prepared, activated and started, because the data step
// works on that scene's objects. It survives the scene change.
#pragma once
#include <functional>
#include <memory>

#include "engine/time/routine.h"
#include "services/cv_singleton.h"

namespace engine {
class Image;
struct AsyncOperation;
}  // namespace engine

class LoadingUI : public CorvaneSDK::CV_Singleton<LoadingUI> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "LoadingUI";
  /// The bar (a filled image); set when the screen is built.
  engine::Image* _loadingProgress = nullptr;
  /// Moment (on the tracking clock, seconds) at which loading ends.
  float _loadingTime = 10;
  /// Seconds the bar has been running.
  float _loadingTimeTracking = 0;
  /// The bar advances only while true.
  bool _isStart = false;
  /// The 80 % data step has run.
  bool _isLoadDataDone = false;
  /// Once-only latch of the shortening; also set when loading finishes.
  bool loadingTimeCut = false;

  /// Share of the loading time at which the data step runs.
  static constexpr float kDataStepShare = 0.8f;
  /// Build index of the scene loaded behind the bar.
  int gameSceneIndex = 1;
  /// Whether the game scene can take the data step; the default asks the scene load and GameManager.
  std::function<bool()> isGameSceneReady;

  bool IsStart() const { return _isStart; }
  void SetIsStart(bool v) { _isStart = v; }
  /// Loading finished (the screen is hidden).
  bool IsLoadingComplete() const { return _isLoadingComplete; }
  /// Ends the bar `seconds` from now (shortening or lengthening it) and resumes it; unless `ignoreLatch`,
  /// only the first such call takes effect.
  void DecreaseTimeLoading(float seconds, bool ignoreLatch);
  /// The 80 % step: customer lists from remote values, home layout, end-of-loading set-up.
  void HandleLoadDataFromRemote();
  /// The 100 % step: fades the screen away over kFadeSeconds while the home screen's entrance plays, then
  /// hides it; 0.5 s after the step the home screen greets the player.
  void DoneLoading();
  /// How long the loading screen takes to fade across to the home screen.
  static constexpr float kFadeSeconds = 0.25f;
  /// Share of the bar shown (0 to 1).
  float fillAmount() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool GameSceneReady();
  engine::Routine FadeAway();
  void RequestCameraPermission();
  std::shared_ptr<engine::AsyncOperation> _op;
  bool _isLoadingComplete = false;
  bool _readyLogged = false;
  long _loadStartFrame = 0;
  double _loadStartReal = 0;
};
