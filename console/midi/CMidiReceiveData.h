#pragma once

#include "console_export.h"

#include <vector>

namespace J7REditorMidi_vst_kelta_keltb {

// The messages a receive queue may thin out: parameter changes of the
// volume of each of the 16 parts (37 pp 0E). Immutable once built.
class CONSOLE_EXPORT CThinOkMessageList {
public:
    // Whether the message is a parameter change of one of the list's addresses.
    static bool compare(const unsigned char* bytes, int length);
};

// One queued message from the instrument: an owned copy of its bytes and
// whether a newer change of the same address may replace it.
class CONSOLE_EXPORT CMidiReceiveData {
public:
    CMidiReceiveData(const unsigned char* bytes, int length);
    virtual ~CMidiReceiveData() = default;

    const unsigned char* bytes() const { return m_bytes.data(); }
    int length() const { return static_cast<int>(m_bytes.size()); }
    bool thinOutOk() const { return m_thinOutOk; }

private:
    std::vector<unsigned char> m_bytes;
    bool m_thinOutOk;
};

} // namespace J7REditorMidi_vst_kelta_keltb
