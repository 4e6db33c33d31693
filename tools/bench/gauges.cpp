#include "gauges.h"

#include <pthread.h>

#include <cstdlib>
#include <ctime>

namespace {

// Only the main thread's allocations count. This is not a thread_local: a program whose only thread-local data is
// zero-filled is linked with its read-only relocations starting on an unmapped page, and then cannot start.
const pthread_t counted = pthread_self();
int allocations = 0;

[[maybe_unused]] void Count() {
    if (pthread_equal(pthread_self(), counted)) ++allocations;
}

double CpuTime() {
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

// Counted here and not at operator new, which Qt's strings and containers go past. The sanitizer needs malloc itself.
#ifndef __SANITIZE_ADDRESS__
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept { return Count(), __libc_malloc(size); }
void* calloc(size_t count, size_t size) noexcept { return Count(), __libc_calloc(count, size); }
void* realloc(void* memory, size_t size) noexcept { return Count(), __libc_realloc(memory, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept { return Count(), __libc_memalign(alignment, size); }
}
#endif

int AllocationsIn(const std::function<void()>& work) {
    const int before = allocations;
    work();
    return allocations - before;
}

double CpuTimeOf(const std::function<void()>& work) {
    const double before = CpuTime();
    work();
    return CpuTime() - before;
}
