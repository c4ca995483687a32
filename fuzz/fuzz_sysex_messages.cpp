#include "console/midi/AddressConstants.h"
#include "console/midi/ParameterChangeView.h"
#include "console/midi/SysExMessages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace J7REditorMidi_vst_kelta_keltb;

// Runs every recognition test of the instrument's message classes over one
// received message (the whole input, copied so that reading one byte past
// it is caught).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> message(data, data + size);
    const int length = static_cast<int>(message.size());
    const unsigned char* bytes = message.data();

    CParameterChange change;
    change.setAddress(kPartVolumeAdrs);
    CParameterChangeRequest changeRequest;
    CParameterRequest request;
    request.setAddress(kActiveSenseAdrs);
    CBulkDumpRequest bulkRequest;
    CBulkDump dump;
    dump.setAddress(kEditBufferFooterAdrs);
    const MessageSuperClass* const kinds[] = {&change, &changeRequest, &request, &bulkRequest, &dump};

    unsigned matches = 0;
    for (const MessageSuperClass* kind : kinds) {
        matches += kind->compareMessageKind(length, bytes);
        matches += kind->compareAddress(length, bytes);
        const Address address = kind->getAddress(length, bytes);
        matches += address.high + address.mid + address.low;
    }
    // The in-place views read what the message classes read.
    const ParameterChangeView view(length, bytes);
    if (view.isParameterChange() != change.compareMessageKind(length, bytes) ||
        view.isOf(kPartVolumeAdrs) != change.compareAddress(length, bytes) ||
        (view.isParameterChange() && view.address() != change.getAddress(length, bytes)) ||
        CBulkDump::receivedAddress(length, bytes) != dump.getAddress(length, bytes))
        __builtin_trap();
    matches += CBulkDump::isBulkDump(length, bytes) + CBulkDump::isSystemBulkDump(length, bytes) +
               CBulkDump::isFavoriteFlagDump(length, bytes) + CBulkDump::isFooter(length, bytes) +
               CBulkDump::isFileDump(length, bytes) + CBulkDump::testCheckSum(length, bytes) +
               CAcknowledge::isAcknowledge(length, bytes);

    // A dump rebuilt from the received data keeps a valid checksum.
    dump.updateCheckSum();
    for (std::size_t i = 0; i < message.size() && i < 64; ++i)
        dump.insertData(message[i] & 0x7F);
    if (!CBulkDump::testCheckSum(dump.size(), dump.data()))
        __builtin_trap();
    // Keeps the tests from being optimised away.
    return matches == 0xFFFFFFFFu ? -1 : 0;
}
