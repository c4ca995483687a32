// The converter's models, the dispatch of the station's conversions, and the
// renaming, renumbering and user-bank test of existing content data.
#include "model/appcs/ContentConverter.h"

#include "model/appcs/ConversionSupport.h"
#include "model/appcs/QzKeybankConverter.h"
#include "model/appcs/SequenceConversion.h"
#include "model/cma/specs/BankSelectTables.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/modelsrv/ModelConstants.h"

#include <cstring>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

// Element and part blocks are loaded one after another into elements[0] and parts[0] below, so
// these scratch trees need not match the number of blocks in the content.
constexpr CMA_vst_kelta_keltb::MultiModelSpec ScratchMultiSpec{1, 1, 2};
constexpr CMA_vst_kelta_keltb::VoiceModelSpec ScratchVoiceSpec{1, 2, 1};
constexpr CMA_vst_kelta_keltb::MasterModelSpec ScratchMasterSpec{4};

// Reads a block's byte count and loads the block's image into `node`.
// `at` receives the image's payload position. ContRes_ReadError when the
// count or the image is not there.
uint32_t loadBlock(Data& data, ModelPart& node, uint32_t& at, uint32_t& size)
{
    if (data.read(&size, 1) != 1)
        return ContRes_ReadError;
    // The position is taken between the count and the skip, where the image starts. With a count
    // of 100 at position 0, at becomes 4 and the skip leaves the data at 104, the next block's
    // count.
    at = data.payloadPosition();
    if (!skipBytes(data, size))
        return ContRes_ReadError;
    // The skip above has shown that the payload holds all size bytes, so the pointer and size
    // describe bytes that are there.
    node.setMemoryImage(data.payload() + at, size, false, ModelPartIndex_All);
    return ContRes_Success;
}

// Copies the node's image over a block of the same size in the data.
uint32_t rewriteBlock(Data& data, ModelPart& node, uint32_t at, uint32_t size)
{
    // Both at and size must come from the loadBlock call for this block. The data's position is
    // not moved, so the caller can go on with the next block.
    uint32_t imageSize = 0;
    void* image = node.createMemoryImage(imageSize, nullptr, ModelPartIndex_All);
    // Blocks lie back to back, so a longer image would run over the next block and a shorter one
    // would leave old bytes behind. On a mismatch the data stays as it was.
    const bool fits = image != nullptr && imageSize == size;
    if (fits)
        std::memcpy(data.payload() + at, image, size);
    // The image is released whether or not it was copied.
    ModelPart::destroyMemoryImage(image);
    return fits ? ContRes_Success : ContRes_BadFileFormat;
}

// Steps over count-prefixed blocks without loading them. A missing count gives ContRes_ReadError
// and a body cut short gives ContRes_SeekError, so the two can be told apart.
uint32_t skipBlocks(Data& data, int count)
{
    for (int i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (data.read(&size, 1) != 1)
            return ContRes_ReadError;
        if (!skipBytes(data, size))
            return ContRes_SeekError;
    }
    return ContRes_Success;
}

// Serves voices and multis alike because both start with their common block, which holds the name.
// The block is loaded first so that the image written back carries its other values as well.
template <typename Node> uint32_t renameFirstBlock(Data& data, Node& node, const char* name)
{
    data.seekPayload(0);
    uint32_t at = 0;
    uint32_t size = 0;
    if (const uint32_t result = loadBlock(data, node, at, size); result != ContRes_Success)
        return result;
    // strnlen stops at 20 bytes, so name needs no terminator within them, but it must not be null.
    // putName shortens the text further if the leaf is smaller.
    putName(node.name, std::string(name, strnlen(name, 20)));
    return rewriteBlock(data, node, at, size);
}

bool isUserBank(unsigned msb, unsigned lsb)
{
    using CMA_vst_kelta_keltb::voiceBankSelTable;
    // The table is flat, with a bank's MSB and LSB side by side: bank 9 is at entries 18 and 19,
    // bank 13 at 26 and 27. Bank 12 does not count as a user bank here.
    for (const size_t bank : {9, 10, 11, 13})
        if (voiceBankSelTable[2 * bank] == msb && voiceBankSelTable[2 * bank + 1] == lsb)
            return true;
    return false;
}

} // namespace

