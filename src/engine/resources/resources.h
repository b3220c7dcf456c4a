// Loads assets by resource path from the asset folder: "Hair/Color1/braidL"
// is a sprite from Hair/Color1/braidL.png (with its .meta.json settings),
// "Json/BackgroundConfig" a text asset, "Sounds/Button" a clip, a prefab
// path a registered template. A missing path gives null and a log line.
// Loaded assets are cached by path.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextAsset;
struct Sprite;
class AudioClip;
struct Prefab;

class Resources {
 public:
  /// The asset folder (build/assets by default; set by the program at start).
  static void SetRoot(const std::string& dir);
  static const std::string& root();
  /// Loads T by resource path; null and a log line when there is none.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path);
  /// As Load<Sprite>, but a picture not loaded yet has its pixels decoded only at its first draw or read
  /// (Sprite::LoadFromFileLater): for big pictures of screens that may not show soon. Its texture's
  /// Prefetch starts the decode ahead of the first draw. Later Loads of the path share the same sprite.
  static std::shared_ptr<Sprite> LoadSpriteLater(const std::string& path);
  /// The file behind a resource path with one of the given extensions, if it exists and stays inside the
  /// root.
  static std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> exts);
  /// Drops every cached asset (tests, or after a theme change frees memory).
  static void UnloadUnusedAssets();
  /// Drops the cached pictures under `pathPrefix` ("UI/Loading/") that only the cache still holds (a screen
  /// gone for good let go of its own), so their memory goes; a later Load decodes them again.
  static void ReleaseUnusedSprites(const std::string& pathPrefix);
  /// Starts decoding these pictures ("UI/Loading/logo") on the decoder's workers, so a later Load<Sprite>
  /// only uploads them; a path already loaded or queued, or without a file, is left alone.
  static void Preload(const std::vector<std::string>& paths);
  /// Loads, as Load<Sprite> would, up to `most` of `paths` whose preload has finished decoding, and takes
  /// them out of `paths` with those no longer waiting (loaded already, or never preloaded); never waits.
  static std::vector<std::shared_ptr<Sprite>> TakeReadyPreloads(std::vector<std::string>& paths, size_t most);
  /// Forgets the preloaded pictures nobody loaded (their pixels go).
  static void DropPreloads();
  /// Called with the path of every picture a Load<Sprite> decodes on the calling thread because it was not
  /// preloaded (null: nobody asks). Start-up uses it to check its build steps only take pixels decoded ahead.
  using DecodeWatch = std::function<void(const std::string& path)>;
  static void WatchDecodes(DecodeWatch watch);
};

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path);
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);
template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path);
template <>
std::shared_ptr<Prefab> Resources::Load<Prefab>(const std::string& path);

}  // namespace engine
