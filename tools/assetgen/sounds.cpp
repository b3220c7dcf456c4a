#include "generators.h"

namespace assetgen {

void GenerateSounds(AssetOut& out) { (void)out; }

}  // namespace assetgen
