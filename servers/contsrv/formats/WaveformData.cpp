/*
 * Keeps a table of keybanks in a memory payload, with the count at byte 0, the pitch offset table
 * number at byte 2 and the entries found through keybankOffset(). The stored count decides which
 * entries exist; it is read again from the payload where needed and raised after an entry is
 * appended. Single entries are replaced in place, while inserting and removing copy the tail to a
 * list and write it back shifted by one.
 */
#include "servers/contsrv/formats/WaveformData.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

WaveformData::WaveformData()
    : WaveformData(OpenMode_Write, EvtSrv_vst_kelta_keltb::MemoryHolder::PayloadSize_Default)
{
}

WaveformData::WaveformData(uint32_t mode, uint32_t size) : Data(mode, size)
{
    // A ReadWrite payload that comes with a size keeps its content; an empty one gets a fresh
    // common block.
    if (mode == OpenMode_Write || (mode == OpenMode_ReadWrite && size == 0))
        writeInitializedCommon();
}

WaveformData::~WaveformData() = default;

uint32_t WaveformData::writeInitializedCommon()
{
    const uint32_t code = seekCommon(0);
    return code == ContRes_Success ? writeCommon(Common{}) : code;
}

uint16_t WaveformData::getKeybankSum() const
{
    uint16_t count = 0;
    // A payload too short for the count reads as 0 keybanks, which makes the index checks below
    // refuse.
    if (holds(0, 2))
        std::memcpy(&count, payload(), 2);
    return count;
}

uint16_t WaveformData::getFreeKeybankSum() const
{
    if (!holds(0, 2))
        return MaxOfKeybankSum;
    const uint16_t count = getKeybankSum();
    // A stored count above the maximum gives 0 free places; the subtraction would otherwise wrap
    // in 16 bits.
    return count <= MaxOfKeybankSum ? MaxOfKeybankSum - count : 0;
}

uint16_t WaveformData::getPitchOffsetTableNumber() const
{
    uint16_t number = 0;
    if (holds(2, 2))
        std::memcpy(&number, payload() + 2, 2);
    return number;
}

uint32_t WaveformData::setPitchOffsetTableNumber(uint16_t number)
{
    if (!holds(2, 2))
        return ContRes_SeekError;
    std::memcpy(payload() + 2, &number, 2);
    return ContRes_Success;
}

uint32_t WaveformData::setKeybankSum(uint16_t count)
{
    if (!holds(0, 2))
        return ContRes_SeekError;
    std::memcpy(payload(), &count, 2);
    return ContRes_Success;
}

uint32_t WaveformData::incrementKeybankSum()
{
    const uint16_t count = getKeybankSum();
    if (count >= MaxOfKeybankSum)
        return ContRes_KeybankFull;
    return setKeybankSum(count + 1);
}

uint32_t WaveformData::decrementKeybankSum()
{
    const uint16_t count = getKeybankSum();
    if (count == 0)
        return ContRes_DoNothing;
    return setKeybankSum(count - 1);
}

uint32_t WaveformData::seekCommon(uint32_t offset)
{
    return seekPayload(offset) ? ContRes_Success : ContRes_SeekError;
}

uint32_t WaveformData::writeCommon(const Common& common)
{
    return write(reinterpret_cast<const unsigned char*>(&common), CommonSize) == CommonSize
               ? ContRes_Success
               : ContRes_WriteError;
}

uint32_t WaveformData::seekKeybank(uint16_t index)
{
    if (index >= getKeybankSum())
        return ContRes_DoNothing;
    return seekCommon(keybankOffset(index));
}

uint32_t WaveformData::seekKeybankEnd()
{
    return seekCommon(keybankOffset(getKeybankSum()));
}

uint32_t WaveformData::seekKeybankWritePoint(uint16_t index)
{
    return index == getKeybankSum() ? seekKeybankEnd() : seekKeybank(index);
}

uint32_t WaveformData::writeKeybank(const Keybank& keybank)
{
    return write(reinterpret_cast<const unsigned char*>(&keybank), KeybankSize) == KeybankSize
               ? ContRes_Success
               : ContRes_WriteError;
}

uint32_t WaveformData::getKeybank(Keybank& keybank, uint16_t index)
{
    const uint32_t code = seekKeybank(index);
    if (code != ContRes_Success)
        return code;
    // Read into a copy so that a short read leaves the caller's keybank unchanged.
    Keybank copy;
    if (read(reinterpret_cast<unsigned char*>(&copy), KeybankSize) != KeybankSize)
        return ContRes_ReadError;
    keybank = copy;
    return ContRes_Success;
}

