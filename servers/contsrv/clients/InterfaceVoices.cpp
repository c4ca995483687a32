// Voice numbers: the map from numbers to "UserVoices" slots, number classes
// and their slot ranges, numbers relative to the current song, and the
// voices of songs and patterns.
#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/clients/ModelValues.h"

#include "servers/contsrv/files/ContResult.h"

#include <utility>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

namespace {

// The sequencer numbers fall into two halves of 0x4000, songs below PatternVoicesFirst and
// patterns from it on, which leaves room for 64 owners of 256 numbers in each half.
constexpr uint32_t SequencerFirst = 0x3F8000;
constexpr uint32_t SequencerLast = 0x3FFFFF;
constexpr uint32_t SongVoicesLast = 0x3FBFFF;
constexpr uint32_t PatternVoicesFirst = 0x3FC000;
// RelativeMixing and RelativeSample start two windows of numbers that mean the current owner's
// voices; getVoiceContentNumber turns them into real numbers by adding the offsets kept in the
// model.
constexpr uint32_t RelativeMixing = 0x3F3C00;
constexpr uint32_t RelativeSample = 0x3F3200;
constexpr uint16_t MixingOffset = 0;
constexpr uint16_t SampleOffset = 1;

bool isMixingNumber(uint32_t number)
{
    // Bit 7 splits an owner's 256 numbers: 0x00 to 0x7F are sample voices, 0x80 and up are mixing
    // voices.
    return (number & 0x80) != 0;
}

// The numbers of one owner: 256 from base + index × 0x100.
std::pair<uint32_t, uint32_t> ownerRange(uint32_t base, uint32_t index)
{
    // Both ends belong to the range: index 2 from 0x3F8000 gives 0x3F8200 to 0x3F82FF.
    return {base + index * 0x100, base + 0xFF + index * 0x100};
}

// The slots [first, end) of a voice number's class.
struct SlotRange {
    int first;
    int end;
};

// Slots lie in the order normal, drum, mixing, sample, so each class ends at a running sum of the
// capacities. With capacities 4, 2, 3 and 5 the ends are 4, 6, 9 and 14, and a drum number gets
// {4, 6}. A number of no known class gets the whole span.
SlotRange slotRangeOf(const _ContentsSizeTable& sizes, uint32_t number)
{
    const int normal = sizes.normalVoiceCapacity;
    const int drum = normal + sizes.drumVoiceCapacity;
    const int mixing = drum + sizes.mixingVoiceCapacity;
    const int sample = mixing + sizes.sampleVoiceCapacity;
    const uint32_t bank = number & ~0x7Fu;
    if (bank == 0x3F0900 || bank == 0x3F0A00 || bank == 0x3F0B00 || bank == 0x3F0C00)
        return {0, normal};
    if ((number & ~0x1Fu) == 0x3F2800)
        return {normal, drum};
    if ((number & ~0x7FFFu) == SequencerFirst)
        return isMixingNumber(number) ? SlotRange{drum, mixing} : SlotRange{mixing, sample};
    return {0, sample};
}

} // namespace

uint32_t Interface::updateVoiceIncrease(uint16_t index, uint32_t number)
{
    // A slot has one number: what it held before is no longer its own. A
    // number another slot holds stays that slot's.
    dropSlotNumber(index, number);
    // emplace does not overwrite. It fails when the number is mapped already, either to this slot,
    // whose entry dropSlotNumber has just kept, or to another slot, in which case this one stays
    // without a number.
    if (m_voiceNumberMap.emplace(number, index).second) {
        if (index >= m_slotNumbers.size())
            m_slotNumbers.resize(index + 1);
        m_slotNumbers[index] = number;
    }
    return ContRes_Success;
}

// Releases the number of a mixing or sample slot; an index outside those two classes is left
// alone, so normal and drum slots keep theirs. nullopt means that no number is to be spared.
uint32_t Interface::updateVoiceDecrease(uint16_t index)
{
    if (index >= firstMixingSlot() && index < voiceSlotEnd())
        dropSlotNumber(index, std::nullopt);
    return ContRes_Success;
}

