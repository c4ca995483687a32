#pragma once

#include "console/midi/Address.h"
#include "console/midi/BulkType.h"
#include "console_export.h"

#include <list>
#include <optional>

namespace ConsoleBulk_vst_kelta_keltb {

using J7REditorMidi_vst_kelta_keltb::AddressHasBulktype;

// The voice banks a single voice can be transferred from: the three normal
// user banks, the drum user bank and the mixing voices (bank numbers of the
// memory API).
namespace TransferBank {
inline constexpr int kUser1 = 9;
inline constexpr int kUser2 = 10;
inline constexpr int kUser3 = 11;
inline constexpr int kUserDrum = 15;
inline constexpr int kMixingVoice = 16;
} // namespace TransferBank

// The ordered list of bulk addresses of a transfer, front first, with its
// weights. An entry weighs 1 when it is a multi part's voice (0E 30 xx),
// which is requested together with its neighbours, and 10 otherwise, the
// store marker included. The total weight is the sum over the list as it
// stands after the last append, so progress counts from there.
class CONSOLE_EXPORT BulkAddressList {
public:
    // Appends the list of a kind (0 to 9, 11, 12); `part1Drum` chooses the
    // drum voice's block for kind 3. False, and nothing appended, for any
    // other kind.
    bool append(Bulk_vst_kelta_keltb::BulkType kind, bool part1Drum);
    // Appends one voice of a user or mixing-voice bank (see TransferBank).
    // A mixing voice moves the store marker behind it: every marker in the
    // list is removed and one appended. False for any other bank.
    bool appendVoice(int bank, int number);
    // Empties the list; the total weight becomes 0.
    void clear();

    // Removes and answers the front entry; none when the list is empty.
    std::optional<AddressHasBulktype> takeFront();

    bool empty() const { return m_entries.empty(); }
    const std::list<AddressHasBulktype>& entries() const { return m_entries; }
    int totalWeight() const { return m_totalWeight; }
    int remainingWeight() const;
    // 0 before anything was appended, 100 once the list is used up, else
    // the weight done in percent of the total, at most 99.
    int percent() const;

    static int weight(const AddressHasBulktype& entry);
    static bool isStoreMarker(const AddressHasBulktype& entry);
    // A multi part's voice (0E 30 xx): requested without waiting for the answer.
    static bool isMultiPartVoice(const AddressHasBulktype& entry);

private:
    void recomputeTotal();

    std::list<AddressHasBulktype> m_entries;
    int m_totalWeight = 0;
};

} // namespace ConsoleBulk_vst_kelta_keltb
