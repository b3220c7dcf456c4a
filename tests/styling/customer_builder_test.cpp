/*
 * Builds customers by id and from description text, then checks the finished node tree: hair,
 * slots, face, eyes, the pictures shown and the heights of the accessory slots. The picture test
 * builds each customer twice, first with nothing preloaded and then after preloading the list from
 * CustomerPictures, and compares node names, texture names and raw pixels. Loops destroy their
 * customer and run a frame before the next id, so customers do not pile up under the shared
 * holder. Refused input must give null and leave a message, which is read from the log captured
 * between Debug::BeginCapture and Debug::EndCapture.
 */
#include "styling/customer_builder.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resource_cache.h"
#include "styling/eyes_ball_controller.h"
#include "styling/face_controller.h"
#include "styling/hair_controller.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

class CustomerBuilderTest : public StylingTest {
 protected:
  // The decode watcher is held by Resources, not by the test, and its callback refers to a local
  // vector. Clearing it here keeps a test that ends early from leaving a callback to a vector that
  // is gone.
  void TearDown() override {
    Resources::WatchDecodes(nullptr);
    StylingTest::TearDown();
  }
};

// What a built customer shows: every picture of her tree by node, with its file and pixels.
using Look = std::vector<std::pair<std::string, std::vector<uint8_t>>>;
// Renderers are noted first and masks second, so two builds of one customer can be compared entry
// by entry. A node without a sprite or texture is skipped, so a picture missing from one build
// makes its list shorter. Each entry owns its pixel vector and stays valid after the customer is
// destroyed.
Look LookOf(CharController* ch) {
  Look out;
  auto note = [&out](const Node* n, const std::shared_ptr<Sprite>& s) {
    if (s && s->texture) out.emplace_back(n->name + " " + s->texture->name, s->texture->rawData());
  };
  for (SpriteRenderer* sr : ch->node()->GetComponentsInChildren<SpriteRenderer>(true))
    note(sr->node(), sr->sprite);
  for (SpriteMask* m : ch->node()->GetComponentsInChildren<SpriteMask>(true)) note(m->node(), m->sprite);
  return out;
}

TEST_F(CustomerBuilderTest, EveryCustomerIsBuiltWithHairSlotsFaceAndEyes) {
  for (int id : {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
    SCOPED_TRACE(id);
    CharController* ch = BuildCustomer(id, holder);
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->hairList.empty());
    // Matching counts mean no strand hangs under the holder without an entry in the list.
    EXPECT_EQ(ch->hairList.size(), static_cast<size_t>(ch->hairHolder->childCount()));
    for (HairController* h : ch->hairList) {
      ASSERT_NE(h->_hairSpr->sprite, nullptr);
      EXPECT_EQ(h->root, h->node()->parent());
      EXPECT_EQ(h->node()->tag, "Hair");
    }
    for (Node* slot : {ch->glassesSlot, ch->necklaceSlot, ch->hatSlot, ch->earringSlot})
      EXPECT_NE(slot, nullptr);
    ASSERT_NE(ch->head, nullptr);
    ASSERT_NE(ch->head->face, nullptr);
    EXPECT_NE(ch->head->face->face->sprite, nullptr);
    EXPECT_NE(ch->head->face->eyeSocket1, nullptr);
    EXPECT_NE(ch->head->face->eyeSocket2, nullptr);
    Node::Destroy(ch->node());
    Frames(1);
  }
}

