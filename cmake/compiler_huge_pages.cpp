// Loaded into the compiler by the build's compiler launcher (LD_PRELOAD) to
// spare it page faults. On virtual machines a fault costs tens of
// microseconds, and a compiler run that loads a precompiled header of a few
// hundred megabytes spent more time faulting than compiling:
// - the compiler maps its precompiled header privately and writable, so
//   every 4 KiB page it touches faults, and most are copied. Refused that
//   mapping, it reads the header into anonymous memory instead, as it does
//   whenever the mapping fails. A header being written is opened for
//   writing too, and its mapping, which only reserves the addresses the
//   header will name, is left alone;
// - anonymous mappings of 1 MiB and more are advised to use huge pages, one
//   fault for 2 MiB.
// Only the compiler proper (cc1plus, cc1) is changed, and only in how its
// memory is backed: what it writes is the same.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr size_t smallestPrecompiledHeader = size_t(16) << 20;
constexpr size_t smallestHugePageMapping = size_t(1) << 20;

// Set once, before the compiler's main runs.
bool inCompiler = false;

__attribute__((constructor)) void recogniseCompiler()
{
    inCompiler = std::strcmp(program_invocation_short_name, "cc1plus") == 0 ||
                 std::strcmp(program_invocation_short_name, "cc1") == 0;
}

// A private, writable mapping of a large file opened only for reading.
bool isPrecompiledHeaderRead(size_t length, int protection, int flags, int fd)
{
    return fd >= 0 && (flags & MAP_ANONYMOUS) == 0 && (flags & MAP_PRIVATE) != 0 && (protection & PROT_WRITE) != 0 &&
           length >= smallestPrecompiledHeader && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
}

} // namespace

extern "C" {

// The system call itself: looking the library's mmap up would allocate, and
// allocating maps memory.
void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    if (inCompiler && isPrecompiledHeaderRead(length, protection, flags, fd)) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    void* mapped = reinterpret_cast<void*>(syscall(SYS_mmap, address, length, protection, flags, fd, offset));
    if (inCompiler && mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) != 0 && length >= smallestHugePageMapping)
        madvise(mapped, length, MADV_HUGEPAGE);
    return mapped;
}

void* mmap64(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    return mmap(address, length, protection, flags, fd, offset);
}
}
