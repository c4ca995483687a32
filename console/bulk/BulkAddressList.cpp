/*
 * Builds and works off the list of bulk addresses for a transfer. append and appendVoice put
 * entries at the back and then set the total weight to what the list holds at that moment.
 * takeFront removes entries without touching the total, and the gap between the total and the
 * remaining weight is the progress that percent reports.
 */
#include "console/bulk/BulkAddressList.h"

#include "console/midi/AddressConstants.h"

#include <algorithm>
#include <initializer_list>

namespace ConsoleBulk_vst_kelta_keltb {

namespace {

using namespace J7REditorMidi_vst_kelta_keltb;

constexpr unsigned char kBulkHigh = 0x0E;
constexpr unsigned char kMultiPartVoiceMid = 0x30;
constexpr unsigned char kMixingVoiceMid = 0x31;
constexpr int kLightWeight = 1;
constexpr int kWeight = 10;
constexpr int kUserWaveNameBlocks = 64;

// Markers are recognised by being equal to this value, so it must not be used as an ordinary
// entry.
const AddressHasBulktype kStoreMarker = kHasBulkTypeDrumVoiceDataAdrs;

// Appends directly to the list it was given. The add and range calls return the builder for
// chaining; storeMarker returns nothing and so ends a chain.
class ListBuilder {
public:
    explicit ListBuilder(std::list<AddressHasBulktype>& entries) : m_entries(entries) {}

