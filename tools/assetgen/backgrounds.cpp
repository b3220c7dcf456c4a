#include "generators.h"

namespace assetgen {

void GenerateBackgrounds(AssetOut&) {}

}  // namespace assetgen
