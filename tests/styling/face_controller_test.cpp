/*
 * Runs a seated customer frame by frame and checks her face pictures, voices, head tilt, eye
 * movement, accessories and selfie picture. Most tests go through Start, which seats the customer,
 * starts the visit and then initialises the face. Sprite names serve as the visible state: for
 * customer 0, head01_a is calm, head01_aa has the eyes shut, head01_b smiles and head01_d is
 * surprised. Voices are read from the calls recorded by a null audio backend, which is installed
 * before the AudioManager is created.
 */
#include "styling/face_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/user_data.h"
#include "engine/audio/audio_backend.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "kit/audio_manager.h"
#include "styling/eyes_ball_controller.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

class FaceControllerTest : public StylingTest {
 protected:
  void SetUp() override {
    StylingTest::SetUp();
    backend = std::make_shared<NullAudioBackend>();
    Audio::SetBackend(backend);
    profile.initDataStart();
    Node::Create("AudioManager", salon)->AddComponent<AudioManager>();
  }
  // Replaces both pointers, so a test may call it again for another customer once the former one
  // is destroyed. The visit is started before Init, with the face already seated.
  void Start(int id) {
    customer = Seat(id);
    face = customer->head->face;
    visit->SetIsStart(true);
    face->Init();
  }
  // A face without a sprite reads as an empty name, so the comparison fails instead of following a
  // null pointer.
  std::string Picture() const { return face->face->sprite ? face->face->sprite->name : ""; }
  // Reading also empties the record, so each call returns just the clips played since the one
  // before.
  std::vector<std::string> Voices() {
    std::vector<std::string> out;
    for (const AudioCall& c : backend->calls)
      if (c.op == "play") out.push_back(c.clip);
    backend->calls.clear();
    return out;
  }
  // Converts to whole frames at 60 a second. The added half rounds to the nearest frame, so 2.9 s
  // gives 174 frames even if the float product falls slightly short.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  std::shared_ptr<NullAudioBackend> backend;
  UserData profile;
  CharController* customer = nullptr;
  FaceController* face = nullptr;
};

TEST_F(FaceControllerTest, AShampooPressClosesTheEyesAndTheReleaseSmilesThenBlinksAgain) {
  Start(0);
  face->PlayFace(FACE_TYPE::wink1, 0, ACTION_TYPE::closeEyes, 0);
  Frames(1);
  EXPECT_EQ(Picture(), "head01_aa");
  const auto voices = Voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0] == "Hmm1" || voices[0] == "Hmm2");
  Seconds(5);  // eyes stay closed while washed: no blink opens them
  EXPECT_EQ(Picture(), "head01_aa");
  face->PlayFace(FACE_TYPE::smile, 0, ACTION_TYPE::end_click, 0);
  Frames(1);
  EXPECT_EQ(Picture(), "head01_b");
  Seconds(0.25f);
  EXPECT_EQ(Picture(), "head01_a");
  EXPECT_EQ(face->actionType, ACTION_TYPE::normal);
  // Counted from the release, the calm face comes at about frame 12 and the blink 180 frames
  // later, near frame 192. This wait ends at frame 190 (1 + 15 + 174) and the next one at 199, so
  // the two checks stand on either side of the blink.
  Seconds(2.9f);
  EXPECT_EQ(Picture(), "head01_a");
  Seconds(0.15f);  // the first blink, 3 s after the calm face
  EXPECT_EQ(Picture(), "head01_aa");
  Seconds(0.25f);
  EXPECT_EQ(Picture(), "head01_a");
}