    ListBuilder& add(const Address& address, Bulk_vst_kelta_keltb::BulkType kind)
    {
        m_entries.emplace_back(address, kind);
        return *this;
    }
    ListBuilder& add(std::initializer_list<Address> addresses, Bulk_vst_kelta_keltb::BulkType kind)
    {
        for (const Address& address : addresses)
            add(address, kind);
        return *this;
    }
    // count addresses high mid 00 .. high mid count-1.
    ListBuilder& range(unsigned char high, unsigned char mid, int count, Bulk_vst_kelta_keltb::BulkType kind)
    {
        // The low address byte is the index itself, so count must not exceed 256; the largest used
        // here is 128.
        for (int low = 0; low < count; ++low)
            add(Address(high, mid, static_cast<unsigned char>(low)), kind);
        return *this;
    }
    void storeMarker() { m_entries.push_back(kStoreMarker); }

private:
    std::list<AddressHasBulktype>& m_entries;
};

// The array behind a list at namespace scope lives as long as the list, so it can be passed to add
// at any time.
const std::initializer_list<Address> kNormalPresetNames = {
    kNormalVoicePreset1Adrs, kNormalVoicePreset2Adrs, kNormalVoicePreset3Adrs,
    kNormalVoicePreset4Adrs, kNormalVoicePreset5Adrs, kNormalVoicePreset6Adrs,
    kNormalVoicePreset7Adrs, kNormalVoicePreset8Adrs, kNormalVoicePreset9Adrs};

// A user bank: its 128 (or 32) voices, its name block, the store marker.
void userBank(ListBuilder& list, unsigned char mid, int voices, const Address& names,
              Bulk_vst_kelta_keltb::BulkType kind)
{
    // The order matters: voices first, then names, then the marker. The drum bank gives 32 + 1 + 1
    // = 34 entries.
    list.range(kBulkHigh, mid, voices, kind).add(names, kind).storeMarker();
}

} // namespace

bool BulkAddressList::append(Bulk_vst_kelta_keltb::BulkType kind, bool part1Drum)
{
    ListBuilder list(m_entries);
    switch (kind) {
    case Bulk_vst_kelta_keltb::kCurrentMulti:
        // The 16 part voices weigh 16 together and the 16 mixing voices 160, so progress moves
        // mostly with the latter.
        list.add(kMultiDataAdrs.getAddress(), kind)
            .range(kBulkHigh, kMultiPartVoiceMid, 16, kind)
            .range(kBulkHigh, kMixingVoiceMid, 16, kind)
            .storeMarker();
        break;
    case Bulk_vst_kelta_keltb::kQuickSetupTables:
        // No store marker follows here, nor after the three name lists further down.
        list.add({kQuickSetupTable1Adrs, kQuickSetupTable2Adrs, kQuickSetupTable3Adrs, kQuickSetupTable4Adrs,
                  kQuickSetupTable5Adrs, kQuickSetupTable6Adrs},
                 kind);
        break;
    case Bulk_vst_kelta_keltb::kSystemBlock:
        list.add({kSystemInsertionAAdrs, kSystemInsertionBAdrs, kSystemMasterEQAdrs, kSystemMasterEffectAdrs,
                  kSystemAudioInputADAdrs},
                 kind)
            .storeMarker();
        break;
    case Bulk_vst_kelta_keltb::kCurrentVoice:
        list.add((part1Drum ? kVoiceDrumDataAdrs : kVoiceNormalDataAdrs).getAddress(), kind).storeMarker();
        break;
    case Bulk_vst_kelta_keltb::kUserVoiceBank1:
        userBank(list, 0x0A, 128, kNormalVoiceUser1Adrs, kind);
        break;
    case Bulk_vst_kelta_keltb::kUserVoiceBank2:
        userBank(list, 0x0B, 128, kNormalVoiceUser2Adrs, kind);
        break;
    case Bulk_vst_kelta_keltb::kUserVoiceBank3:
        userBank(list, 0x0C, 128, kNormalVoiceUser3Adrs, kind);
        break;
    case Bulk_vst_kelta_keltb::kUserDrumVoices:
        userBank(list, 0x28, 32, kDrumVoiceUserAdrs, kind);
        break;
    case Bulk_vst_kelta_keltb::kPresetFavoriteFlags:
        list.add(kNormalPresetNames, kind)
            .add({kNormalVoiceGMAdrs, kDrumVoiceGMAdrs, kDrumVoicePresetAdrs}, kind)
            .storeMarker();
        break;
    // Takes the name blocks without the voices.
    case Bulk_vst_kelta_keltb::kAllVoiceNames:
        // Each block keeps the kind of the list it belongs to alone.
        list.add(kNormalPresetNames, Bulk_vst_kelta_keltb::kPresetFavoriteFlags)
            .add(kNormalVoiceUser1Adrs, Bulk_vst_kelta_keltb::kUserVoiceBank1)
            .add(kNormalVoiceUser2Adrs, Bulk_vst_kelta_keltb::kUserVoiceBank2)
            .add(kNormalVoiceUser3Adrs, Bulk_vst_kelta_keltb::kUserVoiceBank3)
            .add({kNormalVoiceGMAdrs, kDrumVoiceGMAdrs, kDrumVoicePresetAdrs},
                 Bulk_vst_kelta_keltb::kPresetFavoriteFlags)
            .add(kDrumVoiceUserAdrs, Bulk_vst_kelta_keltb::kUserDrumVoices);
        break;
    case Bulk_vst_kelta_keltb::kUserWaveNames:
        // The instrument's 64 name blocks of 16 user waveforms each (70 20 00
        // to 70 20 3F, waveforms 1 to 1,024), as the bulk table has them.
        list.range(kUserWaveNameAdrs.high, kUserWaveNameAdrs.mid, kUserWaveNameBlocks, kind);
        break;
    case Bulk_vst_kelta_keltb::kUserArpeggioNames:
        list.range(kUserArpNameAdrs.high, kUserArpNameAdrs.mid, 16, kind);
        break;
    default:
        // Leaves before the total is recomputed, so an unknown kind changes neither the list nor
        // the progress.
        return false;
    }
    // Counts what is still in the list, so appending during a transfer starts progress again. With
    // 30 of 60 done percent gives 50; appending another 60 makes the total 90 and percent 0.
    recomputeTotal();
    return true;
}

bool BulkAddressList::appendVoice(int bank, int number)
{
    struct BankBlock {
        int bank;
        unsigned char mid;
        Bulk_vst_kelta_keltb::BulkType kind;
    };
    // The middle address bytes match those append uses for the same banks, so a single voice gets
    // the address it has in the full list.
    static constexpr BankBlock kBanks[] = {
        {TransferBank::kUser1, 0x0A, Bulk_vst_kelta_keltb::kUserVoiceBank1},
        {TransferBank::kUser2, 0x0B, Bulk_vst_kelta_keltb::kUserVoiceBank2},
        {TransferBank::kUser3, 0x0C, Bulk_vst_kelta_keltb::kUserVoiceBank3},
        {TransferBank::kUserDrum, 0x28, Bulk_vst_kelta_keltb::kUserDrumVoices},
        {TransferBank::kMixingVoice, kMixingVoiceMid, Bulk_vst_kelta_keltb::kMixingVoice},
    };
    const auto* found = std::find_if(std::begin(kBanks), std::end(kBanks),
                                     [bank](const BankBlock& row) { return row.bank == bank; });
    if (found == std::end(kBanks))
        return false;
    // The number becomes the low address byte unchecked against the bank's size; the caller has to
    // keep it in range.
    m_entries.emplace_back(kBulkHigh, found->mid, static_cast<unsigned char>(number),
                           found->kind);
    // Appending two mixing voices gives voice, voice, marker rather than a marker after each. The
    // user banks get no marker here.
    if (bank == TransferBank::kMixingVoice) {
        m_entries.remove_if(isStoreMarker);
        m_entries.push_back(kStoreMarker);
    }
    recomputeTotal();
    return true;
}

void BulkAddressList::clear()
{
    m_entries.clear();
    m_totalWeight = 0;
}

std::optional<AddressHasBulktype> BulkAddressList::takeFront()
{
    if (m_entries.empty())
        return std::nullopt;
    // Copied before pop_front destroys the entry.
    AddressHasBulktype const front = m_entries.front();
    m_entries.pop_front();
    return front;
}

int BulkAddressList::remainingWeight() const
{
    int sum = 0;
    for (const AddressHasBulktype& entry : m_entries)
        sum += weight(entry);
    return sum;
}

int BulkAddressList::percent() const
{
    // Asked before the empty list: after clear() both hold and the answer is 0, while a list used
    // up through takeFront keeps its total and gives 100.
    if (m_totalWeight == 0)
        return 0;
    if (m_entries.empty())
        return 100;
    // Rounded down: with 20 of 60 left it is 40 * 100 / 60 = 66.
    int const done = (m_totalWeight - remainingWeight()) * 100 / m_totalWeight;
    return std::min(done, 99);
}

int BulkAddressList::weight(const AddressHasBulktype& entry)
{
    return isMultiPartVoice(entry) ? kLightWeight : kWeight;
}

bool BulkAddressList::isStoreMarker(const AddressHasBulktype& entry)
{
    return entry == kStoreMarker;
}

bool BulkAddressList::isMultiPartVoice(const AddressHasBulktype& entry)
{
    Address const address = entry.getAddress();
    // The low byte is the part and the kind plays no role, so neither is compared.
    return address.high == kBulkHigh && address.mid == kMultiPartVoiceMid;
}

void BulkAddressList::recomputeTotal()
{
    m_totalWeight = remainingWeight();
}

} // namespace ConsoleBulk_vst_kelta_keltb
