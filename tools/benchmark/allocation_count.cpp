// The replacements live apart from their callers: where the compiler could see through them, it
// would take a `new` for the standard one and warn of a mismatched `free`.

#include "tools/benchmark/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

long gullywump::allocationsSoFar() { return allocations; }
