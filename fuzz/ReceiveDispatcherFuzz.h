#pragma once

#include "console/midi/tests/RecordingReceivePort.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ReceiveFuzz {

// The editor that a run's messages from the instrument meet: a memory API
// stand-in with the receive dispatcher on it. `state` chooses the editor's
// state (connection, running transfer, handshake, whether the model takes
// messages, the automatic synchronisation), `replies` the expected reply
// number.
class Editor {
public:
    Editor(uint8_t state, uint8_t replies) : dispatcher(port)
    {
        port.dispatcher = &dispatcher;
        port.setOnline(state % 3);
        port.syncReady = (state & 0x04) == 0;
        port.awaitingActiveSense = (state & 0x08) != 0;
        port.modelAccepts = (state & 0x10) == 0;
        port.identity = (state & 0x20) == 0;
        port.syncState = (state >> 6) - 1;
        dispatcher.setExpectedReplyNum(replies % 4);
    }

    // One message as the receive threads hand it on: a system-exclusive
    // message to the pre-receive thread's connection watch and reply count,
    // then every message to the main thread's dispatch.
    void receive(const unsigned char* bytes, int length)
    {
        const bool channel = length > 0 && bytes[0] != 0xF0;
        if (!channel)
            dispatcher.preMidiReceive(length, bytes, false);
        dispatcher.midiReceive(length, bytes, channel);
    }

    // Messages taken together as the main receive thread takes them (none
    // empty): each system-exclusive one to the pre-receive thread's watch
    // first, then all of them to the main thread's dispatch at once.
    void receiveTaken(const std::vector<std::vector<unsigned char>>& messages)
    {
        std::vector<std::span<const unsigned char>> taken;
        for (const std::vector<unsigned char>& message : messages) {
            if (message[0] == 0xF0)
                dispatcher.preMidiReceive(static_cast<int>(message.size()), message.data(), false);
            taken.emplace_back(message);
        }
        dispatcher.midiReceive(taken, dispatcher.senderCheck());
    }

    ReceiveTest::RecordingReceivePort port;
    J7REditorMidi_vst_kelta_keltb::CMidiReceive dispatcher;
};

} // namespace ReceiveFuzz
