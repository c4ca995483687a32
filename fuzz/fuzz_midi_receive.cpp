#include "fuzz/FuzzBytes.h"
#include "fuzz/ReceiveDispatcherFuzz.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Messages from the instrument through both receive threads' handlers, as
// the threads call them: the pre-receive thread's connection watch and
// reply counting, then the main thread's dispatch. The first byte chooses
// the editor's state, the second the expected reply number (see
// ReceiveFuzz::Editor); then each message is a two-byte length
// (big-endian) and that many bytes, copied to a buffer of its own size so
// that a read past its end is caught.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    const uint8_t state = in.byte();
    ReceiveFuzz::Editor editor(state, in.byte());
    while (!in.empty()) {
        const std::string bytes = in.take(in.word());
        std::vector<unsigned char> message(bytes.begin(), bytes.end());
        editor.receive(message.data(), static_cast<int>(message.size()));
    }
    editor.dispatcher.bulkEnded();
    return 0;
}
