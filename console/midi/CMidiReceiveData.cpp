/*
 * Copies one received message into an owned buffer and marks it at construction as thinnable or
 * not, by comparing it with a table of part-volume addresses, one for each part. The table is
 * built on first use and only read afterwards.
 */
#include "console/midi/CMidiReceiveData.h"

#include "console/addresses/AddressCounts.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"

#include <algorithm>
#include <array>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

using ConsoleAddresses::kParts;

const std::array<CParameterChange, kParts>& thinOkMessages()
{
    static const std::array<CParameterChange, kParts> messages = [] {
        std::array<CParameterChange, kParts> list;
        for (int part = 0; part < kParts; ++part)
            list[part].setAddress({kPartVolumeAdrs.high, static_cast<unsigned char>(part), kPartVolumeAdrs.low});
        return list;
    }();
    return messages;
}

} // namespace

bool CThinOkMessageList::compare(const unsigned char* bytes, int length)
{
    const auto& list = thinOkMessages();
    return std::any_of(list.begin(), list.end(),
                       [&](const CParameterChange& message) { return message.compareAddress(length, bytes); });
}

// A negative length gives an empty copy, while the comparison still gets the length as passed.
CMidiReceiveData::CMidiReceiveData(const unsigned char* bytes, int length)
    : m_bytes(bytes, bytes + std::max(length, 0)), m_thinOutOk(CThinOkMessageList::compare(bytes, length))
{
}

} // namespace J7REditorMidi_vst_kelta_keltb
