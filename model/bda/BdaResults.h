#pragma once

#include <cstdint>

namespace BDA_vst_kelta_keltb {

// Every operation of the engine answers a 32-bit set of these flags. The top
// bit marks an error; the kind of error is told by the bits below it. Results
// are or'ed together and tested with bitwise and.
enum BdaResult : uint32_t {
    BDA_ERROR_ALL = 0x80000000u,
    BDA_ERROR_MSG_SIZE = 0x88000000u,
    BDA_ERROR_NOT_FOUND_ADRS = 0x84000000u,
    BDA_ERROR_MEMORY_OVER_FLOW = 0x82000000u,
    BDA_ERROR_MIXING_VOICE_FULL = 0x81000000u,
    BDA_SUCCESS = 0,
    BDA_SUCCESS_RECEIVED_HEADER = 0x8000,
    BDA_SUCCESS_RECEIVED_FOOTER = 0x4000,
    BDA_SUCCESS_RECEIVED_BLOCK_BULK = 0x2000,
    BDA_SUCCESS_RECEIVED_FILEDUMP = 0x1000,
    BDA_SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH = 0x800,
    BDA_SUCCESS_RECEIVED_1BLOCK_BULK = 0x400,
    BDA_SUCCESS_TX_MSG_START = 0x200,
    BDA_SUCCESS_TX_MSG_END = 0x100,
    BDA_SUCCESS_RC_MSG_START = 0x80,
    BDA_SUCCESS_RC_MSG_END = 0x40,
    BDA_SUCCESS_KEEP_POWER_ON_MSG_START = 0x20,
    BDA_SUCCESS_KEEP_POWER_ON_MSG_END = 0x10,
    BDA_SUCCESS_DO_NOTHING = 0x8,
    BDA_SUCCESS_RECEIVED_SYSTEM_BULK = 0x4,
};

// The bits that tell the kind of an error.
inline constexpr uint32_t BDA_ERROR_BIT_MSG_SIZE = 1u << 27;
inline constexpr uint32_t BDA_ERROR_BIT_NOT_FOUND_ADRS = 1u << 26;
inline constexpr uint32_t BDA_ERROR_BIT_MEMORY_OVER_FLOW = 1u << 25;
inline constexpr uint32_t BDA_ERROR_BIT_MIXING_VOICE_FULL = 1u << 24;

inline constexpr bool isBdaError(uint32_t result) { return (result & BDA_ERROR_ALL) != 0; }

// The successes that complete a data set (nothing more of it follows).
inline constexpr uint32_t BDA_SUCCESS_SET_COMPLETE = BDA_SUCCESS_RECEIVED_1BLOCK_BULK |
                                                    BDA_SUCCESS_RECEIVED_SYSTEM_BULK | BDA_SUCCESS_RECEIVED_FOOTER |
                                                    BDA_SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH;

// The direction of a conversion: received bytes into the model, or the model
// read into bytes to answer a request.
inline constexpr unsigned char IS_BULK_DUMP = 1;
inline constexpr unsigned char IS_BULK_REQ = 0;

// Where a message came from and where an answer goes. The engine passes the
// value through and tests only the named ones.
enum DevicePortNum : uint32_t {
    DevicePort_Instrument = 0, // messages from the instrument, requests of the editor
    DevicePort_BulkJob = 1,    // requests of the bulk jobs; dumps passed on to the output
    DevicePort_Acknowledge = 4,
    DevicePort_Remote = 5,     // acknowledgements; forced for remote-control blocks
    DevicePort_PassOn = 6,     // dumps passed on to the output
};

// What checkBulkDumpMessage makes of a message (and receiveBulkDump answers).
enum BulkMessageCode : uint32_t {
    BulkCode_Dump = 0,
    BulkCode_Request = 1,
    BulkCode_ParameterChange = 2,
    BulkCode_ParameterRequest = 3,
    BulkCode_Status4 = 4,
    BulkCode_NotForThisInstrument = 5,
    BulkCode_NotSysEx = 6,
    BulkCode_ChecksumError = 7,
    BulkCode_DeviceOff = 8,
    BulkCode_DeviceMismatch = 9,
    BulkCode_ReceiveSwitchOff = 10,
    BulkCode_BadLength = 11,
    BulkCode_RequestProducedNothing = 12,
};

// The ids written into the message model "Model_BDAMessage".
enum BdaMessageId : uint16_t {
    BdaMsg_None = 0,
    BdaMsg_ReceivingStore = 1,
    BdaMsg_ReceivingStoreEnd = 2,
    BdaMsg_Receiving = 11,
    BdaMsg_ReceivingEnd = 12,
    BdaMsg_Answering = 13,
    BdaMsg_AnsweringEnd = 14,
    BdaMsg_ChecksumError = 40,
    BdaMsg_ReceiveSwitchOff = 41,
    BdaMsg_DeviceOff = 42,
    BdaMsg_WrongDevice = 43,
    BdaMsg_Failed = 44,
    BdaMsg_ModeRefused = 45,
    BdaMsg_MixingVoiceFull = 46,
};

} // namespace BDA_vst_kelta_keltb
