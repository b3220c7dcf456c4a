// The asset catalogue: turns ids into resource paths and loads them. A
// missing asset gives nothing, and the caller then shows nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
struct TextAsset;
}  // namespace engine

class GameReference : public engine::Component {
 public:
  /// The one catalogue, registered when its scene object wakes; it survives scene changes.
  static GameReference* instance;

  /// The twelve dye colours, by colour 0-11 (read from the hair colour table).
  std::vector<engine::Color> sprayColorList;

  void Awake() override;
  void OnDestroy() override;

  // Resource paths (exposed for tests and for callers that only need the path).
  static std::string HairPath(int colour, int hairIndex);
  static std::string AccPath(int type, int id);
  static std::string AccUIPath(int type, int id);
  static std::string FacePath(int customer, int expression);
  static std::string CharacterPath(int customer);
  static std::string BackgroundPath(int background);
  static std::string BackgroundUIPath(int background);
  /// Expression suffix of a FACE_TYPE value: 0 "a" ... 8 "dd"; empty for other values.
  static std::string FaceSuffix(int expression);

  std::shared_ptr<engine::Sprite> GetHairById(int colour, int hairIndex) const;
  std::shared_ptr<engine::Sprite> GetAccById(int type, int id) const;
  std::shared_ptr<engine::Sprite> GetAccUIById(int type, int id) const;
  std::shared_ptr<engine::Sprite> GetFaceById(int customer, int expression) const;
  /// The customer's template description (built into a scene object by the customer builder).
  std::shared_ptr<engine::TextAsset> GetCharacterById(int customer) const;
  std::shared_ptr<engine::Sprite> GetBackgroundById(int background) const;
  std::shared_ptr<engine::Sprite> GetBackgroundUIById(int background) const;

  /// Reads "Json/HairColors" into sprayColorList.
  void LoadSprayColors();
};
