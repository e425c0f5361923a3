// pofito: the game. See --help.
#include "engine/automation/CommandLine.h"

#include <cstdlib>   // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are rasterised on every core at once; without a cap, each of those threads keeps
    // a heap of its own (tens of megabytes that are never handed back) for the rest of the run.
    mallopt(M_ARENA_MAX, 2);
    // Pictures are large blocks that come and go with the scenes: each gets pages of its own,
    // handed back to the system when its scene goes (a fixed threshold keeps the allocator from
    // moving such blocks into the heap, where freed ones would stay resident).
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    return engine::runFromCommandLine(argc, argv);
}