void Interface::dropSlotNumber(uint16_t index, std::optional<uint32_t> kept)
{
    if (index >= m_slotNumbers.size() || !m_slotNumbers[index] || m_slotNumbers[index] == kept)
        return;
    // The map entry goes first, since the slot's value is its key. Clearing both keeps the two
    // tables in step.
    m_voiceNumberMap.erase(*m_slotNumbers[index]);
    m_slotNumbers[index].reset();
}

uint16_t Interface::getUserVoiceIdMin(uint32_t number) const
{
    return static_cast<uint16_t>(slotRangeOf(m_sizeTable, number).first);
}

uint16_t Interface::getUserVoiceIdMax(uint32_t number) const
{
    return static_cast<uint16_t>(slotRangeOf(m_sizeTable, number).end - 1);
}

// A slot is free when two things hold: no number maps to it, and the table has ContentNumber_Void
// for it. The search runs upwards inside the number's class and returns ModelPartId_Void when it
// finds no such slot.
uint16_t Interface::getVoiceUnusedContentId(UserContentsTable& table, uint32_t number)
{
    const SlotRange range = slotRangeOf(m_sizeTable, number);
    std::set<uint16_t> mapped;
    for (const auto& entry : m_voiceNumberMap)
        mapped.insert(entry.second);
    for (int slot = range.first; slot < range.end && slot < table.size(); ++slot) {
        const auto at = static_cast<uint16_t>(slot);
        if (!mapped.count(at) && Values::read<unsigned int>(table[at].contentNumber) == ContentNumber_Void)
            return at;
    }
    return ModelPartId_Void;
}

void Interface::getPerformanceContentNumberLimit(uint32_t code, uint32_t& min, uint32_t& max) const
{
    switch (code) {
    case ContentNumber_Bank1:
        min = 0, max = 127;
        break;
    case ContentNumber_Bank2:
        min = 128, max = 255;
        break;
    case ContentNumber_Bank3:
        min = 256, max = 383;
        break;
    case ContentNumber_Bank4:
        min = 384, max = 511;
        break;
    case ContentNumber_All:
        min = 0, max = 511;
        break;
    default:
        min = max = code;
        break;
    }
}

// Gives an inclusive range. For the song, multi and pattern types number is an owner's index
// unless it is ContentNumber_All: VoiceType_Song with 3 gives 0x3F8300 to 0x3F83FF. For user
// voices it is a bank code or a voice number.
void Interface::getVoiceContentNumberLimit(_VoiceType type, uint32_t number, uint32_t& min, uint32_t& max) const
{
    const bool all = number == ContentNumber_All;
    const auto set = [&](std::pair<uint32_t, uint32_t> range) { std::tie(min, max) = range; };
    switch (type) {
    case VoiceType_UserVoice:
        switch (number) {
        case ContentNumber_BankDrum:
            return set({0x3F2800, 0x3F281F});
        case ContentNumber_Bank4:
            return set({0x3F0C00, 0x3F0C7F});
        case ContentNumber_Bank3:
            return set({0x3F0B00, 0x3F0B7F});
        case ContentNumber_Bank2:
            return set({0x3F0A00, 0x3F0A7F});
        case ContentNumber_Bank1:
            return set({0x3F0900, 0x3F097F});
        case ContentNumber_All:
            return set({0x3F0900, 0x3F281F});
        default:
            return set({number, number});
        }
    case VoiceType_Song:
        return set(all ? std::pair{SequencerFirst, SongVoicesLast} : ownerRange(SequencerFirst, number));
    case VoiceType_Multi:
        return set(all ? std::pair{SequencerFirst, SequencerLast} : ownerRange(SequencerFirst, number));
    case VoiceType_Pattern:
        return set(all ? std::pair{PatternVoicesFirst, SequencerLast} : ownerRange(PatternVoicesFirst, number));
    case VoiceType_Sequencer:
        return set({SequencerFirst, SequencerLast});
    case VoiceType_PresetSong:
        return set(all ? std::pair{0x408000u, 0x40FFFFu} : ownerRange(0x408000, number));
    case VoiceType_PresetMulti:
        return set(all ? std::pair{0x428000u, 0x44FFFFu} : ownerRange(0x428000, number));
    case VoiceType_InitialMulti:
        return set(all ? std::pair{0x418000u, 0x41FFFFu} : ownerRange(0x418000, number));
    default:
        return set(all ? std::pair{0x3F0900u, SequencerLast} : std::pair{number, number});
    }
}

