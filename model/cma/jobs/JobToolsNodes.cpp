/*
 * Moves content data block by block into the nodes of the edit models. A block is a size followed
 * by its bytes, and a node takes it only when that size is its own. Several nodes can also be
 * initialised, or have their block skipped while their present values are announced again.
 * Reactions such as type initialisation, value correction and waveform loading are held off around
 * many of these changes and switched back on afterwards, and category messages follow where
 * needed. The search functions walk the fixed block order from the start of the payload, so a
 * caller can search first and then read or skip.
 */
#include "model/cma/jobs/JobTools.h"

#include "model/cma/jobs/ContentLayout.h"
#include "model/cma/jobs/NodeLoadRules.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/files/Data.h"
#include "servers/modelsrv/ModelConstants.h"

#include <span>
#include <vector>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

// Reads one block at the position into `node`, forced; false (nothing set,
// nothing consumed) when its size does not match the node or the data.
bool readBlockInto(JobTools::Data& data, ModelPart& node)
{
    const uint32_t start = data.payloadPosition();
    uint32_t size = 0;
    // The order of the tests matters: the size has to be read first, so that payloadPosition() in
    // the last test already stands behind it. Comparing with the bytes left, instead of adding
    // size to the position, keeps a huge size from wrapping around.
    if (!readContentCount(data, size) || size != node.getMemorySize(ModelPartIndex_All) ||
        size > data.payloadSize() - data.payloadPosition()) {
        // Back to the start of the block, so the caller can still step over it. A 36-byte block
        // offered to a 40-byte node ends here with the position unchanged.
        data.seekPayload(start);
        return false;
    }
    node.setMemoryImage(data.payload() + data.payloadPosition(), size, true, ModelPartIndex_All);
    // setMemoryImage does not move the position, so the block is stepped over here and the next
    // read starts at the following one.
    return data.seekPayload(data.payloadPosition() + size);
}

// An effect block of the multi: the type's initialisation off while it is
// set, then the effect-category message for the part.
template <typename EffectNode>
bool readEffectInto(JobTools::Data* data, EffectNode& node, JobMessages& messages, uint16_t part)
{
    // The initialisation comes back on and the message goes out even when there is no data or the
    // block does not fit; only the return value tells the difference.
    switchEffectTypeInit(node, false);
    const bool read = data != nullptr && readBlockInto(*data, node);
    switchEffectTypeInit(node, true);
    messages.sendTgBulkCategoryEffect(part);
    return read;
}

// Steps over an effect block and announces the effect's values again.
template <typename EffectNode>
void skipEffect(JobTools::Data* data, EffectNode& node, JobMessages& messages, uint16_t part)
{
    if (data)
        skipContentBlock(*data);
    // The 16-bit values are announced while initialisation at a type change is off, and the 8-bit
    // values once it is back on. Null data is allowed and leaves just the announcement.
    node.spec16.enableInitAtChangeType(false);
    announceAgain(node.param16, true);
    switchEffectTypeInit(node, true);
    announceAgain(node.param8, false);
    messages.sendTgBulkCategoryEffect(part);
}

// An arpeggio block goes in with the common "Reflect" flag up.
bool readArpeggioBlock(JobTools::Data* data, ArpeggioParameterModel& arpeggio, ModelPart& node)
{
    // The flag is lowered again after a failed read as well, so it is up only while the block goes
    // in.
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    const bool read = data != nullptr && readBlockInto(*data, node);
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
    return read;
}

// Runs `change` on the element's node with its value correction and its
// waveform loading held off; false (nothing run) when the voice lacks it.
template <typename Change>
bool changeElementQuietly(JobTools& tools, VoiceParameterModel& voice, uint16_t part, uint16_t element,
                          Change&& change)
{
    // Tested before either switch is touched, so a missing element leaves nothing turned off.
    if (element >= voice.elements.size())
        return false;
    VoiceParameterModel::ElementNode& node = voice.elements[element];
    node.param8.changeCorrectType(false);
    tools.enableWaveformChangeFromParamUpdate(part, element, false);
    // `change` has to do its work before it returns, because both switches go back on right after
    // it, in the reverse order.
    change(node);
    tools.enableWaveformChangeFromParamUpdate(part, element, true);
    node.param8.changeCorrectType(true);
    return true;
}

} // namespace

VoiceParameterModel* JobTools::partVoice(uint16_t part)
{
    // Parts 0 to 15 are the normal voices and everything from 16 up is the metronome. The
    // functions below use the result directly, so the part must have a voice.
    return part >= 16 ? m_model->metronome() : m_model->voice(part);
}

