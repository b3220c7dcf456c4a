/*
 * Puts up a share sheet through the presenter and carries out the target the player picks. Share
 * hands over the captions, the sheet answers with an index, and that index looks up the target
 * name that Run acts on. Run talks to SDL for the clipboard and for opening a folder. Results go
 * back through Answer, which posts them to the main thread dispatcher. A shared open flag lets
 * only one sheet be up at a time.
 */
#include "engine/platform/services/desktop_share_service.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/platform/main_thread_dispatcher.h"

namespace engine {

namespace {

// Index i here must mean the same target as index i in TargetCaptions, since the sheet reports
// only a position. Insert or reorder in both lists together.
const std::vector<std::string>& TargetNames() {
  static const std::vector<std::string> names{DesktopShareService::kCopyPath, DesktopShareService::kCopyLink,
                                              DesktopShareService::kOpenFolder};
  return names;
}

const std::vector<std::string>& TargetCaptions() {
  static const std::vector<std::string> captions{"Copy picture path", "Copy message and link",
                                                 "Open picture folder"};
  return captions;
}

bool ToClipboard(const std::string& text) {
  if (text.empty()) return false;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Debug::LogWarning(std::string("Share: clipboard refused the text: ") + SDL_GetError());
    return false;
  }
  return true;
}

// Takes the callback and target by value, because the posted job runs after the caller's variables
// may be gone. A null callback is dropped here, so callers need not check.
void Answer(ShareCallback done, ShareResult r, std::string target) {
  if (!done) return;
  MainThreadDispatcher::Get().Post(
      [done = std::move(done), r, target = std::move(target)] { done(r, target); });
}

}  // namespace

const char* ShareResultName(ShareResult r) {
  switch (r) {
    case ShareResult::Shared:
      return "Shared";
    case ShareResult::NotShared:
      return "NotShared";
    case ShareResult::Unknown:
      break;
  }
  return "Unknown";
}

// Bytes are read as unsigned char so that the shift gives an index from 0 to 15 even above 127. A
// space (0x20) becomes "%20" and the byte 0xC3 becomes "%C3"; slashes stay, keeping the path's
// structure.
std::string DesktopShareService::FolderUrl(const std::string& folder) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : folder) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (safe) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool DesktopShareService::Run(const std::string& target, const ShareRequest& r) {
  if (target == kCopyPath) return ToClipboard(r.filePath);
  if (target == kCopyLink) {
    std::string text = r.text;
    // One space separates message and link unless the message is empty or already ends in a
    // newline: "Hi" and "u" give "Hi u", while "" and "u" give "u".
    if (!r.url.empty()) text += (text.empty() || text.back() == '\n' ? "" : " ") + r.url;
    return ToClipboard(text);
  }
  if (target == kOpenFolder) {
    if (r.filePath.empty()) return false;
    // Made absolute first, as a bare "a.png" has an empty parent path.
    const std::filesystem::path folder = std::filesystem::absolute(r.filePath).parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    // our own picture's folder, never a link from data: the web-only rule of OpenURL does not apply
    if (SDL_OpenURL(FolderUrl(folder.string()).c_str()) != 0) {
      Debug::LogWarning(std::string("Share: cannot open the folder: ") + SDL_GetError());
      return false;
    }
    return true;
  }
  return false;
}

void DesktopShareService::Share(const ShareRequest& request, ShareCallback done) {
  if (*_open || !_presenter) {
    Debug::LogWarning(*_open ? "Share: a share sheet is already open"
                             : "Share: no share sheet on this build");
    Answer(std::move(done), ShareResult::NotShared, "");
    return;
  }
  *_open = true;
  // Both the sheet's callback and the not-shown branch below may need to answer, so they share one
  // holder for the callback instead of each owning a copy.
  auto finish = std::make_shared<ShareCallback>(std::move(done));
  // the sheet may outlive this service: it only touches the shared flag
  const bool shown =
      _presenter->Present(request, TargetCaptions(), [open = _open, request, finish](int picked) {
        *open = false;
        // A negative index or one past the list counts as closing the sheet without a choice.
        if (picked < 0 || picked >= static_cast<int>(TargetNames().size())) {
          Answer(std::move(*finish), ShareResult::NotShared, "");
          return;
        }
        const std::string& target = TargetNames()[static_cast<size_t>(picked)];
        Answer(std::move(*finish), Run(target, request) ? ShareResult::Shared : ShareResult::NotShared,
               target);
      });
  if (!shown) {
    *_open = false;
    Answer(std::move(*finish), ShareResult::NotShared, "");
  }
}

}  // namespace engine
