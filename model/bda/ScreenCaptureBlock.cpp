/*
 * Answers a request for the display with one message stating the size of the picture. The status
 * bytes come first, then the count, address and size, and the checksum is filled in once the rest
 * is in place.
 */
#include "model/bda/ScreenCaptureBlock.h"

#include "model/bda/BulkMessage.h"

namespace BDA_vst_kelta_keltb {

uint32_t BulkExecuterScreenCap::getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages)
{
    messages.clear();
    std::vector<unsigned char> message;
    const uint32_t result = setBulkDumpStatus(&message);
    // The size in 7-bit halves, framed by zeros: seven data bytes.
    constexpr unsigned DataBytes = 7;
    constexpr unsigned count = DataBytes + BulkLayout::CountExtra;
    // Width 160 travels as halves 1 and 32, since 1 * 128 + 32 = 160.
    message.insert(message.end(), {byteCountHigh(count), byteCountLow(count), 0x00, address().getHi(),
                                   address().getMid(), address().getLo(), 0x00, 0x00, byteCountHigh(Width),
                                   byteCountLow(Width), byteCountHigh(Height), byteCountLow(Height), 0x00});
    message.push_back(0);
    message.push_back(SysEx_End);
    // calcCheckSum reads the finished message, so the zero pushed above holds the checksum's
    // place.
    if (!isBdaError(result))
        message[message.size() - 2] =
            Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
    messages.push_back(std::move(message));
    return result;
}

uint32_t BulkExecuterScreenCap::getScreenData(std::vector<unsigned char>&)
{
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
