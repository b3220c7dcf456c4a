// One declared remote variable: its name (the service's key and the
// preference key), how it is stored and read, and its declared default as
// text, parsed by the getter on every read.
#pragma once
#include <string>

namespace CorvaneSDK {

struct RemoteConfigData {
  enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2, JSON = 3, NUMBER_FLOAT = 4 };

  std::string VariableName;
  DATA_TYPE Type = DATA_TYPE::NUMBER;
  std::string DefaultValue;
};

}  // namespace CorvaneSDK
