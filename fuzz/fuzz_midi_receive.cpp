#include "fuzz/FuzzBytes.h"
#include "fuzz/ReceiveDispatcherFuzz.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Messages from the instrument through both receive threads' handlers, as
// the threads call them: the pre-receive thread's connection watch and
// reply counting, then the main thread's dispatch of the messages it took
// together. The first byte chooses the editor's state, the second the
// expected reply number (see ReceiveFuzz::Editor); then each message is a
// two-byte length (big-endian) and that many bytes, copied to a buffer of
// its own size so that a read past its end is caught. The receive queue
// takes no empty message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    const uint8_t state = in.byte();
    ReceiveFuzz::Editor editor(state, in.byte());
    std::vector<std::vector<unsigned char>> messages;
    while (!in.empty()) {
        const std::string bytes = in.take(in.word());
        if (!bytes.empty())
            messages.emplace_back(bytes.begin(), bytes.end());
    }
    editor.receiveTaken(messages);
    editor.dispatcher.bulkEnded();
    return 0;
}
