// The photo that ends a visit: the shutter (focus zoom, frame, flash), the
// last accessory scores, the photo view, the score label's count-up, the
// picture of the customer camera written as a JPEG into the temporary
// cache, and the end screen's save and share. Lives on the gameplay screen
// and joins it through its capture hook.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Button;
class Camera;
class Node;
class Text;
struct Prefab;
}  // namespace engine

class GameController;
class GamePlayUIController;

class PhotoController : public engine::Component {
 public:
  /// Builds the shutter pieces, the score label and the end-screen buttons on `screen`, wires the
  /// take-photo hook of `ui` and returns the controller.
  static PhotoController* Build(engine::Node* screen, GamePlayUIController* ui);
  /// The one on the gameplay screen; null outside the game scene.
  static PhotoController* Instance;

  GamePlayUIController* ui = nullptr;
  engine::Node* captureFrame = nullptr;
  engine::Node* flashCapture = nullptr;
  engine::Node* downSuccessNoti = nullptr;
  /// The score label's template, the label now on screen and its number.
  std::shared_ptr<engine::Prefab> scoreUiTemplate;
  engine::Node* _spawnScore = nullptr;
  engine::Text* scoreText = nullptr;
  /// The end-screen labels of the two heart buttons.
  engine::Text* _txtHeartNext = nullptr;
  engine::Text* _txtHeartNextAds = nullptr;

  /// The last photo: JPEG bytes, file name and the file in the temporary cache (empty until one is written).
  std::vector<std::uint8_t> imageBytes;
  std::string imageName;
  std::string pathImageCapture;
  bool _canShowPopupRating = false;
  /// The number the score label shows.
  int shownScore = 0;

  void OnClickCapture();
  void OnClickQuickCapture();
  void HandleCapture();
  /// The photo step.
  void CaptureFunc();
  void OnClickDownload();
  void OnClickShare();
  void LogCamera();
  void ShowPopupRating();

  /// Adds the score of each accessory worn (necklace, glasses, hat, earring): ten each with the decoration
  /// system, otherwise the small random amount.
  static void ScoreAccessories(GameController& gc, bool decorSystem);

  void OnDestroy() override;

 private:
  engine::Routine Shutter();
  engine::Routine SaveCameraView();
  engine::Routine ShowScore(int score);
  void StageFocus();
  void StageDevelop();
  void SetupUIAfterCapture();
  void SpawnUIScore();
  void ShowSuccessNoti();
  void ZoomInOutCam();
  void EnablePhotoButtons(bool on);
  engine::Camera* CustomerCamera();
  GameController* Controller() const;

  engine::RoutineHandle _shutter, _save, _count;
  engine::SequenceHandle _notiSeq;
  /// The photo camera under the customer's camera point; it goes with the customer it was made for.
  engine::NodeRef _customerCam;
};
