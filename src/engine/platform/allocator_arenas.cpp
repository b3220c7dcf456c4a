#include "engine/platform/allocator_arenas.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

namespace {
// two heaps, so the decoder workers seldom wait on the main thread's
constexpr int kArenas = 2;
}  // namespace

void LimitAllocatorArenas() {
#if defined(M_ARENA_MAX)
  mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace engine
