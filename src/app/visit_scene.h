// The salon pieces of a visit, built into the game scene: the sliding
// background, chair and table, the finger follower with its "Player"
// trigger, the tool effects and the tool controller on the salon root; and
// the gameplay screen on the main canvas, joined to the home screen and the
// shell through their seams.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

class GameManager;
class UIController;

/// Puts the tool controller and the visit's salon pieces on the salon root `root`.
void BuildVisitSalon(engine::Node* root, GameManager* gm);
/// The largest pictures BuildVisitSalon shows (worth decoding ahead).
std::vector<std::string> VisitSalonPictures();
/// Builds the gameplay screen under `screen` and fills the visit seams of the shell.
void BuildVisitScreen(engine::Node* screen, GameManager* gm, UIController* ui);
