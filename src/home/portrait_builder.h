// Builds one portrait card of the home roster from the customer's data
// file: the flat back layer (back hair, eyes, neck), the clothes, the face
// (swapped for the wink) and the front hair, clipped to the card's window,
// with a name tag, a twinkling star and the "new" badge. The selfie card
// shows the stock face under a camera mark. The customer's pictures are
// decoded on workers at the size the window shows them; once a card is
// first shown (or, one card a frame, when its pictures are in) its layers
// are made, drawn into one picture per face, and let go with their pictures.
#pragma once
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Node;
}

class HomeItemController;
class HomeUIController;

/// What a card needs from a customer's data file.
struct CustomerLook {
  std::string name, back, front, clothes, body;
  /// Pixels from the face centre down to the clothes' neck hole.
  float neckDrop = 370;
  /// Pixels from the face centre down to the body picture's pivot.
  float bodyDrop = 605;
};

/// Reads customer `faceId`'s look from the JSON text of its data file; a member of the wrong type keeps its
/// default with a log line naming `source`.
CustomerLook ParseCustomerLook(const std::string& text, int faceId, const std::string& source);

/// How the cards of one layout look.
struct PortraitStyle {
  /// Card size, canvas units.
  engine::Vector2 size{520, 760};
  /// 9-sliced card picture.
  std::string card = "UI/Common/panelWhite";
  /// Inset of the picture window from the card's edge.
  float windowInset = 34;
  /// Face width as a share of the window width.
  float faceShare = 0.86f;
  int nameFontSize = 48;
  float nameTagHeight = 104;
};

/// Builds the card for customer `faceId` (or 100 for the selfie card) under `parent`, owned by `home`.
HomeItemController* BuildPortrait(engine::Node* parent, int faceId, const PortraitStyle& style,
                                  HomeUIController* home);

/// Starts decoding customer `faceId`'s card pictures on the workers, at the size a card of `style` shows them
/// with `pixelsPerCanvasUnit` screen pixels per canvas unit (the card's build asks again, at no cost then).
void QueuePortraitPictures(int faceId, const PortraitStyle& style, float pixelsPerCanvasUnit);

/// The soft window colour behind customer `faceId`.
engine::Color PortraitTint(int faceId);
