#include "generators.h"

namespace assetgen {

void GenerateAccessories(AssetOut&) {}

}  // namespace assetgen
