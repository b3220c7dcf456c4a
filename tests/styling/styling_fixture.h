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
#include "engine/render/sorting_layers.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"
#include "styling/bubble_controller.h"
#include "styling/char_controller.h"
#include "styling/customer_builder.h"
#include "styling/visit_state.h"

struct ChoiceNote {
  ACCESSORIES_TYPE type;
  int id;
  int index;
  bool isChoose;
};

class RecordingVisit : public VisitState {
 public:
  std::vector<ChoiceNote> choices;
  void SetItemChoose(ACCESSORIES_TYPE t, int id, int index, bool isChoose) override {
    choices.push_back({t, id, index, isChoose});
  }
};

class StylingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (engine::Resources::root() != SALON_ASSET_DIR) engine::Resources::SetRoot(SALON_ASSET_DIR);
    engine::SortingLayers::Set({"Background", "Default", "Furniture", "Back Hair", "Character", "Eyes",
                                "Face", "Front Hair", "Accessories", "Effects"});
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
  void TearDown() override {
    engine::PlayerPrefs::Close();
    std::filesystem::remove(_prefs);
    EngineTest::TearDown();
  }
  /// Customer `id` in the chair, awake and started.
  CharController* Seat(int id = 0) {
    visit->charIDChoice = id;
    CharController* ch = BuildCustomer(id, holder);
    visit->character = ch;
    Frames(1);
    return ch;
  }
  void MoveFinger(engine::Vector3 p) {
    visit->mousePos = p;
    finger->SetPosition(p);
  }
  void Remote(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

  engine::Node* salon = nullptr;
  engine::Node* finger = nullptr;
  engine::Node* holder = nullptr;
  RecordingVisit* visit = nullptr;

 private:
  std::filesystem::path _prefs;
};
