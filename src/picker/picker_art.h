// Pictures both the picker panel and the background chooser show, named once
// so their builders and the lists of pictures decoded ahead agree.
#pragma once

namespace picker_art {
inline constexpr const char* kHand = "UI/Common/handPointer";
inline constexpr const char* kNewMark = "UI/Common/badgeNew";
inline constexpr const char* kHighlight = "UI/Picker/bagHighlight";
}  // namespace picker_art
