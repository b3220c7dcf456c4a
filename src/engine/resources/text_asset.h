// A data file loaded by resource path ("Json/BackgroundConfig").
#pragma once
#include <string>

namespace engine {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace engine
