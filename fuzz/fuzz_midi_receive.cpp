#include "console/midi/tests/RecordingReceivePort.h"
#include "fuzz/FuzzBytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace ReceiveTest;

// Messages from the instrument through both receive threads' handlers, as
// the threads call them: the pre-receive thread's connection watch and
// reply counting, then the main thread's dispatch. The first byte chooses
// the editor's state (connection, running transfer, handshake, whether the
// model takes messages), the second the expected reply number; then each
// message is a two-byte length (big-endian) and that many bytes, copied to a buffer of its
// own size so that a read past its end is caught.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    const uint8_t state = in.byte();
    RecordingReceivePort port;
    CMidiReceive dispatcher(port);
    port.dispatcher = &dispatcher;
    port.setOnline(state % 3);
    port.syncReady = (state & 0x04) == 0;
    port.awaitingActiveSense = (state & 0x08) != 0;
    port.modelAccepts = (state & 0x10) == 0;
    port.identity = (state & 0x20) == 0;
    port.syncState = (state >> 6) - 1;
    dispatcher.setExpectedReplyNum(in.byte() % 4);

    while (!in.empty()) {
        const std::string bytes = in.take(in.word());
        std::vector<unsigned char> message(bytes.begin(), bytes.end());
        const int length = static_cast<int>(message.size());
        const bool channel = length > 0 && message[0] != 0xF0;
        if (!channel)
            dispatcher.preMidiReceive(length, message.data(), false);
        dispatcher.midiReceive(length, message.data(), channel);
    }
    dispatcher.bulkEnded();
    return 0;
}
