// The photo files in the temporary cache. Only the last photo is ever read
// (the share sheet sends it), so each new photo takes the place of the ones
// before it instead of adding one file a run.
#pragma once
#include <string>
#include <string_view>

namespace PhotoCache {

/// A name the photo step writes: "Photo" + 14 digits + ".jpg".
bool IsPhotoFileName(std::string_view name);

/// Removes the photo files in `folder` except the one named `keep` (empty: all of them). Other files and
/// folders stay. Returns how many went; a file that cannot be removed is logged and left.
int RemoveOtherPhotos(const std::string& folder, const std::string& keep);

}  // namespace PhotoCache
