/*
 * Turns resource paths into loaded assets. Load resolves a path against the root folder by trying
 * extensions, then keeps the result in ResourceCache, so later loads share one object; prefabs
 * come from their registry instead. Sprites can be decoded ahead: Preload starts the decodes, and
 * LoadSprite, called directly or through TakeReadyPreloads, collects them. The root, the preload
 * map and the decode watch are shared by all calls and have no lock here.
 */
#include "engine/resources/resources.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/platform/debug_log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"
#include "engine/resources/resource_cache.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/prefab.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string g_root = "assets";

// Pictures being decoded ahead of their first Load, by resource path (main thread only).
std::map<std::string, std::future<DecodedPicture>>& Preloads() {
  // Allocated once and not destroyed at exit, so no future is torn down during static destruction.
  static auto* m = new std::map<std::string, std::future<DecodedPicture>>();
  return *m;
}
}  // namespace

void Resources::SetRoot(const std::string& dir) {
  g_root = dir;
  // Cached entries are keyed by path without the root, so keeping them would go on serving assets
  // from the old folder.
  UnloadUnusedAssets();
}

const std::string& Resources::root() {
  return g_root;
}

std::optional<std::string> Resources::Resolve(const std::string& path,
                                              std::initializer_list<const char*> exts) {
  // resource paths are relative and never climb out of the asset folder
  if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return std::nullopt;
  // The order decides between files of the same name: a .json is found before a .txt if listed
  // first. An empty extension accepts a path that already carries its own.
  for (const char* ext : exts) {
    fs::path p = fs::path(g_root) / (path + ext);
    std::error_code ec;
    // The error_code form does not throw; a file that cannot be examined counts as absent.
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

void Resources::UnloadUnusedAssets() {
  // Empties the cache even of assets still in use. Their holders keep them alive, but the next
  // Load of such a path makes a second object.
  ResourceCache::ClearAll();
  DropPreloads();
}

void Resources::ReleaseUnusedSprites(const std::string& pathPrefix) {
  ResourceCache::DropUnused<Sprite>(pathPrefix);
}

void Resources::Preload(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Has() is also true for a cached miss, so a picture known to be missing is not looked up
    // again.
    if (ResourceCache::Has<Sprite>(path) || Preloads().count(path)) continue;
    // A path that does not resolve is passed over silently; the warning comes when it is loaded.
    if (auto file = Resolve(path, {".png"})) Preloads().emplace(path, PictureDecoder::DecodeForOne(*file));
  }
}

std::vector<std::shared_ptr<Sprite>> Resources::TakeReadyPreloads(std::vector<std::string>& paths,
                                                                  size_t most) {
  std::vector<std::shared_ptr<Sprite>> out;
  // Paths leave the list once handled: taken now, or with no preload left under that name. With
  // three ready and most 2, two sprites are returned and the third path stays for the next call.
  std::erase_if(paths, [&](const std::string& path) {
    auto pre = Preloads().find(path);
    if (pre == Preloads().end()) return true;
    if (out.size() >= most || pre->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
    // The future is ready, so this does not wait for the decode. LoadSprite erases the map entry,
    // so pre must not be used afterwards. A failed load still removes the path.
    if (auto sprite = Load<Sprite>(path)) out.push_back(std::move(sprite));
    return true;
  });
  return out;
}

void Resources::DropPreloads() {
  Preloads().clear();
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path) {
  return ResourceCache::Get<TextAsset>(path, [&]() -> std::shared_ptr<TextAsset> {
    auto file = Resolve(path, {".json", ".txt", ".bytes", ""});
    if (!file) {
      Debug::LogWarning("Resource not found: " + path);
      return nullptr;
    }
    FileRead read = ReadWholeFile(*file, kAssetJsonMaxBytes);
    if (!read.ok()) {
      Debug::LogError("Resource " + path + " not loaded: " + *file + " " + read.why);
      return nullptr;
    }
    auto t = std::make_shared<TextAsset>();
    t->name = fs::path(path).filename().string();
    t->text = read.text();
    return t;
  });
}

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
  return ResourceCache::Get<AudioClip>(path, [&]() -> std::shared_ptr<AudioClip> {
    auto file = Resolve(path, {".wav", ".ogg"});
    if (!file) {
      Debug::LogWarning("Resource not found: " + path);
      return nullptr;
    }
    return AudioClip::Load(*file, fs::path(path).filename().string());
  });
}

namespace {

Resources::DecodeWatch& TheDecodeWatch() {
  static auto* watch = new Resources::DecodeWatch();  // outlives static teardown
  return *watch;
}

// The later flag matters just when the path is neither cached nor preloaded; otherwise the
// existing sprite or decode is used, whichever function asked.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, bool later) {
  return ResourceCache::Get<Sprite>(path, [&]() -> std::shared_ptr<Sprite> {
    auto file = Resources::Resolve(path, {".png"});
    if (!file) {
      Debug::LogWarning("Resource not found: " + path);
      return nullptr;
    }
    std::shared_ptr<Sprite> sprite;
    auto pre = Preloads().find(path);
    if (pre != Preloads().end()) {
      // Waits if the decode is still running, even for a later load, then removes the entry
      // because a future gives its result once.
      sprite = Sprite::FromPicture(*file, PictureDecoder::Await(pre->second));
      Preloads().erase(pre);
    } else if (later) {
      sprite = Sprite::LoadFromFileLater(*file);
    } else {
      // Told just before a picture is decoded during the load itself, so preloaded and deferred
      // sprites are not reported here.
      if (TheDecodeWatch()) TheDecodeWatch()(path);
      sprite = Sprite::LoadFromFile(*file);
    }
    // The hair model reads its pictures' alpha for its colliders and cuts.
    if (sprite && path.rfind("Hair/", 0) == 0) sprite->texture->isReadable = true;
    return sprite;
  });
}

}  // namespace

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) {
  return LoadSprite(path, false);
}

std::shared_ptr<Sprite> Resources::LoadSpriteLater(const std::string& path) {
  return LoadSprite(path, true);
}

void Resources::WatchDecodes(DecodeWatch watch) {
  // Replaces the previous watch; an empty one turns the reports off.
  TheDecodeWatch() = std::move(watch);
}

template <>
std::shared_ptr<Prefab> Resources::Load<Prefab>(const std::string& path) {
  // templates are registered by code, so they are looked up each time (never cached as missing)
  auto p = PrefabRegistry::Get().Find(path);
  if (!p) Debug::LogWarning("Resource not found: " + path);
  return p;
}

}  // namespace engine
