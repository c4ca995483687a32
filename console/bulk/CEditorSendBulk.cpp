/*
 * Leads the engine's messages and direct writes through one function, so that a failure of either
 * meets the same error report.
 */
#include "console/bulk/CEditorSendBulk.h"

CEditorSendBulk_vst_kelta_keltb::CEditorSendBulk_vst_kelta_keltb(
    BDA_vst_kelta_keltb::BulkDumpAssistant* engine, const ConsoleBulk_vst_kelta_keltb::BulkOutput& output)
    : BulkDumpBridge(engine), m_output(output)
{
}

void CEditorSendBulk_vst_kelta_keltb::sendBulkDumpFromBDA(const unsigned char* message, unsigned int length,
                                                          BDA_vst_kelta_keltb::DevicePortNum)
{
    writeMIDI(message, static_cast<int>(length));
}

bool CEditorSendBulk_vst_kelta_keltb::writeMIDI(const void* data, int length)
{
    if (m_output.writeMIDI(data, length))
        return true;
    // A write made by the report itself finds the flag set and just returns false, which stops the
    // recursion.
    if (!m_reporting.exchange(true)) {
        m_output.emitBulkError(kWriteError);
        m_reporting = false;
    }
    return false;
}