// Stores the two distances that lead from the relative windows to the current owner's numbers.
// currentIndex is moved to an element before that element is set, and voiceOffset does the same
// before it reads.
uint32_t Interface::setVoiceOffsets(uint32_t mixing, uint32_t sample)
{
    if (!m_model)
        return ContRes_ModelError;
    m_model->voiceOffset.currentIndex = MixingOffset;
    m_model->voiceOffset.set(mixing, MixingOffset, false);
    m_model->voiceOffset.currentIndex = SampleOffset;
    m_model->voiceOffset.set(sample, SampleOffset, false);
    return ContRes_Success;
}

uint32_t Interface::voiceOffset(uint16_t element)
{
    m_model->voiceOffset.currentIndex = element;
    return Values::read<unsigned int>(m_model->voiceOffset, element);
}

uint32_t Interface::setCurrentSongNumber(uint32_t n)
{
    // The constants are the gaps between the windows and the first owner: 0x3F3C00 + 0x4480 is
    // 0x3F8080 and 0x3F3200 + 0x4E00 is 0x3F8000. For n = 3 the mixing offset is 0x4780, which
    // leads to 0x3F8380.
    return setVoiceOffsets(n * 0x100 + 0x4480, n * 0x100 + 0x4E00);
}

uint32_t Interface::setCurrentMultiNumber(uint32_t n)
{
    return setCurrentSongNumber(n);
}

uint32_t Interface::setCurrentPatternNumber(uint32_t n)
{
    return setVoiceOffsets(n * 0x100 + 0x8480, n * 0x100 + 0x8E00);
}

uint32_t Interface::setCurrentPresetSongNumber(uint32_t n)
{
    return setVoiceOffsets(n * 0x100 + 0x14480, n * 0x100 + 0x14E00);
}

uint32_t Interface::setCurrentInitialMultiNumber(uint32_t n)
{
    return setVoiceOffsets(n * 0x100 + 0x24480, n * 0x100 + 0x24E00);
}

uint32_t Interface::setCurrentPresetMultiNumber(uint32_t n)
{
    // Bank × 0x100 + program for n = bank × 128 + program.
    const uint32_t m = ((2 * n) & 0xFFFF00) | (n & 0x7F);
    // For n = 130, bank 1 and program 2, m is 0x102. The offsets then lead into the numbers from
    // 0x428000, which VoiceType_PresetMulti covers.
    return setVoiceOffsets(m * 0x100 + 0x34480, m * 0x100 + 0x34E00);
}

// Numbers outside both windows, and any number when there is no model, come back unchanged. With
// song 3 current, 0x3F3C05 becomes 0x3F8385 and 0x3F3210 becomes 0x3F8310.
uint32_t Interface::getVoiceContentNumber(uint32_t number)
{
    if (!m_model)
        return number;
    if ((number & ~0x7Fu) == RelativeSample)
        return number + voiceOffset(SampleOffset);
    if ((number & ~0x0Fu) == RelativeMixing)
        return number + voiceOffset(MixingOffset);
    return number;
}

// The mask keeps k inside the owner's sample half, so 130 wraps to 2. An index beyond the
// capacity, or a type other than song and pattern, gives 0xFFFFFFFF.
uint32_t Interface::getSampleVoiceNumber(uint32_t type, uint32_t index, uint32_t k) const
{
    if (type == ContType_Song && index < m_sizeTable.songCapacity)
        return (SequencerFirst + index * 0x100) | (k & 0x7F);
    if (type == ContType_Pattern && index < m_sizeTable.patternCapacity)
        return (PatternVoicesFirst + index * 0x100) | (k & 0x7F);
    return 0xFFFFFFFF;
}

