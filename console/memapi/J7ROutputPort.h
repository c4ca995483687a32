#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/startup/EditorOutput.h"

// The memory API as the send bridges of its server stack reach it: the
// online flag, a running transfer, the MIDI output and the bulk error report.
class J7RMemAPIEngine_vst_kelta_keltb::OutputPort : public ConsoleStartup_vst_kelta_keltb::EditorOutput {
public:
    explicit OutputPort(const J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    bool isOnline() const override { return m_memapi.m_face.isOnline(); }
    bool isBulkTransmitting() const override { return m_memapi.isBulkTransmitting(); }
    bool writeMIDI(const void* data, int length) const override { return m_memapi.writeMIDI(data, length) == MemAPI_vst_kelta_keltb::MemAPI_Success; }
    void emitBulkError(int error) const override { m_memapi.emitBulkError(error); }

private:
    const J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
