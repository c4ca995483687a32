#pragma once

#include "console/bulk/BulkOutput.h"
#include "console_export.h"

#include "model/bda/BulkDumpBridge.h"

#include <atomic>

// Where bulk dumps leave for the instrument: every message of the bulk dump
// engine, and the bulk assistant's own requests, go to the memory API's
// MIDI output. A failed write is reported as bulk error 3, once: a write
// that fails while that report is under way (the report may itself write
// MIDI) is not reported again.
class CONSOLE_EXPORT CEditorSendBulk_vst_kelta_keltb : public BDA_vst_kelta_keltb::BulkDumpBridge {
public:
    static constexpr Bulk_vst_kelta_keltb::Error kWriteError = 3;

    // Registers itself as the engine's output.
    CEditorSendBulk_vst_kelta_keltb(BDA_vst_kelta_keltb::BulkDumpAssistant* engine,
                                    const ConsoleBulk_vst_kelta_keltb::BulkOutput& output);

    // The port is ignored: everything goes to the instrument's output.
    void sendBulkDumpFromBDA(const unsigned char* message, unsigned int length,
                             BDA_vst_kelta_keltb::DevicePortNum port) override;
    // True when the bytes went out.
    bool writeMIDI(const void* data, int length);

private:
    const ConsoleBulk_vst_kelta_keltb::BulkOutput& m_output;
    std::atomic<bool> m_reporting{false};
};
using CEditorSendBulk = CEditorSendBulk_vst_kelta_keltb;