uint32_t Interface::getMixingVoiceNumber(uint32_t type, uint32_t index, uint32_t part) const
{
    // Multi templates are numbered from the same base as songs. Song 2, part 5 gives 0x3F8285.
    if ((type == ContType_Song && index < m_sizeTable.songCapacity) ||
        (type == ContType_MultiTemplate && index < m_sizeTable.multiTemplateCapacity))
        return (SequencerFirst + 0x80 + index * 0x100) | (part & 0x0F);
    if (type == ContType_Pattern && index < m_sizeTable.patternCapacity)
        return (PatternVoicesFirst + 0x80 + index * 0x100) | (part & 0x0F);
    return 0xFFFFFFFF;
}

uint16_t Interface::getSampleVoiceCapacity(uint32_t type) const
{
    return type == ContType_Pattern || type == ContType_Song ? 128 : m_sizeTable.sampleVoiceCapacity;
}

uint16_t Interface::getMixingVoiceCapacity(uint32_t type) const
{
    return type == ContType_MultiTemplate || type == ContType_Pattern || type == ContType_Song
               ? 16
               : m_sizeTable.mixingVoiceCapacity;
}

// Goes by slot and not by bit 7 of the number to tell the two kinds apart. Both counters are reset
// first; m_model must be set.
void Interface::countSequencerVoices(uint32_t first, uint32_t last, uint32_t exclude, unsigned long& mixing,
                                     unsigned long& sample)
{
    mixing = sample = 0;
    UserContentsTable& voices = m_model->userVoices;
    for (uint16_t slot = firstMixingSlot(); slot < voiceSlotEnd() && slot < voices.size(); ++slot) {
        const uint32_t number = Values::read<unsigned int>(voices[slot].contentNumber);
        if (number >= first && number <= last && number != exclude)
            ++(slot < firstSampleSlot() ? mixing : sample);
    }
}

uint32_t Interface::getSequencerVoiceSum(unsigned long& mixing, unsigned long& sample, uint32_t exclude)
{
    if (!m_model)
        return ContRes_ModelError;
    countSequencerVoices(SequencerFirst, SequencerLast, exclude, mixing, sample);
    return ContRes_Success;
}

// Type 0 counts the whole sequencer range and ignores index. A type that is not handled returns
// ContRes_DoNothing with both counters untouched.
uint32_t Interface::getSequencerVoiceSum(unsigned long& mixing, unsigned long& sample, uint32_t type,
                                         uint32_t index)
{
    if (!m_model)
        return ContRes_ModelError;
    const bool all = index == ContentNumber_All;
    std::pair<uint32_t, uint32_t> range;
    switch (type) {
    case 0:
        range = {SequencerFirst, SequencerLast};
        break;
    case ContType_MultiTemplate:
        range = all ? std::pair{SequencerFirst, SequencerLast} : ownerRange(SequencerFirst, index);
        break;
    case ContType_Song:
        range = all ? std::pair{SequencerFirst, SongVoicesLast} : ownerRange(SequencerFirst, index);
        break;
    case ContType_Pattern:
        range = all ? std::pair{PatternVoicesFirst, SequencerLast} : ownerRange(PatternVoicesFirst, index);
        break;
    default:
        return ContRes_DoNothing;
    }
    countSequencerVoices(range.first, range.second, ContentNumber_Void, mixing, sample);
    return ContRes_Success;
}