bool JobTools::deserializeDataToNode(Data* data, ModelPart& node)
{
    return data != nullptr && readBlockInto(*data, node);
}

bool JobTools::deserializeDataToMultiReverbNode(Data* data, uint16_t part)
{
    return readEffectInto(data, m_model->multi()->reverb, *m_messages, part);
}

bool JobTools::deserializeDataToMultiChorusNode(Data* data, uint16_t part)
{
    return readEffectInto(data, m_model->multi()->chorus, *m_messages, part);
}

bool JobTools::deserializeDataToMultiPartEqNode(Data* data, uint16_t part)
{
    return deserializeDataToNode(data, m_model->multi()->parts[part].eq);
}

bool JobTools::deserializeDataToMultiCommonNode(Data* data)
{
    return deserializeDataToNode(data, m_model->multi()->common);
}

bool JobTools::deserializeDataToMultiInsertionNode(Data* data)
{
    ADInsertionNode& insertion = m_model->multi()->adInsertion;
    switchInsertionTypeInit(insertion, false);
    const bool read = deserializeDataToNode(data, insertion);
    switchInsertionTypeInit(insertion, true);
    // The multi's insertion is announced under part 0, whether or not a block was read.
    m_messages->sendTgBulkCategoryInsertion(0);
    return read;
}

bool JobTools::deserializeDataToMultiMasterEqNode(Data* data)
{
    MasterEqNode& eq = m_model->multi()->masterEq;
    // With the correction left on, values could be adjusted while the image is going in; it is
    // held off until the whole block is set.
    eq.param8.changeCorrectType(false);
    const bool read = deserializeDataToNode(data, eq);
    eq.param8.changeCorrectType(true);
    return read;
}

bool JobTools::deserializeDataToMultiMasterEffectNode(Data* data)
{
    MasterEffectNode& effect = m_model->multi()->masterEffect;
    switchEffectTypeInit(effect, false);
    const bool read = deserializeDataToNode(data, effect);
    switchEffectTypeInit(effect, true);
    return read;
}

bool JobTools::deserializeDataToMultiPartNode(Data* data, uint16_t part)
{
    MultiParameterModel& multi = *m_model->multi();
    // An index out of range answers false before the data is touched, so the position still stands
    // on the block and the caller has to step over it.
    return part < multi.getPartSum() && deserializeDataToNode(data, multi.parts[part]);
}

bool JobTools::deserializeDataToMultiAudioInputPartNode(Data* data, uint16_t audioPart)
{
    MultiParameterModel& multi = *m_model->multi();
    return audioPart < multi.getAudioInputPartSum() && deserializeDataToNode(data, multi.audioInputParts[audioPart]);
}

bool JobTools::deserializeDataToArpeggioCommonNode(Data* data)
{
    ArpeggioParameterModel& arpeggio = *m_model->arpeggio();
    return readArpeggioBlock(data, arpeggio, arpeggio.common);
}

bool JobTools::deserializeDataToArpeggioPartNode(Data* data, uint16_t part)
{
    ArpeggioParameterModel& arpeggio = *m_model->arpeggio();
    // The range test comes before readArpeggioBlock, so a wrong part neither raises the flag nor
    // consumes data.
    return part < arpeggio.parts.size() && readArpeggioBlock(data, arpeggio, arpeggio.parts[part]);
}

bool JobTools::deserializeDataToVoiceInsertionNode(Data* data, uint16_t part)
{
    VoiceParameterModel::InsertionNode& insertion = partVoice(part)->insertion;
    switchVoiceInsertionTypeInit(insertion, false);
    const bool read = deserializeDataToNode(data, insertion);
    switchVoiceInsertionTypeInit(insertion, true);
    m_messages->sendTgBulkCategoryInsertion(part);
    return read;
}

bool JobTools::deserializeDataToVoiceElementNode(Data* data, uint16_t part, uint16_t element)
{
    VoiceParameterModel* voice = partVoice(part);
    // Follows the same sequence as changeElementQuietly, but passes on whether the block was read
    // and sends no message. A missing element leaves the data where it was.
    if (element >= voice->elements.size())
        return false;
    VoiceParameterModel::ElementNode& node = voice->elements[element];
    node.param8.changeCorrectType(false);
    enableWaveformChangeFromParamUpdate(part, element, false);
    const bool read = deserializeDataToNode(data, node);
    enableWaveformChangeFromParamUpdate(part, element, true);
    node.param8.changeCorrectType(true);
    return read;
}

// ---- initialisers --------------------------------------------------------------------