TEST_F(FaceControllerTest, ReactionsChangeEveryThreeSecondsWithVoicesNeverTwiceTheSame) {
  struct Case {
    int customer;
    bool decor;
    std::vector<std::string> allowed;
  } cases[] = {
      {0, false, {"Surprise1", "Surprise2", "Happy1", "Happy2", "Hmm1", "Hmm2"}},
      {13, false, {"SurpriseMale", "HappyMale", "HmmMale"}},
      {2, true, {}},  // the decoration screen: silent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customer);
    Start(c.customer);
    // The flag is copied into the callback, so the visit can go on calling it after this case has
    // ended.
    visit->isDecorLayerShowing = [d = c.decor] { return d; };
    face->PlayFace(FACE_TYPE::smile, c.customer, ACTION_TYPE::hold, 0);
    std::string last;
    int changes = 0;
    // Each pass looks one frame in and then waits three seconds, so five passes see five reactions
    // in a row. The empty starting value of last lets the first picture count as a change.
    for (int step = 0; step < 5; ++step) {
      Frames(1);
      const std::string now = Picture();
      EXPECT_NE(now, last);
      last = now;
      ++changes;
      Seconds(3);
    }
    EXPECT_EQ(changes, 5);
    const auto voices = Voices();
    for (const std::string& v : voices)
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), v), c.allowed.end()) << v;
    // every reaction has its voice (normal and cringe have none, and are never picked)
    if (c.allowed.empty()) {
      EXPECT_TRUE(voices.empty());
    } else {
      // At least five and not exactly five, because the wait closing the last pass may already
      // bring a sixth reaction.
      EXPECT_GE(voices.size(), 5u);
    }
    Node::Destroy(customer->node());
    Frames(1);
  }
}

TEST_F(FaceControllerTest, TheBlinkStopsWhenToldAndForRoutinesItDoesNotOwn) {
  Start(0);
  face->stopWink = true;
  Seconds(4);
  EXPECT_EQ(Picture(), "head01_a");  // no blink while stopped
  face->stopWink = false;
  // a blink loop run by someone else (the gameplay screen) stands down once the face changes
  visit->StartRoutine(face->NormalWink(0));
  Seconds(1);
  face->PlayFace(FACE_TYPE::wink1, 0, ACTION_TYPE::closeEyes, 0);
  // The loop is now 3.5 s old, past its blink at 3 s and the reopening after it. Had it kept
  // running, the eyes would be open again.
  Seconds(2.5f);
  EXPECT_EQ(Picture(), "head01_aa");
  EXPECT_EQ(face->actionType, ACTION_TYPE::closeEyes);
}

TEST_F(FaceControllerTest, TheCalmFaceAfterAReleaseIsStoredSoTheNextPressStopsIt) {
  Start(0);
  face->PlayFace(FACE_TYPE::smile, 0, ACTION_TYPE::end_click, 0);
  Frames(1);
  ASSERT_TRUE(face->faceRoutine.IsRunning());  // the 0.2 s calm face
  // Pressed one frame after the release, while the calm face is still waiting. The half second
  // that follows outlasts the 0.2 s delay, so a routine that was not stopped would show head01_a
  // by then.
  face->PlayFace(FACE_TYPE::wink1, 0, ACTION_TYPE::closeEyes, 0);
  Seconds(0.5f);
  EXPECT_EQ(Picture(), "head01_aa");  // eyes stay shut mid-shampoo
}

TEST_F(FaceControllerTest, OffRoutineStopsOnlyTheFacesOwnRoutines) {
  Start(0);
  // a reaction started by the controller itself runs to its end
  visit->StartRoutine(face->ChangeFace(FACE_TYPE::surprise, 0, ACTION_TYPE::closeEyes, 0.5f));
  face->OffRoutine();
  EXPECT_FALSE(face->faceRoutine);
  // Waits past the 0.5 s given to ChangeFace. The surprise still appears because that routine was
  // started by the visit and OffRoutine ends only what the face has stored.
  Seconds(0.6f);
  EXPECT_EQ(Picture(), "head01_d");
  // with nothing stored OffRoutine leaves everything alone
  face->OffRoutine();
  EXPECT_EQ(Picture(), "head01_d");
}