uint32_t WaveformData::setKeybank(const Keybank& keybank, uint16_t index)
{
    if (index >= getKeybankSum())
        return ContRes_DoNothing;
    if (!holds(keybankOffset(index), KeybankSize))
        return ContRes_SeekError;
    std::memcpy(payload() + keybankOffset(index), &keybank, KeybankSize);
    return ContRes_Success;
}

uint32_t WaveformData::addKeybank(const Keybank& keybank)
{
    if (getKeybankSum() >= MaxOfKeybankSum)
        return ContRes_DoNothing;
    // The entry is written first and counted after, so a failed write leaves the count as it was.
    uint32_t code = seekKeybankEnd();
    if (code == ContRes_Success)
        code = writeKeybank(keybank);
    return code == ContRes_Success ? incrementKeybankSum() : code;
}

uint32_t WaveformData::insertKeybank(const Keybank& keybank, uint16_t index)
{
    const uint16_t count = getKeybankSum();
    if (count >= MaxOfKeybankSum || index > count)
        return ContRes_DoNothing;
    if (index == count)
        return addKeybank(keybank);
    // Needed before the copy, as getKeybanks() gives success and default entries even when a read
    // fails.
    if (!holdsTable())
        return ContRes_SeekError;
    // With 3 entries and index 1, entries 1 and 2 are copied, then written to 2 and 3; the write
    // to 3 appends and makes the count 4. Entry 1 is overwritten last, once its old value is
    // stored at 2.
    std::vector<Keybank> moved;
    getKeybanks(moved, index, count - index);
    const uint32_t code = setKeybanks(index + 1, moved);
    return code == ContRes_Success ? setKeybank(keybank, index) : code;
}

uint32_t WaveformData::removeKeybank(uint16_t index)
{
    const uint16_t count = getKeybankSum();
    if (index >= count)
        return ContRes_DoNothing;
    if (!holdsTable())
        return ContRes_SeekError;
    // With 4 entries and index 1, entries 2 and 3 move to 1 and 2 and the count drops to 3.
    // Removing the last entry needs no move.
    if (index + 1 < count) {
        std::vector<Keybank> moved;
        getKeybanks(moved, index + 1, count - index - 1);
        const uint32_t code = setKeybanks(index, moved);
        if (code != ContRes_Success)
            return code;
    }
    setKeybankSum(count - 1);
    // Works from the new count, so it has to follow setKeybankSum().
    adjustMemorySize();
    return ContRes_Success;
}

uint32_t WaveformData::getKeybanks(std::vector<Keybank>& list, uint16_t first, uint16_t count)
{
    // The list has count entries in every case; those from a failed read on stay default.
    list.assign(count, Keybank{});
    for (uint32_t k = 0; k < count; ++k)
        if (getKeybank(list[k], static_cast<uint16_t>(first + k)) != ContRes_Success)
            break;
    return ContRes_Success;
}

uint32_t WaveformData::setKeybanks(uint16_t first, const std::vector<Keybank>& list)
{
    if (getKeybankSum() < first || list.empty())
        return ContRes_DoNothing;
    uint32_t code = ContRes_DoNothing;
    for (size_t k = 0; k < list.size(); ++k) {
        const uint32_t index = first + k;
        if (index > UINT16_MAX)
            return ContRes_DoNothing;
        // The count is asked anew on each pass, because addKeybank() raises it.
        if (index != getKeybankSum()) {
            code = setKeybank(list[k], static_cast<uint16_t>(index));
            if (code != ContRes_Success)
                return code;
        } else {
            code = addKeybank(list[k]);
        }
    }
    return code;
}

uint32_t WaveformData::copyKeybanks(uint16_t to, uint16_t from, uint16_t count)
{
    if (count == 0)
        return ContRes_Success;
    // The list holds the source before the target is touched, so the two ranges may overlap.
    std::vector<Keybank> list;
    getKeybanks(list, from, count);
    return setKeybanks(to, list);
}

void WaveformData::adjustMemorySize()
{
    // HeaderSize is added here, while seekCommon() takes offsets from the start of the payload.
    setCurrentOffset(HeaderSize + keybankOffset(getKeybankSum()));
}

WaveformFile::~WaveformFile() = default;

} // namespace ContSrv_vst_kelta_keltb