void JobTools::initializeDataToMultiReverbNode(uint16_t part)
{
    m_model->multi()->reverb.initialize(true);
    m_messages->sendTgBulkCategoryEffect(part);
}

void JobTools::initializeDataToMultiChorusNode(uint16_t part)
{
    m_model->multi()->chorus.initialize(true);
    m_messages->sendTgBulkCategoryEffect(part);
}

void JobTools::initializeDataToVoiceCommonNode(uint16_t part, unsigned char type)
{
    // The common block includes the voice type, so reactions to a type change are held off until
    // the block is complete. They are back on before the message goes out.
    m_model->enableVoiceTypeChange(false);
    partVoice(part)->common.initialize(type, true);
    m_model->enableVoiceTypeChange(true);
    m_messages->sendTgBulkCategoryVoice(part);
}

void JobTools::initializeDataToVoiceInsertionNode(uint16_t part)
{
    partVoice(part)->insertion.initialize(true);
    m_messages->sendTgBulkCategoryInsertion(part);
}

void JobTools::initializeDataToVoiceElementNode(uint16_t part, uint16_t element, unsigned char initWave)
{
    const auto initialise = [&](VoiceParameterModel::ElementNode& node) {
        // Without the wave, the wave select is announced again with its value.
        std::vector<unsigned char> values(node.param8.getElementSum());
        // With initWave 0, WaveSelect keeps its present value and the other parameters get their
        // initial ones: a WaveSelect of 1 remains 1. With initWave set, all of them are reset.
        for (uint16_t p = 0; p < values.size(); ++p)
            values[p] = p == VoiceElementParam8::WaveSelect && !initWave ? node.param8.value(p)
                                                                         : node.param8.initialValue(p);
        node.param8.setAll(values.data(), true);
        // Value 0 of param16 is the wave number. It follows the same choice as WaveSelect, so
        // select and number are reset together or kept together; keeping it means setting it to
        // the value it already has.
        if (initWave)
            node.param16.setInitialValue(0, true);
        else
            node.param16.set(node.param16.value(0), 0, true);
    };
    // The message follows only if the element exists and was changed.
    if (changeElementQuietly(*this, *partVoice(part), part, element, initialise))
        m_messages->sendTgBulkCategoryVoice(part);
}

// ---- skipping: the data is stepped over, the node's values announced again ----------

void JobTools::skipDataToMultiReverbNode(Data* data, uint16_t part)
{
    skipEffect(data, m_model->multi()->reverb, *m_messages, part);
}

void JobTools::skipDataToMultiChorusNode(Data* data, uint16_t part)
{
    skipEffect(data, m_model->multi()->chorus, *m_messages, part);
}

void JobTools::skipDataToVoiceCommonNode(Data* data, uint16_t part)
{
    if (data)
        skipContentBlock(*data);
    m_model->enableVoiceTypeChange(false);
    // Announced with the type change held off, since the repeated values include the voice type
    // and would otherwise be taken as a change of it.
    announceAgain(partVoice(part)->common.param8, true);
    m_model->enableVoiceTypeChange(true);
    m_messages->sendTgBulkCategoryVoice(part);
}

void JobTools::skipDataToVoiceInsertionNode(Data* data, uint16_t part)
{
    if (data)
        skipContentBlock(*data);
    VoiceParameterModel::InsertionNode& insertion = partVoice(part)->insertion;
    announceAgain(insertion.param8, true);
    insertion.param8.sendInitialize(insertion.getRoot());
    for (uint16_t b = 0; b < insertion.blocks.size(); ++b) {
        BlockNode& block = insertion.blocks[b];
        // Each effect block is handled alone: its initialisation goes off, its values are
        // announced, and it is switched on again before the next block starts.
        block.spec16.enableInitAtChangeType(false);
        announceAgain(block.param16, true);
        switchEffectTypeInit(block, true);
    }
    m_messages->sendTgBulkCategoryInsertion(part);
}

void JobTools::skipDataToVoiceElementNode(Data* data, uint16_t part, uint16_t element)
{
    if (data)
        skipContentBlock(*data);
    const auto announce = [](VoiceParameterModel::ElementNode& node) {
        announceAgain(node.param8, false);
        // update() takes a pointer, so the present wave number is copied to a local and sent from
        // there.
        unsigned short wave = node.param16.value(0);
        node.param16.update(&wave, 0);
    };
    if (changeElementQuietly(*this, *partVoice(part), part, element, announce))
        m_messages->sendTgBulkCategoryVoice(part);
}

// ---- finding a block ------------------------------------------------------------------

