// How many heaps the C allocator may keep. By default it gives threads
// heaps of their own, up to eight per core; memory freed in a decoder
// thread's heap mostly stays with the process, so a visit's picture decodes
// left some 30 MB more resident than needed.
#pragma once

namespace engine {

/// Caps the allocator at a few shared heaps. Call first in main, before any thread starts.
void LimitAllocatorArenas();

}  // namespace engine
