#include "generators.h"

namespace assetgen {

void GenerateHair(AssetOut&) {}

}  // namespace assetgen
