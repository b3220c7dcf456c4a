// The customer's face: the expression picture, the blink loop at rest, the
// reactions to the tools with their voice sounds, and foam when the shampoo
// touches the face. Every face routine checks that no newer change has come
// since it began, so a routine started by someone else (and therefore not
// stopped by OffRoutine) cannot open or close the eyes out of turn.
#pragma once
#include <cstdint>

#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace engine {
class Collider2D;
class Node;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class FaceController : public engine::Component {
 public:
  /// Customer id of the selfie customer, who has no expression pictures.
  static constexpr int kSelfieId = 100;

  engine::SpriteRenderer* face = nullptr;
  /// Used only for the selfie face.
  engine::SpriteMask* faceMask = nullptr;
  engine::Node* eyeSocket1 = nullptr;
  engine::Node* eyeSocket2 = nullptr;
  ACTION_TYPE actionType = ACTION_TYPE::normal;
  /// Stops the blink loop (the photo view sets it; styling clears it). Checked before and after each wait.
  bool stopWink = false;
  /// The stored routine (run by this face); empty when none.
  engine::RoutineHandle faceRoutine;

  /// The foam gate shared with the hair pieces.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value) { _isActive = value; }
  float TimerBubble() const { return _timerBubble; }
  void SetTimerBubble(float seconds) { _timerBubble = seconds; }

  /// Face for a new visit: the selfie picture or the customer's own, then the blink loop.
  void Init();
  /// Routine: after `second` seconds shows `type` and reacts by `actionType`. The caller starts it.
  engine::Routine ChangeFace(FACE_TYPE type, int skinColor, ACTION_TYPE actionType, float second);
  /// Routine: back to the normal face 0.2 s later, then the blink loop.
  engine::Routine OffFace(int skinColor);
  /// Routine: the blink loop (eyes closed 0.2 s every 3 s while nothing else happens).
  engine::Routine NormalWink(int skinColor);
  /// When a routine is stored: stops every routine this face runs and forgets it.
  void OffRoutine();
  /// Cancels the face routine and starts `ChangeFace` on this face, stored.
  void PlayFace(FACE_TYPE type, int skinColor, ACTION_TYPE actionType, float second);
  /// Shows expression `type` of customer `skinColor` (nothing for the selfie customer).
  void SetPicture(int skinColor, FACE_TYPE type);

  void Update() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;

  /// The voice for an expression (empty for none): male forms for customer 13, `second` picks the "2" form.
  static const char* VoiceFor(FACE_TYPE type, int customer, bool second);

 private:
  void Play(const char* sound) const;
  void InitSelfie();
  bool _isActive = false;
  float _timerBubble = 0.05f;
  /// Grows with every change of expression; a routine that sees it move on stands down.
  std::uint32_t _faceVersion = 0;
};
