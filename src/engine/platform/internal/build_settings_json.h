// The build settings as the JSON library's value: for the engine's own
// files and for tests that set up a run's settings.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/platform/build_settings.h"

namespace engine {

/// The whole settings object.
const nlohmann::json& BuildSettingsJson();
/// Replaces the settings.
void SetBuildSettingsJson(nlohmann::json settings);

}  // namespace engine
