#include "generators.h"

namespace assetgen {

void GenerateCustomers(AssetOut&) {}

}  // namespace assetgen
