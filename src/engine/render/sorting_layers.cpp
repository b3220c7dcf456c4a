/*
 * Holds the ordered table of layer names, where a name's index is both its id and its drawing
 * position. Set and Reset replace the table and raise the version, which tells renderers to drop
 * their cached ids; an id is therefore only meaningful until the next change.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/platform/debug_log.h"

namespace engine {

namespace {

struct State {
  std::vector<std::string> names{"Default"};
  std::set<std::string, std::less<>> warned;
  unsigned version = 1;
};

State& S() {
  static State* s = new State();
  return *s;
}

}  // namespace

void SortingLayers::Set(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  // "Default" goes first unless listed: {"Back"} gives Default 0, Back 1, while {"Back",
  // "Default"} keeps Back at 0. Repeated names keep their first place.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) out.push_back("Default");
  for (const std::string& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  S().names = std::move(out);
  S().warned.clear();
  ++S().version;
}

int SortingLayers::NameToID(std::string_view name) {
  const auto& v = S().names;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SortingLayers::IDToName(int id) {
  const auto& v = S().names;
  return id >= 0 && id < static_cast<int>(v.size()) ? v[static_cast<size_t>(id)] : std::string();
}

int SortingLayers::ResolveID(std::string_view name) {
  const int id = NameToID(name);
  if (id >= 0) return id;
  // insert reports true only for a new name, so each undeclared name is logged once until the
  // table changes.
  if (S().warned.insert(std::string(name)).second)
    Debug::LogWarning("Sorting layer \"" + std::string(name) + "\" is not declared; drawn on \"Default\"");
  // Set and Reset both keep "Default" in the table, so this finds an id.
  return NameToID("Default");
}

const std::vector<std::string>& SortingLayers::Names() {
  return S().names;
}

unsigned SortingLayers::version() {
  return S().version;
}

void SortingLayers::Reset() {
  S().names = {"Default"};
  S().warned.clear();
  ++S().version;
}

}  // namespace engine
