/*
 * Checks the framing of bulk messages, builds requests, and computes and compares checksums
 * directly on the raw bytes. byteCountOf reads the length a message states about itself; the dump
 * check and both checksum functions compare it with the length passed in, and test that length
 * first because the count sits at bytes 5 and 6. The device number and receive switch are read
 * from the served system model at each call, so no state is kept here.
 */
#include "model/bda/BulkMessage.h"

#include "model/bda/BdaLog.h"

#include "foundation/wstd/WDebug.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <algorithm>

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* MessageLogUnit = "Utilities";

bool isDataByte(unsigned char byte) { return byte < 0x80; }

// F0, then 7-bit bytes, then F7 as the last of `length` bytes.
bool isFramed(const unsigned char* message, unsigned length)
{
    // The length test has to come first, since with length 0 the index of the last byte would wrap
    // round. Length 2 leaves an empty middle, which passes.
    return length >= 2 && message[0] == SysEx_Start && message[length - 1] == SysEx_End &&
           std::all_of(message + 1, message + length - 1, isDataByte);
}

} // namespace

unsigned byteCountOf(const unsigned char* message)
{
    return (unsigned{message[BulkLayout::CountHigh]} << 7) | message[BulkLayout::CountLow];
}

bool isWellFormedDump(const unsigned char* message, unsigned length)
{
    return message != nullptr && length >= BULK_DUMP_LENGTH_MIN && isFramed(message, length) &&
           byteCountOf(message) + 9 == length;
}

bool isWellFormedRequest(const unsigned char* message, unsigned length)
{
    return message != nullptr && length == BulkLayout::RequestLength && isFramed(message, length);
}

std::vector<unsigned char> makeBulkRequest(unsigned char device, unsigned char high, unsigned char mid,
                                           unsigned char low)
{
    return {SysEx_Start,
            CMA_vst_kelta_keltb::sysExManufacturerId,
            static_cast<unsigned char>(Status_BulkRequest | (device & 0x0F)),
            CMA_vst_kelta_keltb::sysExModelId1,
            CMA_vst_kelta_keltb::sysExModelId2,
            0x00,
            high,
            mid,
            low,
            SysEx_End};
}

namespace Utility_vst_kelta_keltb {

unsigned char getDeviceNumber(CMA_vst_kelta_keltb::JobTools& tools, unsigned char* device)
{
    // Cleared before the model is read, so a number of DeviceNumber_All or above leaves 0 here
    // while the return value still tells the caller which it was.
    if (device != nullptr)
        *device = 0;
    const unsigned char number =
        tools.coreModel()->system()->system.param8.value(CMA_vst_kelta_keltb::SystemParam8::DeviceNumber);
    if (device != nullptr && number < DeviceNumber_All)
        *device = number;
    return number;
}

unsigned char getBulkReceiveSwitch(CMA_vst_kelta_keltb::JobTools& tools)
{
    return tools.coreModel()->system()->system.param8.value(CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch);
}

unsigned char calcCheckSum(const unsigned char* message, unsigned length)
{
    if (message == nullptr || length < 9 || byteCountOf(message) + 9 != length) {
        bdaError(MessageLogUnit, __LINE__, "error : wrong length ! [length = %d]\n", static_cast<int>(length));
        return 0;
    }
    // Sums from byte 7 up to, not including, the checksum. A 13-byte dump with address 0E 0F 00
    // sums to 0x1D and gives 0x63; together they make 0x80, whose low seven bits are zero.
    unsigned sum = 0;
    for (unsigned at = BulkLayout::Fixed; at < length - 2; ++at)
        sum += message[at];
    return static_cast<unsigned char>((0u - sum) & 0x7F);
}

bool isCorrectCheckSum(const unsigned char* message, unsigned length)
{
    // Stops a count that reaches past the message. A length of BC + 8, or one above BC + 9, gets
    // through here; calcCheckSum then logs it and the comparison at the end returns false.
    if (message == nullptr || length < 9 || byteCountOf(message) + 7 >= length) {
        WSTD_vst_kelta_keltb::WDebug::dumpError("Message is too short!!!\n");
        return false;
    }
    const unsigned char sum = calcCheckSum(message, length);
    return byteCountOf(message) + 9 == length && message[length - 2] == sum;
}

} // namespace Utility_vst_kelta_keltb

} // namespace BDA_vst_kelta_keltb