namespace {

bool skipBlocks(JobTools::Data& data, uint32_t count)
{
    // Stops at the first block that cannot be skipped, and the position is then of no use to the
    // caller. A count of 0 succeeds without moving.
    for (uint32_t i = 0; i < count; ++i)
        if (!skipContentBlock(data))
            return false;
    return true;
}

// Found leaves the data on the wanted block, Passed means the position was not among the blocks
// walked and the search may go on, and Broken means the data ran out or the index lies outside its
// group.
enum class Walk { Found, Passed, Broken };

// Steps over single blocks standing in `order` until `position` is reached.
Walk walkSingles(JobTools::Data& data, JobTools::SearchPos position, std::span<const JobTools::SearchPos> order)
{
    for (JobTools::SearchPos at : order) {
        // Compared before skipping, so the data stays in front of the wanted block. In the multi,
        // Search_Chorus skips the common and reverb blocks and stops there.
        if (position == at)
            return Walk::Found;
        if (!skipContentBlock(data))
            return Walk::Broken;
    }
    return Walk::Passed;
}

// Steps over the single blocks of `leading`, then over a counted group of
// blocks (its count block first) standing at `grouped`, until `position` is
// reached: the `index`-th block of the group when the group is asked for.
// Passed leaves the data after the group with `count` holding its size.
Walk walkLeadingAndGroup(JobTools::Data& data, JobTools::SearchPos position,
                         std::span<const JobTools::SearchPos> leading, JobTools::SearchPos grouped,
                         uint16_t index, uint32_t& count)
{
    const Walk walked = walkSingles(data, position, leading);
    if (walked != Walk::Passed)
        return walked;
    if (!readContentCount(data, count))
        return Walk::Broken;
    // The count has just been read, so the data stands on the first block of the group. In a group
    // of 4, index 2 skips two blocks and is Found, while index 4 is Broken.
    if (position == grouped)
        return index < count && skipBlocks(data, index) ? Walk::Found : Walk::Broken;
    return skipBlocks(data, count) ? Walk::Passed : Walk::Broken;
}

} // namespace

bool JobTools::multiSearchHead(Data* data, SearchPos position, uint16_t index)
{
    // Each search begins at the start of the payload, so the result does not depend on earlier
    // reads.
    if (data == nullptr || !data->seekPayload(0))
        return false;
    // Common, reverb, chorus, insertion, master EQ and master effect come
    // first, one block each.
    static constexpr SearchPos leading[] = {Search_Common, Search_Reverb, Search_Chorus, Search_Insertion,
                                            Search_MasterEq, Search_MasterEffect};
    // Keeps the size of the part group, which is needed again below: the arpeggio part blocks have
    // no count of their own and are taken to be as many as the parts.
    uint32_t parts = 0;
    const Walk walked = walkLeadingAndGroup(*data, position, leading, Search_Part, index, parts);
    if (walked != Walk::Passed)
        return walked == Walk::Found;
    // The audio input parts are always two and carry no count block, so the 2 here and in the skip
    // below belong together.
    if (position == Search_AudioPart)
        return index < 2 && skipBlocks(*data, index);
    if (!skipBlocks(*data, 2))
        return false;
    if (position == Search_ArpeggioCommon)
        return true;
    if (!skipContentBlock(*data))
        return false;
    if (position == Search_ArpeggioPart)
        return index < parts && skipBlocks(*data, index);
    // Reached for a position the multi layout does not have, such as Search_Element: the rest is
    // stepped over and the search fails.
    skipBlocks(*data, parts);
    return false;
}

bool JobTools::voiceSearchHead(Data* data, SearchPos position, uint16_t index)
{
    if (data == nullptr || !data->seekPayload(0))
        return false;
    // The order is the layout of the voice content and differs from the multi, where the insertion
    // follows the chorus. Changing it would make the search stop on the wrong block.
    static constexpr SearchPos leading[] = {Search_Common, Search_Insertion, Search_Reverb, Search_Chorus};
    uint32_t elements = 0;
    const Walk walked = walkLeadingAndGroup(*data, position, leading, Search_Element, index, elements);
    if (walked != Walk::Passed)
        return walked == Walk::Found;
    // These blocks stand once each after the elements, so `index` matters only for Search_Element.
    // A position missing from all the lists ends as Passed, which is answered as false.
    static constexpr SearchPos trailing[] = {Search_PartEq, Search_ArpeggioCommon, Search_ArpeggioPart};
    return walkSingles(*data, position, trailing) == Walk::Found;
}

} // namespace CMA_vst_kelta_keltb