TEST_F(CustomerBuilderTest, ACustomerWhosePicturesWereDecodedAheadIsTheSameAndDecodesNoneHerself) {
  for (int id : {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 100}) {
    SCOPED_TRACE(id);
    // Both builds begin after an unload, so pictures left by the previous id cannot hide a
    // difference.
    Resources::UnloadUnusedAssets();
    CharController* plain = BuildCustomer(id, holder);
    ASSERT_NE(plain, nullptr);
    const Look before = LookOf(plain);
    Node::Destroy(plain->node());
    Frames(1);

    // Pictures cached by the plain build would let the second build decode nothing even with an
    // incomplete list. The plain customer is destroyed first so that her pictures are no longer in
    // use.
    Resources::UnloadUnusedAssets();
    const std::vector<std::string> pictures = CustomerPictures(id);
    Resources::Preload(pictures);
    std::vector<std::string> decodedHere;
    // The watcher goes in after Preload, so it records what BuildCustomer decodes and not the
    // preloading itself.
    Resources::WatchDecodes([&](const std::string& path) { decodedHere.push_back(path); });
    CharController* ahead = BuildCustomer(id, holder);
    Resources::WatchDecodes(nullptr);
    ASSERT_NE(ahead, nullptr);
    EXPECT_TRUE(decodedHere.empty()) << "missing from CustomerPictures: "
                                     << ::testing::PrintToString(decodedHere);
    // one listed but never loaded would be decoded for nothing at every visit
    for (const std::string& path : pictures) EXPECT_TRUE(ResourceCache::Has<Sprite>(path)) << path;
    // The selfie id 100 is built from customer 0's data and reports that id.
    EXPECT_EQ(ahead->customerId, id == 100 ? 0 : id);
    const Look after = LookOf(ahead);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].first, before[i].first);
      EXPECT_TRUE(after[i].second == before[i].second) << after[i].first << ": other pixels";
    }
    Node::Destroy(ahead->node());
    Frames(1);
  }
  Debug::BeginCapture();
  EXPECT_TRUE(CustomerPictures(7).empty());  // no such customer: nothing to decode, the build says why
  Debug::EndCapture();
}

TEST_F(CustomerBuilderTest, PlacesTheDropZonesOnTheSeatedCustomer) {
  CharController* ch = Seat(0);
  // world heights of the slots fall inside the drop zones of the tool controller
  EXPECT_GE(ch->hatSlot->position().y, 5.0f);
  EXPECT_LE(ch->hatSlot->position().y, 7.0f);
  EXPECT_GE(ch->glassesSlot->position().y, 2.2f);
  EXPECT_LE(ch->glassesSlot->position().y, 5.0f);
  // The zones do not touch here: glasses begin at 2.2 and earrings end at 2.15, so a slot at 2.18
  // would lie in neither.
  EXPECT_GE(ch->earringSlot->position().y, 1.2f);
  EXPECT_LE(ch->earringSlot->position().y, 2.15f);
  EXPECT_GE(ch->necklaceSlot->position().y, -2.4f);
  EXPECT_LE(ch->necklaceSlot->position().y, 0.3f);
  // the eyeball rests at its socket's rest position
  auto* eye = ch->head->face->eyeSocket1->GetComponentInChildren<EyesBallController>();
  ASSERT_NE(eye, nullptr);
  EXPECT_NEAR(eye->node()->position().y, 3.6f, 1e-4f);
  EXPECT_FALSE(ch->imageCapture->activeSelf());
}

TEST_F(CustomerBuilderTest, SelfieUsesTheFirstCustomersDataAndBadDataIsRefused) {
  CharController* selfie = BuildCustomer(100, holder);
  ASSERT_NE(selfie, nullptr);
  EXPECT_EQ(selfie->customerId, 0);
  Debug::BeginCapture();
  EXPECT_EQ(BuildCustomer(7, holder), nullptr);
  EXPECT_EQ(BuildCustomerFromText("{\"format\": 2}", "test", holder), nullptr);
  EXPECT_EQ(BuildCustomerFromText("not json", "test", holder), nullptr);
  // Here the text is readable JSON, but the pivot is a string. The whole customer must be refused,
  // not returned with a broken strand.
  EXPECT_EQ(BuildCustomerFromText("{\"format\": 1, \"hair\": [{\"pivot\": \"x\"}]}", "test", holder),
            nullptr);
  std::string log;
  for (const std::string& line : Debug::CapturedTexts()) log += line + "\n";
  Debug::EndCapture();
  // The message counts from one, so the refused id 7 appears as Character 8.
  EXPECT_NE(log.find("Character 8"), std::string::npos);
  EXPECT_NE(log.find("not a customer description"), std::string::npos);
}

TEST_F(CustomerBuilderTest, TemplatesAreRegisteredUnderTheCatalogPaths) {
  auto prefab = Resources::Load<Prefab>(GameReference::CharacterPath(16));
  ASSERT_NE(prefab, nullptr);
  Node* n = prefab->Instantiate(holder);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->GetComponent<CharController>()->customerId, 16);
}

}  // namespace
