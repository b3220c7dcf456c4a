// A customer in an empty world with the generated assets, the finger
// follower (a "Player" trigger on a rigidbody) and a visit record that
// notes the accessory choices it is told about.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_reference.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/animation.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"
#include "styling/bubble_controller.h"
#include "styling/char_controller.h"
#include "styling/customer_builder.h"
#include "styling/hair_controller.h"
#include "styling/visit_state.h"

// One call of SetItemChoose, with the fields in the order of its arguments.
struct ChoiceNote {
  ACCESSORIES_TYPE type;
  int id;
  int index;
  bool isChoose;
};

// The override only notes the call and does not pass it on to VisitState, so the base class's own
// handling does not run.
class RecordingVisit : public VisitState {
 public:
  std::vector<ChoiceNote> choices;
  void SetItemChoose(ACCESSORIES_TYPE t, int id, int index, bool isChoose) override {
    choices.push_back({t, id, index, isChoose});
  }
};

class StylingTest : public EngineTest {
 protected:
  // The base set-up runs first. Preferences are opened before any node exists, so objects created
  // later read this test's own empty store.
  void SetUp() override {
    EngineTest::SetUp();
    // Set only when it differs, which leaves the root untouched from one test to the next.
    if (engine::Resources::root() != SALON_ASSET_DIR) engine::Resources::SetRoot(SALON_ASSET_DIR);
    engine::SortingLayers::Set({"Background", "Default", "Furniture", "Back Hair", "Character", "Eyes",
                                "Face", "Front Hair", "Accessories", "Effects"});
    // The process id keeps test programs running side by side from sharing a file; a leftover with
    // the same name is removed before opening.
    _prefs =
        std::filesystem::temp_directory_path() / ("styling_test_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(_prefs);
    engine::PlayerPrefs::Open(_prefs.string());
    engine::Debug::SetEcho(false);
    RegisterCustomerTemplates();
    salon = engine::Node::Create("Salon");
    visit = salon->AddComponent<RecordingVisit>();
    engine::Node* fingerParent = engine::Node::Create("FingerParent", salon);
    finger = engine::Node::Create("Finger", fingerParent);
    finger->tag = "Player";
    finger->AddComponent<engine::Rigidbody2D>();
    finger->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.4f, 0.4f});
    visit->_mouseObject = finger;
    holder = engine::Node::Create("CharacterHolder", salon);
  }
  // The store is closed before its file is removed, and the base class is taken down last.
  void TearDown() override {
    engine::PlayerPrefs::Close();
    std::filesystem::remove(_prefs);
    EngineTest::TearDown();
  }
  /// Customer `id` in the chair, awake and started.
  CharController* Seat(int id = 0) {
    visit->charIDChoice = id;
    CharController* ch = BuildCustomer(id, holder);
    // Set before the frame runs, so that code starting in it already finds the customer in the
    // visit.
    visit->character = ch;
    Frames(1);
    return ch;
  }
  // The visit's position and the node move together, because some strokes take mousePos and others
  // go by the finger's collider.
  void MoveFinger(engine::Vector3 p) {
    visit->mousePos = p;
    finger->SetPosition(p);
  }
  // Settings such as the comb versions are read from the preferences, so writing there selects the
  // behaviour.
  void Remote(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  /// A lone hair piece of `style` and `colour` hanging from a root at `rootPos`, awake and started.
  HairController* MakePiece(engine::Vector3 rootPos, float length = 1, int style = 7, int colour = 2,
                            const std::string& layer = "Back Hair") {
    engine::Node* pivot = engine::Node::Create("Root", salon);
    pivot->SetPosition(rootPos);
    engine::Node* piece = engine::Node::Create("Piece", pivot);
    piece->tag = "Hair";
    piece->SetLocalScale({1, length, 1});
    // Kept inactive while the components are added and wired, so the piece does not wake with its
    // sprite, root or collider still unset.
    pivot->SetActive(false);
    auto* h = piece->AddComponent<HairController>();
    h->_hairSpr = piece->AddComponent<engine::SpriteRenderer>();
    // The style reaches the piece only through this picture; _hairIndex is not set here.
    h->_hairSpr->sprite = engine::Resources::Load<engine::Sprite>(GameReference::HairPath(colour, style));
    h->_hairSpr->sortingLayerName = layer;
    h->root = pivot;
    h->_hairColor = colour;
    h->col = piece->AddComponent<engine::BoxCollider2D>();
    h->blowAnim = piece->AddComponent<engine::Animation>();
    pivot->SetActive(true);
    h->Init();
    return h;
  }
  engine::Collider2D* FingerCollider() { return finger->GetComponent<engine::Collider2D>(); }

  engine::Node* salon = nullptr;
  engine::Node* finger = nullptr;
  engine::Node* holder = nullptr;
  RecordingVisit* visit = nullptr;

 private:
  std::filesystem::path _prefs;
};
