// The rain of cut hair under the scissors: one particle system whose
// picture follows the colour of the piece being cut.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

class HairCutController : public engine::Component {
 public:
  /// The cut-hair particle system.
  engine::ParticleSystem* particleHair = nullptr;
  /// One cut-hair picture per colour id 0-11 ("Effects/CutHair/cutHair1".."cutHair12").
  std::vector<std::shared_ptr<engine::Sprite>> hairCutList;

  /// Loads the twelve cut-hair pictures.
  void LoadPictures();
  /// Picture of `colour`, looping as asked, and starts the rain if it is not falling.
  void Init(int colour, bool isLoop);
  /// Stops the rain now if it falls.
  void StopParticle();
  /// Lets the rain run out: no new hair, what fell keeps falling.
  void StopLooping();
};