TEST_F(FaceControllerTest, TheHeadTiltsTowardsTheFingerWithinItsBounds) {
  Start(0);
  HeadController* head = customer->head;
  const Vector3 rest = head->_defaultPos;
  // The two sides do not meet under the head: a finger 0.001 left of straight below gives 0, while
  // one 0.001 to the right gives 1.5. At head height they reach -3 and 3.
  struct Case {
    const char* name;
    Vector3 finger;
    float target;
  } cases[] = {
      {"far left, same height", {rest.x - 100, rest.y, 0}, -3},
      {"far right, same height", {rest.x + 100, rest.y, 0}, 3},
      {"just left of straight below", {rest.x - 0.001f, rest.y - 100, 0}, 0},
      {"just right of straight below", {rest.x + 0.001f, rest.y - 100, 0}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(head->TargetAngle(rest, c.finger), c.target, 1e-3f);
  }
  // held over the play area the head turns there a little each frame; release snaps it back
  MoveFinger({rest.x - 100, rest.y, 0});
  Input::QueuePointerDown(0, {100, 1000});
  Seconds(2);
  // The tilt of -3 degrees reads back as 357.
  EXPECT_NEAR(head->node()->localRotation().EulerAngles().z, 357, 0.05f);
  Input::QueuePointerUp(0, {100, 1000});
  Frames(1);
  EXPECT_NEAR(head->node()->localRotation().EulerAngles().z, 0, 1e-4f);
}

TEST_F(FaceControllerTest, TheEyesFollowTheFingerButNeverDropMoreThanPointFour) {
  Start(0);
  auto* eye = face->eyeSocket1->GetComponentInChildren<EyesBallController>();
  const Vector3 rest = eye->defaultPos;
  // The eye moves far less than the finger: four units to the right shift it by 0.1.
  const Vector3 seen = eye->LookAt({0, 3.6f, 0}, {4, 3.6f, 0});
  EXPECT_NEAR(seen.x, rest.x + 0.1f, 1e-5f);
  EXPECT_NEAR(seen.y, rest.y, 1e-5f);
  const Vector3 low = eye->LookAt({0, 3.6f, 0}, {0, -100, 0});
  EXPECT_NEAR(low.y, rest.y - 0.4f, 1e-5f);
  // The rest height in the socket's local units is therefore -0.24, and the 0.4 bound puts the
  // lowest point at -0.64.
  EXPECT_NEAR(low.y, -0.64f, 1e-5f);
  // finger held far below: only down to the bound, and back to rest on release
  MoveFinger({0, -4, 0});
  Input::QueuePointerDown(0, {540, 1400});
  Frames(3);
  EXPECT_GE(eye->node()->localPosition().y, -0.64f - 1e-5f);
  EXPECT_LT(eye->node()->localPosition().y, rest.y);
  Input::QueuePointerUp(0, {540, 1400});
  Frames(1);
  // Compared exactly, because the release must put the eye back in one frame and not ease it
  // there.
  EXPECT_EQ(eye->node()->localPosition(), rest);
}

TEST_F(FaceControllerTest, ChoosingTheWornAccessoryAgainTakesItOff) {
  Start(0);
  int spawned = 0;
  visit->spawnAccessory = [&](Node* slot, ACCESSORIES_TYPE, int) {
    ++spawned;
    return Node::Create("Acc", slot);
  };
  // Three calls leave three records: 3 is put on, 5 takes its place, and 5 again is taken off. The
  // removal is reported as id -1 with the same index 11 and spawns nothing, hence two spawns.
  customer->AddItem(ACCESSORIES_TYPE::glasses, 3, 11);
  customer->AddItem(ACCESSORIES_TYPE::glasses, 5, 11);
  customer->AddItem(ACCESSORIES_TYPE::glasses, 5, 11);
  ASSERT_EQ(visit->choices.size(), 3u);
  EXPECT_TRUE(visit->choices[0].isChoose);
  EXPECT_EQ(visit->choices[1].id, 5);
  EXPECT_FALSE(visit->choices[2].isChoose);
  EXPECT_EQ(visit->choices[2].id, -1);
  EXPECT_EQ(visit->choices[2].index, 11);
  EXPECT_EQ(spawned, 2);
  EXPECT_EQ(visit->dicItemUsed.count(ACCESSORIES_TYPE::glasses), 0u);
  // clothes have no slot here (the picker dresses the customer)
  customer->AddItem(ACCESSORIES_TYPE::clothes, 4, 13);
  EXPECT_EQ(visit->choices.size(), 3u);
  customer->AddItem(ACCESSORIES_TYPE::hat, 2, 12);
  // Removing a piece directly must clear its entry in dicItemUsed, just as choosing it twice does.
  customer->RemoveItem(ACCESSORIES_TYPE::hat);
  EXPECT_EQ(visit->dicItemUsed.count(ACCESSORIES_TYPE::hat), 0u);
}

TEST_F(FaceControllerTest, TheSelfieFaceIsTheCameraPictureTurnedAQuarterInsideTheMask) {
  customer = Seat(100);
  face = customer->head->face;
  auto source = std::make_shared<Texture2D>(3, 2);
  // Red carries the column and green the row, so each of the six pixels has its own colour and can
  // be traced through the turn.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source->SetPixel(x, y, Color(x / 4.0f, y / 4.0f, 1, 1));
  visit->captureTexture = source;
  visit->captureRotation = 270;  // a front camera held upright
  struct Case {
    bool fromCamera;
    int width, height;
  } cases[] = {{true, 2, 3}, {false, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromCamera);
    visit->isHaveCam = c.fromCamera;
    face->Init();
    const auto& tex = face->face->sprite->texture;
    ASSERT_EQ(tex->width(), c.width);
    ASSERT_EQ(tex->height(), c.height);
    // For example, source pixel (2, 0) with red 0.5 and green 0 is found at (1, 2) after the turn,
    // and stays at (2, 0) when the picture does not come from the camera.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        // source (x, y) goes to (H - 1 - y, x) when turned
        const Color got = c.fromCamera ? tex->GetPixel(1 - y, x) : tex->GetPixel(x, y);
        EXPECT_NEAR(got.r, x / 4.0f, 0.01f);
        EXPECT_NEAR(got.g, y / 4.0f, 0.01f);
      }
    EXPECT_FLOAT_EQ(face->face->node()->localScale().x, 1.5f);
    if (c.fromCamera) {
      // however few pixels the camera has, the picture covers the face frame and fills one side of it
      const Vector2 shown = face->face->sprite->size() * 1.5f, frame = face->faceMask->sprite->size();
      EXPECT_GE(shown.x, frame.x - 1e-3f);
      EXPECT_GE(shown.y, frame.y - 1e-3f);
      EXPECT_TRUE(std::fabs(shown.x - frame.x) < 1e-3f || std::fabs(shown.y - frame.y) < 1e-3f);
    }
    EXPECT_TRUE(face->faceMask->enabled());
    EXPECT_EQ(face->face->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(face->eyeSocket1->activeSelf());
    EXPECT_FALSE(face->eyeSocket2->activeSelf());
  }
  // reactions leave the selfie picture alone
  const auto shown = face->face->sprite;
  face->PlayFace(FACE_TYPE::smile, 100, ACTION_TYPE::hold, 0);
  Frames(2);
  EXPECT_EQ(face->face->sprite, shown);
}

TEST_F(FaceControllerTest, ThePhotoAreaIsMeasuredInCanvasUnits) {
  // The scale is a straight blend of the width and height ratios. For 1080x2400 on a 1080x1920
  // reference they are 1 and 1.25, so match 0.5 gives 1.125 and match 1 gives 1.25.
  struct Case {
    Vector2 screen, reference;
    float match, scale;
  } cases[] = {
      {{1080, 1920}, {1080, 1920}, 0.5f, 1},  {{540, 960}, {1080, 1920}, 0, 0.5f},
      {{1080, 2400}, {1080, 1920}, 1, 1.25f}, {{1080, 2400}, {1080, 1920}, 0.5f, 1.125f},
      {{1080, 2400}, {1080, 1920}, 7, 1.25f},  // the match is clamped to 0..1
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CharController::CanvasScale(c.screen, c.reference, c.match), c.scale);
}

}  // namespace
