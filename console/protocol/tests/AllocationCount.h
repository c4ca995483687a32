#pragma once

// Counts every heap allocation of the program, on every thread, and apart
// those of the calling thread and of the threads chosen to count. Include it
// in exactly one source file of a program: it replaces the program's
// operator new (which then takes its memory from malloc) and counts each
// malloc, calloc and realloc, through the sanitizer's allocation hooks in a
// build with AddressSanitizer or ThreadSanitizer, else by standing in front
// of the C library's. Qt's containers take their memory from malloc, so
// they are counted as well.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELTA_ALLOCATION_COUNT_BY_HOOKS 1
// The sanitizer runtime's (sanitizer/allocator_interface.h).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace AllocationCount {

inline std::atomic<std::uint64_t> counted{0};
inline thread_local std::uint64_t countedHere = 0;
// The allocations of the threads that chose to be counted (countThisThread).
inline std::atomic<std::uint64_t> countedOnChosen{0};
inline thread_local bool chosenHere = false;

// Allocations since the program started.
inline std::uint64_t allocations()
{
    return counted.load(std::memory_order_relaxed);
}

// Allocations the calling thread made since it started.
inline std::uint64_t allocationsOnThisThread()
{
    return countedHere;
}

// From now on the calling thread's allocations count in
// allocationsOnChosenThreads() too.
inline void countThisThread()
{
    chosenHere = true;
}

// Allocations the chosen threads made since they were chosen.
inline std::uint64_t allocationsOnChosenThreads()
{
    return countedOnChosen.load(std::memory_order_relaxed);
}

inline void count()
{
    counted.fetch_add(1, std::memory_order_relaxed);
    ++countedHere;
    if (chosenHere)
        countedOnChosen.fetch_add(1, std::memory_order_relaxed);
}

} // namespace AllocationCount

#ifdef KELTA_ALLOCATION_COUNT_BY_HOOKS

namespace AllocationCount {

inline void onMalloc(const volatile void*, std::size_t)
{
    count();
}

inline void onFree(const volatile void*) {}

[[maybe_unused]] inline const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);

} // namespace AllocationCount

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size)
{
    AllocationCount::count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    AllocationCount::count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    AllocationCount::count();
    return __libc_realloc(pointer, size);
}
}

#endif

void* operator new(std::size_t size)
{
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size != 0 ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size != 0 ? size : 1);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
