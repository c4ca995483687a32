/*
 * Runs the send bridge against a fake output through the four combinations of online and bulk
 * state. In each, what the bridge says about sending has to agree with what actually reaches the
 * output.
 */
#include "console/startup/CEditorSendMessage.h"

#include "console/startup/EditorOutput.h"
#include "model/cma/transmit/SysExMessageBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CMA_vst_kelta_keltb::SysExMessageBuffer;

// The memory API's output: its state as a test sets it, and what was written.
class FakeOutput : public ConsoleStartup_vst_kelta_keltb::EditorOutput {
public:
    bool isOnline() const override { return online; }
    bool isBulkTransmitting() const override { return bulk; }
    bool writeMIDI(const void* data, int length) const override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Copies the bytes, so the record does not depend on the caller's buffer staying alive.
        written.emplace_back(bytes, bytes + length);
        return true;
    }
    void emitBulkError(int) const override {}

    bool online = false;
    bool bulk = false;
    // Mutable because writeMIDI is const in the interface but has to record here.
    mutable std::vector<std::vector<unsigned char>> written;
};

TEST(EditorSendMessage, SaysAMessageGoesOutExactlyWhenItWouldAndTakesNoToneGeneratorCommands)
{
    struct Case {
        bool online;
        bool bulk;
        bool goesOut;
    };
    // Either flag is enough: the third case is offline with a bulk running and still expects the
    // message to go out.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        // A new output and bridge for each case, so the count of written messages below is 0 or 1
        // and never carries over.
        FakeOutput output;
        output.online = c.online;
        output.bulk = c.bulk;
        CEditorSendMessage bridge(output);
        SysExMessageBuffer message(SysExMessageBuffer::SharedCapacity);
        message.setHeader(0x10, 0x40, 0x00, 0x1F);
        message.setData(static_cast<unsigned char>(70));
        // MIDI's end-of-exclusive byte, put in as the last data byte before the message is handed
        // over.
        message.setData(static_cast<unsigned char>(0xF7));
        message.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);

        EXPECT_EQ(bridge.sendsCommonMessages(), c.goesOut) << c.online << c.bulk;
        bridge.sendMIDICommonMessage(message, 0);
        EXPECT_EQ(output.written.size(), c.goesOut ? 1u : 0u) << c.online << c.bulk;
        EXPECT_FALSE(bridge.takesTgCommands());
    }
}

} // namespace
