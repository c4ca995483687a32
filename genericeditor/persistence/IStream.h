#pragma once

#include "framework/memapi/ComInterfaces.h"

#include <cstdint>

namespace MemAPI_vst_kelta_keltb {

struct ULARGE_INTEGER {
    uint64_t QuadPart = 0;
};
struct LARGE_INTEGER {
    int64_t QuadPart = 0;
};
struct tagSTATSTG;

// A host's byte stream (interface id ShellId::Stream). Read and Write
// answer the bytes they moved in *done; a short move is an error.
class IStream : public IUnknown {
public:
    virtual int Read(void* buffer, unsigned int count, unsigned int* done) = 0;
    virtual int Write(const void* buffer, unsigned int count, unsigned int* done) = 0;
    virtual int Seek(LARGE_INTEGER offset, unsigned int origin, ULARGE_INTEGER* position) = 0;
    virtual int SetSize(ULARGE_INTEGER size) = 0;
    virtual int CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                       ULARGE_INTEGER* written) = 0;
    virtual int Commit(unsigned int flags) = 0;
    virtual int Revert() = 0;
    virtual int LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, unsigned int type) = 0;
    virtual int UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, unsigned int type) = 0;
    virtual int Stat(tagSTATSTG* status, unsigned int flags) = 0;
    virtual int Clone(IStream** copy) = 0;

protected:
    ~IStream() = default;
};

} // namespace MemAPI_vst_kelta_keltb