// Adds program numbers 0 to 127 to used without clearing it. With ContentNumber_All, equal
// programs of different owners merge: 0x3F8005 and 0x3F8105 both give 5.
uint32_t Interface::getSampleVoiceContainer(uint32_t type, uint32_t index, std::set<uint32_t>& used)
{
    if (!m_model)
        return ContRes_ModelError;
    const bool all = index == ContentNumber_All;
    std::pair<uint32_t, uint32_t> range;
    if (type == ContType_Song)
        range = all ? std::pair{SequencerFirst, SongVoicesLast} : ownerRange(SequencerFirst, index);
    else if (type == ContType_Pattern)
        range = all ? std::pair{PatternVoicesFirst, SequencerLast} : ownerRange(PatternVoicesFirst, index);
    else
        return ContRes_DoNothing;
    UserContentsTable& voices = m_model->userVoices;
    for (uint16_t slot = firstSampleSlot(); slot < voiceSlotEnd() && slot < voices.size(); ++slot) {
        const uint32_t number = Values::read<unsigned int>(voices[slot].contentNumber);
        if (number >= range.first && number <= range.second)
            used.insert(number & 0x7F);
    }
    return ContRes_Success;
}

// The size of out on entry is the number of programs wanted; its elements are overwritten with
// free ones, lowest first.
uint32_t Interface::getUnusedSampleVoiceNumber(uint32_t type, uint32_t index, std::vector<uint32_t>& out)
{
    if (out.empty())
        return ContRes_DoNothing;
    unsigned long mixing = 0;
    unsigned long sample = 0;
    if (const uint32_t result = getSequencerVoiceSum(mixing, sample, ContentNumber_Void); result != ContRes_Success)
        return result;
    // Two limits apply: this one on the sample slots that the sequencer voices share, and the one
    // below on the 128 programs of a song or pattern.
    if (out.size() + sample > m_sizeTable.sampleVoiceCapacity)
        return ContRes_SampleVoiceFull;
    std::set<uint32_t> used;
    const uint32_t result = getSampleVoiceContainer(type, index, used);
    const uint32_t cap = type == ContType_Pattern || type == ContType_Song ? 128 : m_sizeTable.sampleVoiceCapacity;
    if (result != ContRes_Success)
        return result;
    if (out.size() + used.size() > cap)
        return ContRes_SampleVoiceFull;
    size_t filled = 0;
    // The check above guarantees enough gaps. With programs 0, 1 and 3 in use and two wanted, out
    // becomes 2 and 4.
    for (uint32_t program = 0; program < cap && filled < out.size(); ++program)
        if (!used.count(program))
            out[filled++] = program;
    return result;
}

uint32_t Interface::getSampleVoiceInfoList(UserContentsTable& table, std::vector<_ContentInfo>& out)
{
    if (voiceSlotEnd() > firstSampleSlot())
        getContentInfoList(table, out, false, firstSampleSlot(), static_cast<uint16_t>(voiceSlotEnd() - 1));
    return ContRes_Success;
}

// Normal and drum voices come from the model's own table, mixing and sample voices from the one
// passed in, cut down to the current owner and renumbered into the relative windows.
uint32_t Interface::getVoiceInfoListForWork(UserContentsTable& table, std::vector<_ContentInfo>& out)
{
    if (!m_model)
        return ContRes_ModelError;
    if (firstMixingSlot() > 0)
        getContentInfoList(m_model->userVoices, out, true, 0, static_cast<uint16_t>(firstMixingSlot() - 1));
    const auto appendRelative = [&](uint16_t first, uint16_t end, uint32_t base, uint32_t span, uint32_t offset) {
        std::vector<_ContentInfo> kind;
        if (end > first)
            getContentInfoList(table, kind, false, first, static_cast<uint16_t>(end - 1));
        for (_ContentInfo& info : kind) {
            // With song 3 current the mixing offset is 0x4780, so 0x3F8380 to 0x3F838F pass and
            // 0x3F8385 is listed as 0x3F3C05, the reverse of getVoiceContentNumber.
            if (info.number < base + offset || info.number > base + span + offset)
                continue;
            info.number -= offset;
            out.push_back(std::move(info));
        }
    };
    appendRelative(firstMixingSlot(), firstSampleSlot(), RelativeMixing, 0x0F, voiceOffset(MixingOffset));
    appendRelative(firstSampleSlot(), voiceSlotEnd(), RelativeSample, 0x7F, voiceOffset(SampleOffset));
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
