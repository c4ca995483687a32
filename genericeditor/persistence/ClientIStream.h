#pragma once

#include "genericeditor/components/Component.h"
#include "genericeditor/persistence/IStream.h"

#include "genericeditor_export.h"

#include <QDataStream>
#include <QIODevice>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IStream;
using MemAPI_vst_kelta_keltb::LARGE_INTEGER;
using MemAPI_vst_kelta_keltb::ULARGE_INTEGER;

// The shell's IStream over a Qt I/O device: what the host bridge hands the
// persistence. Without a device every transfer answers 0x80000008. One
// user at a time.
class GENERICEDITOR_EXPORT ClientIStream final : public Component<IStream> {
public:
    ClientIStream();
    void setIODevice(QIODevice& device);

    // Moves count bytes; *done: the bytes moved; fewer than asked is 0x80000008.
    int Read(void* buffer, unsigned int count, unsigned int* done) override;
    int Write(const void* buffer, unsigned int count, unsigned int* done) override;
    // Origins 0 start, 1 current, 2 end; *position: where the device is after.
    int Seek(LARGE_INTEGER offset, unsigned int origin, ULARGE_INTEGER* position) override;
    int SetSize(ULARGE_INTEGER) override;
    // Copies in chunks of at most 65,536 bytes; a failed read or target
    // write stops the copy and is answered 0x80000008 (the counts say how
    // far it got). No target: 0x80030009.
    int CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override;
    int Commit(unsigned int) override;
    int Revert() override;
    int LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned int) override;
    int UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned int) override;
    int Stat(MemAPI_vst_kelta_keltb::tagSTATSTG*, unsigned int) override;
    int Clone(IStream**) override;

    static constexpr int MissingTarget = static_cast<int>(0x80030009);
    static constexpr unsigned int CopyChunk = 65536;

private:
    ~ClientIStream() override = default;
    QIODevice* device() const { return m_stream.device(); }

    QDataStream m_stream;
};

} // namespace GenericEditor_vst_kelta_keltb
