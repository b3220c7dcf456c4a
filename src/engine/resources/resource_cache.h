// Per-type cache of loaded assets by resource path. Misses are cached too,
// so a missing asset is looked for (and logged) once.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ResourceCache {
 public:
  template <class T>
  static std::shared_ptr<T> Get(const std::string& path, const std::function<std::shared_ptr<T>()>& load) {
    auto& m = Map<T>();
    auto it = m.find(path);
    if (it != m.end()) return it->second;
    auto v = load();
    m.emplace(path, v);
    return v;
  }
  template <class T>
  static bool Has(const std::string& path) {
    return Map<T>().count(path) > 0;
  }
  /// Forgets the entries of type T under `prefix` that nobody but the cache holds (misses stay: they cost
  /// nothing).
  template <class T>
  static void DropUnused(const std::string& prefix) {
    std::erase_if(Map<T>(), [&](const auto& entry) {
      return entry.first.rfind(prefix, 0) == 0 && entry.second && entry.second.use_count() == 1;
    });
  }
  static void ClearAll() {
    for (auto& clear : Clearers()) clear();
  }

 private:
  template <class T>
  static std::map<std::string, std::shared_ptr<T>>& Map() {
    static std::map<std::string, std::shared_ptr<T>>* m = [] {
      auto* mm = new std::map<std::string, std::shared_ptr<T>>();
      Clearers().push_back([mm] { mm->clear(); });
      return mm;
    }();
    return *m;
  }
  static std::vector<std::function<void()>>& Clearers() {
    static std::vector<std::function<void()>> v;
    return v;
  }
};

}  // namespace engine
