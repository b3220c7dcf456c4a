// What the program boots: the game (loading scene, then the game scene) or,
// with --demo, the engine demonstration scene.
#pragma once
#include <optional>

#include "app/command_line.h"
#include "engine/math/vector.h"

namespace engine {
class Node;
}

/// Called as soon as the asset folder is known, before the renderer starts: decodes the first screens'
/// pictures meanwhile.
void PrepareBoot(const CommandLine& cl);
/// Registers the scenes and loads the first one.
void BootGame(const CommandLine& cl);
/// Releases what BootGame set up (services, scenes).
void ShutdownGame();
/// Screen point (pixels, origin bottom-left) at which the scenario runner taps a node.
std::optional<engine::Vector2> NodeScreenPoint(engine::Node* node);

/// The game's own boot: registers the loading and game scenes and loads the loading scene.
void RegisterGameScenes(const CommandLine& cl);
/// Builds the engine demonstration scene (sprites, a button, text, particles) as the active scene.
void LoadDemoScene();
