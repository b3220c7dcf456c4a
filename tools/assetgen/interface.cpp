// Interface art and the seasonal themes.
#include "generators.h"

namespace assetgen {

void GenerateInterface(AssetOut& out) { (void)out; }

}  // namespace assetgen
