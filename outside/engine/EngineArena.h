// Memory for the engine's many small, long-lived objects (records with their cells, long
// texts). They come from blocks of the engine's own, carved in sizes of 16 bytes and kept
// on a free list per size when freed, instead of from the general heap: a host that loads
// its tables while it parses SQL would otherwise interleave them with the parser's short-
// lived allocations and leave the heap full of scattered small holes, which makes every
// later allocation slower. Safe to use from several threads; blocks are never given back.
#pragma once

#include <cstddef>

void* ArenaAlloc(size_t Size);  // 16-byte aligned; raises std::bad_alloc
void ArenaFree(void* P);        // P from ArenaAlloc, or nil
