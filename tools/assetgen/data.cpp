#include "generators.h"

namespace assetgen {

void GenerateData(AssetOut& out) { (void)out; }

}  // namespace assetgen
