// The salon pieces that show the decoration in use: the chair, the counter,
// the photo-room backdrop and the salon background. Each follows its
// category's change message and, when it becomes active, shows the item in
// use from the ownership record.
#pragma once
#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/bus/disposables.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

namespace engine {
class Node;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class DataManager;

/// A piece whose sprite is the item in use of one category.
class DecorPiece : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Shows the item's sprite; an id missing from the catalogue shows the first row.
  void ShowItem(int id);
  /// The picture the item in use shows once the piece is enabled (the authored one for an empty catalogue).
  std::shared_ptr<engine::Sprite> SpriteInUse();

 protected:
  virtual DecorIndex Category() const = 0;
  /// An item's picture by resource path (decoded now unless a piece says otherwise).
  virtual std::shared_ptr<engine::Sprite> LoadItem(const std::string& path);
  /// The change effect (none by default).
  virtual void PlayEffect() {}
  void OnChange(int id);
  engine::SpriteRenderer* Renderer();
  engine::Disposables _disposables;
};

class ChairGameplay : public DecorPiece {
 public:
  void ChangeChair(int id) { ShowItem(id); }
  void ChangeDecorChairHandler(int id) { OnChange(id); }

 protected:
  DecorIndex Category() const override { return DecorIndex::CHAIR; }
  void PlayEffect() override;
};

class TableGameplay : public DecorPiece {
 public:
  /// Where the change effect plays (1.25 under it); the table itself when unset.
  engine::Node* _fxPos = nullptr;
  void ChangeTable(int id) { ShowItem(id); }
  void ChangeDecorTableHandler(int id) { OnChange(id); }

 protected:
  DecorIndex Category() const override { return DecorIndex::TABLE; }
  void PlayEffect() override;
};

class BackgroundPhotoRoom : public DecorPiece {
 public:
  void ChangeBackground(int id) { ShowItem(id); }
  void ChangeDecorBackgroundHandler(int id) { OnChange(id); }

 protected:
  DecorIndex Category() const override { return DecorIndex::BG; }
  // a full-screen backdrop seen only at the photo: decoded at its first draw
  std::shared_ptr<engine::Sprite> LoadItem(const std::string& path) override;
};

/// The salon wall: its picture is not decoration, it only sparkles on a background change and slides up
/// out of the way while the decoration screen is open.
class BackgroundGameplay : public engine::Component {
 public:
  static BackgroundGameplay* instance;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ChangeDecorBackgroundHandler(int id);
  /// Slides to the resting height plus `pixel` / 100 world units (absolute, so a quick close and reopen
  /// cannot drift).
  void MoveUp(float pixel);
  /// Slides back to the resting height.
  void MoveDown(float pixel);
  float restY() const { return _restY; }

 private:
  engine::Disposables _disposables;
  engine::TweenHandle _move;
  float _restY = 0;
};
