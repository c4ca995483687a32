#pragma once

#include "orv_bda_export.h"

#include "model/cma/transmit/DeviceNumbers.h"

#include <cstdint>
#include <vector>

namespace CMA_vst_kelta_keltb {
class JobTools;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// A bulk dump, both directions (BC is the byte count):
//   F0 | manufacturer | 0n (device) | model 1 | model 2 | BH | BL | 00 | AH AM AL | data (BC - 4) | CS | F7
// BC = (BH << 7) | BL counts byte 7, the address and the data; the message is
// BC + 9 bytes. CS = (-S) & 0x7F, S the sum of bytes 7 .. BC + 6.
// A bulk dump request (10 bytes):
//   F0 | manufacturer | 2n | model 1 | model 2 | 00 | AH AM AL | F7
// An acknowledgement (5 bytes): F0 | manufacturer | 6n | 02 | F7.
namespace BulkLayout {
inline constexpr unsigned Status = 2;
inline constexpr unsigned Model1 = 3;
inline constexpr unsigned Model2 = 4;
inline constexpr unsigned CountHigh = 5;
inline constexpr unsigned CountLow = 6;
inline constexpr unsigned Fixed = 7;
inline constexpr unsigned AddressHigh = 8;
inline constexpr unsigned AddressMid = 9;
inline constexpr unsigned AddressLow = 10;
inline constexpr unsigned Data = 11;
inline constexpr unsigned RequestAddressHigh = 6;
inline constexpr unsigned RequestLength = 10;
// Bytes of a dump besides its data: 11 in front, checksum and F7 behind.
inline constexpr unsigned Overhead = 13;
// The byte count covers the fixed byte and the address besides the data.
inline constexpr unsigned CountExtra = 4;
inline constexpr unsigned AcknowledgeLength = 5;
} // namespace BulkLayout

inline constexpr unsigned BULK_DUMP_LENGTH_MIN = BulkLayout::Overhead;
// The largest byte count that two 7-bit bytes can carry.
inline constexpr unsigned BULK_BYTE_COUNT_MAX = 0x3FFF;

inline constexpr unsigned char SysEx_Start = 0xF0;
inline constexpr unsigned char SysEx_End = 0xF7;
inline constexpr unsigned char Status_BulkDump = 0x00;
inline constexpr unsigned char Status_ParameterChange = 0x10;
inline constexpr unsigned char Status_BulkRequest = 0x20;
inline constexpr unsigned char Status_ParameterRequest = 0x30;
inline constexpr unsigned char Status_Four = 0x40;
inline constexpr unsigned char Status_Acknowledge = 0x60;

using CMA_vst_kelta_keltb::DeviceNumber_All;
using CMA_vst_kelta_keltb::DeviceNumber_Off;

// The byte count written as its two 7-bit bytes, and read back.
inline constexpr unsigned char byteCountHigh(unsigned count) { return (count >> 7) & 0x7F; }
inline constexpr unsigned char byteCountLow(unsigned count) { return count & 0x7F; }
ORV_BDA_EXPORT unsigned byteCountOf(const unsigned char* message);

// A received dump, checked before any of its bytes is used: at least 13
// bytes, F0 in front and F7 at the end, a byte count that is the length less
// 9, every byte in between a 7-bit data byte. The checksum is not tested.
ORV_BDA_EXPORT bool isWellFormedDump(const unsigned char* message, unsigned length);
// A received request: 10 bytes, F0 ... F7 with 7-bit bytes in between.
ORV_BDA_EXPORT bool isWellFormedRequest(const unsigned char* message, unsigned length);

// The 10-byte request for a block address, with the status byte 2n.
ORV_BDA_EXPORT std::vector<unsigned char> makeBulkRequest(unsigned char device, unsigned char high,
                                                          unsigned char mid, unsigned char low);

// Stateless helpers of the engine.
namespace Utility_vst_kelta_keltb {

// The raw "Device Number" of the served system model; *device receives the
// device to write into a status byte: the number for 0-15, 0 otherwise.
ORV_BDA_EXPORT unsigned char getDeviceNumber(CMA_vst_kelta_keltb::JobTools& tools, unsigned char* device);
// The served system model's "Bulk Receive Switch".
ORV_BDA_EXPORT unsigned char getBulkReceiveSwitch(CMA_vst_kelta_keltb::JobTools& tools);

// The checksum of a complete message of `length` bytes (its checksum and end
// bytes may hold anything); 0, logged, when the length is not BC + 9.
ORV_BDA_EXPORT unsigned char calcCheckSum(const unsigned char* message, unsigned length);
// True when the length is BC + 9 and the byte at BC + 7 is the checksum.
ORV_BDA_EXPORT bool isCorrectCheckSum(const unsigned char* message, unsigned length);

} // namespace Utility_vst_kelta_keltb

} // namespace BDA_vst_kelta_keltb
