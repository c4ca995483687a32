/*
 * Moves the document between a host's stream and the memory API, which produces and consumes the
 * payload. Both directions first offer the raw stream to the memory API and use the
 * length-prefixed format only when it answers MemAPI_NotImplemented. Save builds the payload in
 * memory before it writes; Load checks the length before it reads. A load that arrives before the
 * memory API exists is posted to the GUI thread and goes through Load again there.
 */
#include "genericeditor/persistence/CompIPersistStream.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/marshal/MarshalledCall.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/utilities/GuiThread.h"

#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Bytes left in the stream after its position; -1 when the stream cannot tell.
int64_t bytesLeft(IStream& stream)
{
    MemAPI_vst_kelta_keltb::ULARGE_INTEGER here, end;
    if (stream.Seek({0}, 1, &here) != MemAPI_Success || stream.Seek({0}, 2, &end) != MemAPI_Success)
        return -1;
    MemAPI_vst_kelta_keltb::ULARGE_INTEGER back;
    // Measuring moved the stream to its end; without this seek the payload would be read from
    // there.
    if (stream.Seek({int64_t(here.QuadPart)}, 0, &back) != MemAPI_Success)
        return -1;
    return int64_t(end.QuadPart - here.QuadPart);
}

int readWhole(IStream& stream, void* buffer, unsigned int count)
{
    unsigned int done = 0;
    const int result = stream.Read(buffer, count, &done);
    if (result != MemAPI_Success)
        return result;
    // Guards against a stream that answers success but moved fewer bytes than asked.
    return done == count ? MemAPI_Success : MemAPI_Failure;
}

int writeWhole(IStream& stream, const void* buffer, unsigned int count)
{
    unsigned int done = 0;
    const int result = stream.Write(buffer, count, &done);
    if (result != MemAPI_Success)
        return result;
    return done == count ? MemAPI_Success : MemAPI_Failure;
}

} // namespace

CompIPersistStream::CompIPersistStream(PersistenceHost& host, MemAPI_vst_kelta_keltb::IUnknown* outer,
                                       const ComponentCount* outerCount)
    : Component<IPersistStream>(ShellId::PersistStream, outer, outerCount), m_host(host)
{
}

int CompIPersistStream::GetClassID(NS_Utilities_vst_kelta_keltb::W_GUID* id)
{
    if (id == nullptr)
        return MemAPI_Failure;
    // The identifier's bytes are joined most significant first, whatever the machine's byte order:
    // 0x12, 0x34 in b[4], b[5] become 0x1234.
    const auto& b = ShellId::DocumentClass.byte;
    *id = NS_Utilities_vst_kelta_keltb::W_GUID(
        uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3], uint16_t(b[4] << 8 | b[5]),
        uint16_t(b[6] << 8 | b[7]), b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return MemAPI_Success;
}

int CompIPersistStream::IsDirty()
{
    // Failure here means "not dirty", not an error.
    return m_host.documentDirty() ? MemAPI_Success : MemAPI_Failure;
}

int CompIPersistStream::GetSizeMax(ULARGE_INTEGER* size)
{
    if (size == nullptr)
        return MemAPI_Failure;
    size->QuadPart = MaximumPayload;
    return MemAPI_Success;
}

int CompIPersistStream::Save(IStream* stream, bool clearDirty)
{
    MemAPI_vst_kelta_keltb::IMemAPI* api = m_host.memoryApi();
    if (stream == nullptr || api == nullptr || !m_host.hasWindowManager())
        return MemAPI_Failure;
    if (const int own = api->MAPI_saveIStream(stream); own != MemAPI_NotImplemented)
        return own;
    // The length precedes the payload in the stream, so the payload must be complete first. If the
    // memory API fails, nothing has been written yet.
    QByteArray payload;
    QDataStream data(&payload, QIODevice::WriteOnly);
    data.setVersion(StreamVersion);
    int result = api->MAPI_saveViaStream(data);
    if (result != MemAPI_Success)
        return result;
    if (uint64_t(payload.size()) > MaximumPayload)
        return MemAPI_Failure;
    // A payload of 300 bytes gets the prefix 00 00 01 2C.
    uchar length[4];
    qToBigEndian(uint32_t(payload.size()), length);
    result = writeWhole(*stream, length, sizeof length);
    if (result == MemAPI_Success)
        result = writeWhole(*stream, payload.constData(), unsigned(payload.size()));
    // The document stays dirty when either write failed.
    if (result == MemAPI_Success && clearDirty)
        m_host.setDocumentDirty(false);
    return result;
}

int CompIPersistStream::Load(IStream* stream)
{
    if (stream == nullptr || !m_host.hasWindowManager())
        return MemAPI_Failure;
    if (m_host.memoryApi() != nullptr)
        return loadPayload(*stream);
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return MemAPI_Failure;
    // The caller may release its stream as soon as this returns, so the posted call holds its own
    // reference until it has run.
    stream->AddRef();
    postCall(m_host.document(), [this, stream] {
        // This second pass runs on the GUI thread, so it either finds a memory API and loads or
        // fails; it cannot post itself again. Its result no longer reaches the caller, who was
        // already answered success.
        const int result = Load(stream);
        stream->Release();
        return result;
    });
    return MemAPI_Success;
}

// Load has checked that the memory API is not null; call this only after that check.
int CompIPersistStream::loadPayload(IStream& stream)
{
    MemAPI_vst_kelta_keltb::IMemAPI* api = m_host.memoryApi();
    if (const int own = api->MAPI_loadIStream(&stream); own != MemAPI_NotImplemented)
        return own;
    uchar length[4];
    if (const int result = readWhole(stream, length, sizeof length); result != MemAPI_Success)
        return result;
    const uint32_t size = qFromBigEndian<uint32_t>(length);
    if (size > MaximumPayload)
        return MemAPI_Failure;
    // A length of 1,000 with 600 bytes left is refused here. When the stream cannot tell (-1), the
    // check is skipped and readWhole catches the shortage.
    if (const int64_t left = bytesLeft(stream); left >= 0 && int64_t(size) > left)
        return MemAPI_Failure;
    QByteArray payload(qsizetype(size), Qt::Uninitialized);
    if (const int result = readWhole(stream, payload.data(), size); result != MemAPI_Success)
        return result;
    QDataStream data(payload);
    // Must be set before anything is read and match the version Save writes with.
    data.setVersion(StreamVersion);
    return api->MAPI_loadViaStream(data);
}

} // namespace GenericEditor_vst_kelta_keltb
