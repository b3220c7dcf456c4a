// Decoration catalogues and their pictures.
#include "generators.h"

namespace assetgen {

void GenerateDecor(AssetOut& out) { (void)out; }

}  // namespace assetgen
