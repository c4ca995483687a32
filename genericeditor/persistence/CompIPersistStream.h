#pragma once

#include "genericeditor/components/Component.h"
#include "genericeditor/persistence/IStream.h"
#include "genericeditor/persistence/PersistenceHost.h"

#include "framework/utilities/WGuid.h"

#include "genericeditor_export.h"

#include <cstdint>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IStream;
using MemAPI_vst_kelta_keltb::ULARGE_INTEGER;

// The host's persistence interface (id ShellId::PersistStream).
class IPersistStream : public MemAPI_vst_kelta_keltb::IUnknown {
public:
    virtual int GetClassID(NS_Utilities_vst_kelta_keltb::W_GUID* id) = 0;
    virtual int IsDirty() = 0;
    virtual int Load(IStream* stream) = 0;
    virtual int Save(IStream* stream, bool clearDirty) = 0;
    virtual int GetSizeMax(ULARGE_INTEGER* size) = 0;

protected:
    ~IPersistStream() = default;
};

// The document in a host's stream: a big-endian 32-bit length n, then n
// bytes of a QDataStream of version 7 with the preferences and the editor
// project data (what the memory API saves and loads through it).
//
// Save answers the first failing write. Load refuses a length above
// GetSizeMax (16 MiB) or beyond what the stream holds before it allocates
// anything, and a short read; a refused blob changes nothing. Without a
// memory API, a load from another thread runs on the GUI thread later
// (answered 0 at once); on the GUI thread it fails.
class GENERICEDITOR_EXPORT CompIPersistStream final : public Component<IPersistStream> {
public:
    CompIPersistStream(PersistenceHost& host, MemAPI_vst_kelta_keltb::IUnknown* outer,
                       const ComponentCount* outerCount);

    int GetClassID(NS_Utilities_vst_kelta_keltb::W_GUID* id) override;
    int IsDirty() override;
    int Load(IStream* stream) override;
    int Save(IStream* stream, bool clearDirty) override;
    int GetSizeMax(ULARGE_INTEGER* size) override;

    static constexpr uint32_t MaximumPayload = 0x1000000;
    static constexpr int StreamVersion = 7;

private:
    ~CompIPersistStream() override = default;
    int loadPayload(IStream& stream);

    PersistenceHost& m_host;
};

} // namespace GenericEditor_vst_kelta_keltb
