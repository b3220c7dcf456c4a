// How deep a JSON document from outside the program (a server's answer, a
// file on disk, an asset) may nest. The JSON library parses without
// recursion, but dumping, copying and comparing a value recurse, so a
// document nested tens of thousands of levels deep would overflow the
// stack later, far from where it came in. Such a document is refused when
// it is parsed, before anything else touches it.
#pragma once
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects accepted in a document; the game's own files stay well under it.
inline constexpr int kJsonMaxDepth = 64;

/// Nesting depth of arrays and objects in `text` (strings are skipped); stops counting past `limit`.
int JsonNestingDepth(std::string_view text, int limit = kJsonMaxDepth);

}  // namespace engine
