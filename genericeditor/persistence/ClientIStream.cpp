/*
 * Carries a host's stream calls to a Qt I/O device as raw bytes, with no framing of its own. Read
 * and Write go through a QDataStream bound by setIODevice, while Seek moves the underlying device
 * itself. CopyTo is built on this object's Read and the target's Write, so it starts at the
 * device's current position. The remaining stream operations are declined with
 * MemAPI_NotImplemented.
 */
#include "genericeditor/persistence/ClientIStream.h"

#include "genericeditor/components/ShellIds.h"

#include <algorithm>
#include <vector>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

ClientIStream::ClientIStream() : Component<IStream>(ShellId::Stream) {}

void ClientIStream::setIODevice(QIODevice& device)
{
    // QDataStream does not take ownership here, so the device must outlive its use by this object.
    m_stream.setDevice(&device);
}

int ClientIStream::Read(void* buffer, unsigned int count, unsigned int* done)
{
    if (done != nullptr)
        *done = 0;
    if (device() == nullptr)
        return MemAPI_Failure;
    const int moved = m_stream.readRawData(static_cast<char*>(buffer), int(count));
    // A raw transfer answers -1 on error; the clamp reports that as 0 bytes instead of a huge
    // unsigned count.
    if (done != nullptr)
        *done = unsigned(std::max(moved, 0));
    return moved == int(count) ? MemAPI_Success : MemAPI_Failure;
}

int ClientIStream::Write(const void* buffer, unsigned int count, unsigned int* done)
{
    if (done != nullptr)
        *done = 0;
    if (device() == nullptr)
        return MemAPI_Failure;
    const int moved = m_stream.writeRawData(static_cast<const char*>(buffer), int(count));
    if (done != nullptr)
        *done = unsigned(std::max(moved, 0));
    return moved == int(count) ? MemAPI_Success : MemAPI_Failure;
}

int ClientIStream::Seek(LARGE_INTEGER offset, unsigned int origin, ULARGE_INTEGER* position)
{
    QIODevice* io = device();
    if (io == nullptr)
        return MemAPI_Failure;
    qint64 base = 0;
    bool known = true;
    switch (origin) {
    case 0:
        break;
    case 1:
        base = io->pos();
        break;
    case 2:
        base = io->size();
        break;
    default:
        known = false;
    }
    // The offset is signed: origin 2 with offset -10 on a 100-byte device goes to 90. An unknown
    // origin skips the seek.
    const bool moved = known && io->seek(base + offset.QuadPart);
    // QDataStream refuses writes once its status is bad, so a seek after a short transfer makes it
    // usable again.
    m_stream.resetStatus();
    if (position != nullptr)
        position->QuadPart = uint64_t(io->pos());
    return moved ? MemAPI_Success : MemAPI_Failure;
}

int ClientIStream::SetSize(ULARGE_INTEGER)
{
    return MemAPI_NotImplemented;
}

int ClientIStream::CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                          ULARGE_INTEGER* written)
{
    if (target == nullptr)
        return MissingTarget;
    if (device() == nullptr)
        return MemAPI_Failure;
    if (read != nullptr)
        read->QuadPart = 0;
    if (written != nullptr)
        written->QuadPart = 0;
    uint64_t left = count.QuadPart;
    std::vector<char> buffer(std::min<uint64_t>(left, CopyChunk));
    while (left > 0) {
        // A count of 150,000 is moved as 65,536, 65,536 and 18,928 bytes.
        const unsigned int chunk = unsigned(std::min<uint64_t>(left, CopyChunk));
        unsigned int got = 0;
        const int readResult = Read(buffer.data(), chunk, &got);
        if (read != nullptr)
            read->QuadPart += got;
        unsigned int put = 0;
        const int writeResult = got > 0 ? target->Write(buffer.data(), got, &put) : MemAPI_Success;
        if (written != nullptr)
            written->QuadPart += put;
        // Tested after the write, so the bytes of a short read still reach the target. With 70,000
        // asked and 66,000 available, the second round writes 464 bytes and then fails with both
        // counts at 66,000.
        if (writeResult != MemAPI_Success || put != got || readResult != MemAPI_Success)
            return MemAPI_Failure;
        left -= chunk;
    }
    return MemAPI_Success;
}

int ClientIStream::Commit(unsigned int)
{
    return MemAPI_NotImplemented;
}

int ClientIStream::Revert()
{
    return MemAPI_NotImplemented;
}

int ClientIStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned int)
{
    return MemAPI_NotImplemented;
}

int ClientIStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned int)
{
    return MemAPI_NotImplemented;
}

int ClientIStream::Stat(MemAPI_vst_kelta_keltb::tagSTATSTG*, unsigned int)
{
    return MemAPI_NotImplemented;
}

int ClientIStream::Clone(IStream**)
{
    return MemAPI_NotImplemented;
}

} // namespace GenericEditor_vst_kelta_keltb
