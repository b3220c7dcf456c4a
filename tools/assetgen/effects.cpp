#include "generators.h"

namespace assetgen {

void GenerateEffects(AssetOut&) {}

}  // namespace assetgen