// Builds the five scratch models on the caller's event port manager, starts each as a local server
// and then initialises it, so they are ready before the first conversion.
ContentConverter_vst_kelta_keltb::ContentConverter_vst_kelta_keltb(
    EvtSrv_vst_kelta_keltb::EventPortManager* manager, uint16_t waveformCapacity,
    const CMA_vst_kelta_keltb::SystemModelSpec& systemSpec)
    : m_waveformCapacity(waveformCapacity), m_multi(manager, ScratchMultiSpec), m_voice(manager, 0, ScratchVoiceSpec),
      m_arpeggio(manager), m_master(manager, ScratchMasterSpec), m_system(manager, systemSpec)
{
    m_multi.startAsLocalServer("", false);
    m_voice.startAsLocalServer("", false);
    m_arpeggio.startAsLocalServer("", false);
    m_master.startAsLocalServer("", false);
    m_system.startAsLocalServer("", false);
    m_multi.initialize(true);
    m_voice.initialize(0, true);
    m_arpeggio.initialize(false, true, false);
    m_master.initialize(true);
    m_system.initialize(true);
}

ContentConverter_vst_kelta_keltb::~ContentConverter_vst_kelta_keltb()
{
    // Stops the models in the reverse of the order in which the constructor started them.
    m_system.stop(true);
    m_master.stop(true);
    m_arpeggio.stop(true);
    m_voice.stop(true);
    m_multi.stop(true);
}

// The models live as long as the converter, so without this reset values from an earlier record
// could show up in the images of the next one.
void ContentConverter_vst_kelta_keltb::initializeVoiceModels()
{
    m_voice.initialize(0, true);
    m_multi.initialize(true);
    m_arpeggio.initialize(false, true, false);
}

// Leaves the voice model alone, whereas initializeVoiceModels resets the multi model too.
void ContentConverter_vst_kelta_keltb::initializeMultiModels()
{
    m_multi.initialize(true);
    m_arpeggio.initialize(false, true, false);
}

// Looks the conversion up in a table of member functions and falls back to the sequence
// conversions, which are called without a converter object. The chosen function's result code goes
// back unchanged.
uint32_t ContentConverter_vst_kelta_keltb::convert(Conversion conversion, Data& source, Data& destination)
{
    using C = Conversion;
    using Entry = uint32_t (ContentConverter_vst_kelta_keltb::*)(Data&, Data&);
    struct Row {
        C conversion;
        Entry entry;
    };
    using T = ContentConverter_vst_kelta_keltb;
    // A conversion added to the enum needs a row here or a case in the switch below; without one
    // it ends in ContRes_DoNothing.
    static constexpr Row Entries[] = {
        {C::VoiceForSorelVJ, &T::convertVoiceForSorelVJ},
        {C::NormalVoiceForSorelQz, &T::convertNormalVoiceForSorelQz},
        {C::NormalVoiceForQ57Qz, &T::convertNormalVoiceForQ57Qz},
        {C::DrumVoiceForSorelQz, &T::convertDrumVoiceForSorelQz},
        {C::SampleVoiceForSorelQz, &T::convertSampleVoiceForSorelQz},
        {C::MasterForSorelQz, &T::convertMasterForSorelQz},
        {C::MasterForQ57Qz, &T::convertMasterForQ57Qz},
        {C::MasterForSorelVJ, &T::convertMasterForSorelVJ},
        {C::SystemForSorelQz, &T::convertSystemForSorelQz},
        {C::SystemForQ57Qz, &T::convertSystemForQ57Qz},
        {C::SystemForSorelVJ, &T::convertSystemForSorelVJ},
        {C::SystemForSorelHx, &T::convertSystemForSorelHx},
        {C::MultiForSorelQz, &T::convertMultiForSorelQz},
        {C::MultiForQ57Qz, &T::convertMultiForQ57Qz},
        {C::MultiForSorelVJ, &T::convertMultiForSorelVJ},
        {C::PerformanceForSorelQz, &T::convertPerformanceForSorelQz},
        {C::PerformanceForSorelVJ, &T::convertPerformanceForSorelVJ},
    };
    for (const Row& row : Entries)
        if (row.conversion == conversion)
            return (this->*row.entry)(source, destination);
    switch (conversion) {
    case C::ArpeggioForSorelQz:
        return SequenceConversion::convertArpeggioForSorelQz(source, destination);
    case C::PatternForSorelQz:
        return SequenceConversion::convertPatternForSorelQz(source, destination);
    case C::SongForSorelQz:
        return SequenceConversion::convertSongForSorelQz(source, destination);
    // None, Copy and Done end here, having neither a row nor a case.
    default:
        return ContRes_DoNothing;
    }
}

