// Builds the two home-screen layouts on the main canvas: the classic one,
// a single row of large portrait cards, and the new one, two rows of
// smaller cards. Both carry every customer and the selfie card and are
// driven by HomeUIController.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}

class HomeUIController;

enum class HomeLayout { Classic, New };

/// Customer ids on the roster in scene order (the selfie card, id 100, comes last).
const std::vector<int>& RosterOrder();
/// Starts decoding the pictures of `layout`'s first `cards` cards, as they will be shown on `canvas` (see
/// BuildPortrait, which queues the rest).
void QueueRosterPictures(engine::Node* canvas, HomeLayout layout, int cards);
/// How many cards of `layout` the roster's first screen may show.
int FirstScreenCards(HomeLayout layout);
/// The pictures BuildHomeLayout loads for `layout`, apart from the cards' portraits (worth decoding ahead).
std::vector<std::string> HomeLayoutPictures(HomeLayout layout);
/// Builds a layout under `canvas` (inactive until the main canvas starts).
HomeUIController* BuildHomeLayout(engine::Node* canvas, HomeLayout layout);
