#pragma once
// Memory freed in bulk (a scene's pictures, a film's decoder) handed back to the system at once,
// where the C library keeps freed memory for itself otherwise (glibc); elsewhere nothing to do.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

inline void giveFreedMemoryBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