uint32_t ContentConverter_vst_kelta_keltb::convertWaveformForSorelQz(Data& source, WaveformData& destination)
{
    return QzKeybankConverter::convertWaveformForSorelQz(source, destination);
}

// Rewrites wave numbers in place, element by element; after a failure the elements already done
// keep their new numbers. A number is looked up once per run: with 5 to 12 and 12 to 20 in the
// map, an element on 5 ends on 12, and a second run would take it to 20.
uint32_t ContentConverter_vst_kelta_keltb::exchangeWaveformNumber(Data& voice,
                                                                  const std::map<uint32_t, uint32_t>& numbers)
{
    using namespace CMA_vst_kelta_keltb;
    voice.seekPayload(0);
    m_voice.initialize(0, true);
    uint32_t at = 0;
    uint32_t size = 0;
    if (const uint32_t result = loadBlock(voice, m_voice.common, at, size); result != ContRes_Success)
        return result;
    // These are the insertion, reverb and chorus blocks, which stand between the common block and
    // the element count.
    if (const uint32_t result = skipBlocks(voice, 3); result != ContRes_Success)
        return result;
    uint32_t elements = 0;
    if (voice.read(&elements, 1) != 1)
        return ContRes_ReadError;
    VoiceParameterModel::ElementNode& element = m_voice.elements[0];
    for (uint32_t e = 0; e < elements; ++e) {
        element.param8.changeCorrectType(false);
        const uint32_t loaded = loadBlock(voice, element, at, size);
        // Set back before the result is tested, so that a failed load does not leave the shared
        // scratch element in the other state.
        element.param8.changeCorrectType(true);
        if (loaded != ContRes_Success)
            return loaded;
        // An element whose WaveSelect is 0 keeps its number even if the map holds that number.
        if (fetch(element.param8, VoiceElementParam8::WaveSelect) == 0)
            continue;
        const auto found = numbers.find(fetch(element.param16, VoiceElementParam16::WaveNumber));
        if (found == numbers.end())
            continue;
        // The parameter is 16 bits wide, so the upper half of the map's value is dropped: 0x10005
        // is stored as 5.
        put(element.param16, VoiceElementParam16::WaveNumber, found->second & 0xFFFF);
        if (const uint32_t result = rewriteBlock(voice, element, at, size); result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

uint32_t ContentConverter_vst_kelta_keltb::exchangeVoiceName(Data& voice, const char* name)
{
    m_voice.initialize(0, true);
    return renameFirstBlock(voice, m_voice.common, name);
}

uint32_t ContentConverter_vst_kelta_keltb::exchangeMultiName(Data& multi, const char* name)
{
    m_multi.initialize(true);
    return renameFirstBlock(multi, m_multi.common, name);
}

// Stops at the first part on a user bank. False is also the answer for a performance that cannot
// be read that far, so it does not prove that the content is well formed.
bool ContentConverter_vst_kelta_keltb::isUserVoiceInPerformance(Data& performance)
{
    using CMA_vst_kelta_keltb::MultiPartVoice::BankSelectLsb;
    using CMA_vst_kelta_keltb::MultiPartVoice::BankSelectMsb;
    performance.seekPayload(0);
    m_multi.initialize(true);
    // The common, reverb, chorus, A/D insertion, master EQ and master effect blocks come before
    // the part count.
    if (skipBlocks(performance, 6) != ContRes_Success)
        return false;
    uint32_t parts = 0;
    if (performance.read(&parts, 1) != 1)
        return false;
    // One scratch part takes the part blocks in turn; nothing is written back.
    MultiParameterModel::PartNode& part = m_multi.parts[0];
    for (uint32_t p = 0; p < parts; ++p) {
        uint32_t at = 0;
        uint32_t size = 0;
        if (loadBlock(performance, part, at, size) != ContRes_Success)
            return false;
        if (isUserBank(fetch(part.voice, BankSelectMsb), fetch(part.voice, BankSelectLsb)))
            return true;
    }
    return false;
}

} // namespace ContSrv_vst_kelta_keltb
