// What the held tool does to the whole hair list each frame: the shower lets
// hair under it fall straight, the dryer blows every piece away from the
// finger, the towel (and the newer comb) drag the touched pieces towards
// it, and the scissors keep a short timer for the rain of cut hair. The
// tool controller calls these from its touch handlers.
//
// Angles are degrees about z. A piece hangs along its local -y axis, so the
// finger angle (from the finger to the root) plus 90 points the piece away
// from the finger and minus 90 points it at the finger. Sorting orders come
// from the root's distance to the finger, scaled by 1000 around 10 units.
#pragma once
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class Node;
class ParticleSystem;
}  // namespace engine

class EffectController;
class HairController;

namespace HairStrokes {

/// Half width of the shower's column (world units).
constexpr float kShowerHalfWidth = 0.2f;

/// Shower: pieces whose root is within the column and below the finger hang straight at their full length.
void CreateWater(const std::vector<engine::Ref<HairController>>& hairList, engine::Vector3 mousePos);
/// Dryer: the air stream at the finger, turned away from the hair holder; every piece blown away from the
/// finger, nearer ones drawn above, at full length, swaying.
void BlowHair(const std::vector<engine::Ref<HairController>>& hairList, engine::Vector3 mousePos,
              engine::ParticleSystem* airStream, const engine::Node* follower,
              const engine::Node* hairHolder);
/// Towel, and the comb when "item_comb_version" is not 0: every piece with its towel flag follows the finger,
/// shown at a fifth of the distance (between the shortest length and its own), farther ones above. With
/// "item_comb_hair_version" 1 the comb moves only pieces on `sortingLayerHairChoose`.
void ItemTowel(const std::vector<engine::Ref<HairController>>& hairList, engine::Vector3 mousePos,
               ITEM_TYPE tool, const std::string& sortingLayerHairChoose);
/// The comb's release timer, every frame of a visit: with the newer comb in hand, every `period` seconds each
/// piece lets go. Returns true when it let go this frame.
bool CheckUnfollowHair(const std::vector<engine::Ref<HairController>>& hairList, ITEM_TYPE tool, float dt,
                       float& tracking, float period);
/// The hair layer the comb grabs: the first collider tagged "Hair" under the pointer's screen position
/// (a camera ray of 1500 units); empty when none.
std::string PickCombLayer(const engine::Camera& camera, engine::Vector2 screenPos);
/// Scissors, each held frame: counts `timeExit` down; below 0 it goes back to 0.3 and the rain stops
/// looping (returns true then). Shows the cut trail.
bool ScissorsHeld(float& timeExit, float dt, EffectController* effects);
/// Spray mist for tools 7-24: white for the machines and the growth spray, the spray colour for a colour;
/// the colour is set only when the mist is not already playing.
void SprayMist(engine::ParticleSystem* mist, ITEM_TYPE tool,
               const std::vector<engine::Color>& sprayColorList);
/// Release of the shower: the water stops.
void StopWater(EffectController* effects);

/// Sorting orders of the two rules: nearer above (dryer, older comb) and farther above (drag).
int NearAboveOrder(float distance);
int FartherAboveOrder(float distance);
/// Length shown by the drag at `distance`.
float DragLength(float distance, float hairLength);

}  // namespace HairStrokes
