// The pieces of the game's boot, for the boot itself and for tests that
// start the game with their own services.
#pragma once

/// Registers scene 0 (loading) and scene 1 (the game, built over several frames).
void RegisterSceneBuilds();
/// Creates what survives every scene: the asset catalogue, the toast canvas and its template.
void CreateSurvivors();
