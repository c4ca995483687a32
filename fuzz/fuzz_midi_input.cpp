#include "fuzz/ReceiveDispatcherFuzz.h"

#include "framework/transport/MidiInputSplitter.h"
#include "framework/transport/TMIDITransport.h"
#include "framework/transport/tests/InputOnlyTransport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Transport_vst_kelta_keltb;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool isChannelMessage(const unsigned char* data, int length)
{
    if (length == 1)
        return data[0] >= 0xF1 && data[0] != 0xF7;
    if (length < 2 || length > 3 || data[0] < 0x80 || data[0] >= 0xF0)
        return false;
    for (int i = 1; i < length; ++i)
        if (data[i] >= 0x80)
            return false;
    return length == MidiInputSplitter::messageLength(data[0]);
}

// What the readers see: whole channel messages of the right length, or
// single system bytes.
class CheckingReader : public TMIDIReaderRefConInterface {
public:
    int read(int length, const void* data, bool first, bool channel) override
    {
        check(first && channel);
        check(isChannelMessage(static_cast<const unsigned char*>(data), length));
        return length;
    }
};

// Complete system-exclusive messages: F0 (or, when stray bytes start
// messages, a data byte), data bytes only, F7, within the cap. Each message
// then goes on to the editor's receive dispatcher, a message whose F0 was
// not seen with the F0 put in front, as the memory API does.
class CheckingSink : public MidiInputSplitter::Sink {
public:
    CheckingSink(bool strayStarts, ReceiveFuzz::Editor& editor) : m_strayStarts(strayStarts), m_editor(editor) {}

    bool channelMessage(const unsigned char* data, int length) override
    {
        check(isChannelMessage(data, length));
        m_editor.receive(data, length);
        return true;
    }
    bool sysExMessage(std::unique_ptr<TMIDIEvent> message) override
    {
        const QByteArray& bytes = message->bytes;
        check(bytes.size() >= 2 && bytes.size() <= MidiInputSplitter::maxSysExSize);
        check(uint8_t(bytes.front()) == 0xF0 || (m_strayStarts && uint8_t(bytes.front()) < 0x80));
        check(uint8_t(bytes.back()) == 0xF7);
        for (qsizetype i = 1; i + 1 < bytes.size(); ++i)
            check(uint8_t(bytes[i]) < 0x80);
        std::vector<unsigned char> whole;
        if (uint8_t(bytes.front()) != 0xF0)
            whole.push_back(0xF0);
        whole.insert(whole.end(), bytes.begin(), bytes.end());
        m_editor.receive(whole.data(), int(whole.size()));
        return true;
    }

private:
    bool m_strayStarts;
    ReceiveFuzz::Editor& m_editor;
};

} // namespace

// The first byte sets where the rest is cut into buffers (its low 4 bits + 1
// bytes a buffer, 0: one buffer) and whether stray bytes start a message
// (bit 4); the next two choose the editor's state and its expected reply
// number (ReceiveFuzz::Editor). Each buffer goes through a transport's
// read() and through the splitter with a checking sink, which hands every
// message on to the receive dispatcher.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int piece = data[0] & 0x0F;
    const bool first = (data[0] & 0x10) == 0;
    ReceiveFuzz::Editor editor(data[1], data[2]);
    data += 3;
    size -= 3;
    TransportTest::InputOnlyTransport transport;
    CheckingReader reader;
    transport.registerMIDIobserver(&reader);
    MidiInputSplitter splitter;
    CheckingSink sink(!first, editor);
    for (size_t at = 0; at < size;) {
        const size_t length = piece ? std::min<size_t>(size_t(piece) + 1, size - at) : size - at;
        transport.read(int(length), data + at, first, false);
        check(splitter.split(data + at, int(length), !first, sink) == 0);
        at += length;
    }
    editor.dispatcher.bulkEnded();
    return 0;
}
