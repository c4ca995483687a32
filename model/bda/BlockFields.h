#pragma once

#include "orv_bda_export.h"

#include "model/bda/BdaResults.h"

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelParameters.h"

#include <cstdint>
#include <cstring>

namespace BDA_vst_kelta_keltb {

// The data bytes of one block and the way they travel: received bytes into
// the model (IS_BULK_DUMP), or the model into the bytes (IS_BULK_REQ), which
// may arrive holding what the instrument last sent: a field writes all its
// bits, and no other. Each operation moves one field at a data offset;
// writes are forced sets, reads unforced gets, and every byte written stays
// below 0x80.
class ORV_BDA_EXPORT BlockFields {
public:
    using Param8 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned char>;
    using Param16 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned short>;

    BlockFields(unsigned char* data, bool direction) : m_data(data), m_receiving(direction == IS_BULK_DUMP) {}

    bool receiving() const { return m_receiving; }
    unsigned char* data() const { return m_data; }

    // One byte is one parameter.
    void byte(unsigned offset, Param8& params, uint16_t index);
    // The bytes from `offset` on are the parameters first..last.
    void bytes(unsigned offset, Param8& params, uint16_t first, uint16_t last);
    // Two bytes, high 7 bits first, are one value: a 14-bit one of Param16,
    // or of Param8 an 8-bit one received as (b0 × 128 + b1) modulo 256 and
    // sent as (value >> 7, value & 0x7F).
    template <typename T>
    void pair(unsigned offset, ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index);
    // Consecutive two-byte values from `offset` on, parameters first..last.
    template <typename T>
    void pairs(unsigned offset, ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t first,
               uint16_t last);
    // Bit `bit` of a byte is an on/off parameter: received as 1 when set,
    // sent set only when the parameter is exactly 1, else clear.
    void bit(unsigned offset, unsigned bit, Param8& params, uint16_t index);
    // Bits firstBit.. of a byte are the parameters first..last, one bit each.
    void bits(unsigned offset, unsigned firstBit, Param8& params, uint16_t first, uint16_t last);
    // One byte carries two 4-bit parameters, `low` in bits 0-3, `high` in 4-7.
    void nibbles(unsigned offset, Param8& low, uint16_t lowIndex, Param8& high, uint16_t highIndex);

    // A text field of N - 1 bytes: a received text ends at the first zero
    // byte; a sent one is padded with zero bytes.
    template <uint32_t N> void text(unsigned offset, ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
    {
        char text[N] = {};
        unsigned char* field = m_data + offset;
        if (m_receiving) {
            std::memcpy(text, field, strnlen(reinterpret_cast<const char*>(field), N - 1));
            leaf.setToServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), true);
            return;
        }
        leaf.getFromServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), false);
        const size_t length = strnlen(text, N - 1);
        for (size_t i = 0; i < N - 1; ++i)
            field[i] = i < length ? static_cast<unsigned char>(text[i]) & 0x7F : 0;
    }

    // One parameter, forced when written, unforced when read.
    template <typename T> static void put(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index, T value)
    {
        params.currentIndex = index;
        params.set(value, index, true);
    }
    template <typename T> static T get(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index)
    {
        T value{};
        params.currentIndex = index;
        params.get(value, index, false);
        return value;
    }

private:
    unsigned char* m_data;
    bool m_receiving;
};

// Logs "<what>: Correct = [..], Data = [..]" style lines of a block whose
// data length is not its size, and answers BDA_ERROR_MSG_SIZE.
ORV_BDA_EXPORT uint32_t refuseLength(const char* unit, int line, const char* format, uint32_t size,
                                     unsigned length);
// Logs "Temporary Model is NULL !!!" and answers BDA_ERROR_ALL.
ORV_BDA_EXPORT uint32_t refuseMissingModel(const char* unit, int line);

} // namespace BDA_vst_kelta_keltb
