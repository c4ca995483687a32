/*
 * Copies blocks of the parameter model into byte arrays and back. A kind and a part are first
 * resolved to a model node, and for writing also to the root of the tree that holds it; the node
 * then serialises or deserialises itself. Writing a multi or a voice takes its own path, which
 * suspends corrections around the load. In voice mode the bank and program of part 1 are exchanged
 * with the additional model, on reading and on writing alike.
 */
#include "console/buffers/ModelImages.h"

#include "console/buffers/EditorValues.h"

#include "model/cma/hub/Assistant.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <array>

namespace ConsoleBuffers_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPart;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using ModelSrv_vst_kelta_keltb::ModelRoot;

namespace {

// The voice mode's voice selection and the values of part 1's voice leaf
// that show it, in order: bank MSB, bank LSB, program.
constexpr std::array<uint16_t, 3> kVoiceModeSelection{ADD::VoiceParam8::BankSelectMSB, ADD::VoiceParam8::BankSelectLSB,
                                                      ADD::VoiceParam8::ProgramNumber};

// For these kinds the part number is neither checked nor used.
bool isWhole(ImageKind kind)
{
    return kind == ImageKind::Multi || kind == ImageKind::Arpeggio;
}

// The offset of a part's image inside its root's image (images follow the
// memory layout).
std::ptrdiff_t offsetInRoot(ModelPart& part, ModelRoot& root)
{
    // Both pointers lie in one memory area, so their distance in bytes is also the position in the
    // serialised image.
    return static_cast<unsigned char*>(part.memory) - static_cast<unsigned char*>(root.memory);
}

} // namespace

ModelImages::ModelImages(Assistant& hub) : m_hub(hub) {}

ModelPart* ModelImages::block(ImageKind kind, int part) const
{
    // The range check has to come before the cast below: a part of -1 would become 65535 and index
    // far outside the parts.
    if (!isWhole(kind) && !isPart(part))
        return nullptr;
    CoreModel& core = m_hub.getCoreModel();
    const auto p = static_cast<uint16_t>(part);
    switch (kind) {
    case ImageKind::Multi:
        return core.multi();
    case ImageKind::MultiPart:
        return &core.multi()->parts[p];
    case ImageKind::Arpeggio:
        return core.arpeggio();
    case ImageKind::ArpeggioPart:
        return &core.arpeggio()->parts[p];
    case ImageKind::ArpeggioPartFlag:
        return &core.arpeggio()->partsFlag[p];
    case ImageKind::Voice:
        return core.voice(p);
    }
    return nullptr;
}

// Does not check the part, so it is called only after block has accepted it. A voice is a root of
// its own, while the parts of a multi or an arpeggio belong to the shared tree.
ModelRoot* ModelImages::rootOf(ImageKind kind, int part) const
{
    CoreModel& core = m_hub.getCoreModel();
    switch (kind) {
    case ImageKind::Multi:
    case ImageKind::MultiPart:
        return core.multi();
    case ImageKind::Arpeggio:
    case ImageKind::ArpeggioPart:
    case ImageKind::ArpeggioPartFlag:
        return core.arpeggio();
    case ImageKind::Voice:
        return core.voice(static_cast<uint16_t>(part));
    }
    return nullptr;
}

int ModelImages::size(ImageKind kind) const
{
    // All parts' blocks have part 1's size.
    return static_cast<int>(block(kind, 0)->getMemorySize(ModelPartIndex_All));
}

bool ModelImages::get(ImageKind kind, int part, QByteArray& out, bool voiceMode) const
{
    // Bytes between the blocks of an image are no values: zero, like the model's.
    out.fill('\0', size(kind));
    ModelPart* source = block(kind, part);
    if (source == nullptr)
        return false;
    source->serialize(out.data(), ModelPartIndex_All);
    if (kind == ImageKind::Multi && voiceMode) {
        MultiParameterModel& multi = *m_hub.getCoreModel().multi();
        AdditionalParameterModel& additional = *m_hub.getCoreModel().additional();
        const std::ptrdiff_t voice = offsetInRoot(multi.parts[0].voice, multi);
        // Patches the copy after serialising, so the selection replaces what part 1 holds. The
        // bytes at offsets 0, 1 and 2 of the voice leaf become bank MSB, bank LSB and program.
        for (uint16_t value = 0; value < kVoiceModeSelection.size(); ++value)
            out[qsizetype(voice + value)] = static_cast<char>(additional.voice.param8.value(kVoiceModeSelection[value]));
    }
    return true;
}

bool ModelImages::set(ImageKind kind, int part, const QByteArray& in, bool voiceMode)
{
    ModelPart* target = block(kind, part);
    // Checked before anything is written, so a rejected image leaves the model as it was and
    // deserialising cannot read past the end of the array.
    if (target == nullptr || in.size() != size(kind))
        return false;
    if (kind == ImageKind::Multi)
        setMulti(in, voiceMode);
    else if (kind == ImageKind::Voice)
        setVoice(in, part);
    else
        target->deserialize(in.constData(), ModelPartIndex_All, rootOf(kind, part), false);
    return true;
}

// The order matters: insertion switches go off first, then corrections are suspended, the image is
// loaded, and only after the voice selection has been copied are the corrections switched on
// again.
void ModelImages::setMulti(const QByteArray& in, bool voiceMode)
{
    MultiParameterModel& multi = *m_hub.getCoreModel().multi();
    multi.insertionSwitchAllOff();
    m_hub.enableMultiParamCorrectAndProgramChange(false);
    multi.deserialize(in.constData(), ModelPartIndex_All, &multi, false);
    if (voiceMode) {
        AdditionalParameterModel& additional = *m_hub.getCoreModel().additional();
        // The reverse of what get does: value 0 of part 1's voice goes to the bank MSB of the
        // voice mode, value 1 to the bank LSB and value 2 to the program.
        for (uint16_t value = 0; value < kVoiceModeSelection.size(); ++value)
            additional.voice.param8.set(multi.parts[0].voice.value(value), kVoiceModeSelection[value], false);
    }
    m_hub.enableMultiParamCorrectAndProgramChange(true);
}

void ModelImages::setVoice(const QByteArray& in, int part)
{
    VoiceParameterModel& voice = *m_hub.getCoreModel().voice(static_cast<uint16_t>(part));
    // Corrections are off for every element while the image is loaded, so its values are written
    // as they stand. Afterwards they are on for all elements, also for one that was switched off
    // on its own before.
    setVoiceCorrection(part, false);
    voice.deserialize(in.constData(), ModelPartIndex_All, &voice, false);
    setVoiceCorrection(part, true);
}

void ModelImages::setVoiceCorrection(int part, bool on)
{
    VoiceParameterModel& voice = *m_hub.getCoreModel().voice(static_cast<uint16_t>(part));
    for (uint16_t element = 0; element < voice.elements.size(); ++element)
        voice.elements[element].param8.changeCorrectType(on);
}

bool ModelImages::changeCorrectType(int part, int element, bool on)
{
    if (!isPart(part))
        return false;
    VoiceParameterModel& voice = *m_hub.getCoreModel().voice(static_cast<uint16_t>(part));
    // The upper bound comes from the model's element list. As with the part, a negative number
    // must be caught before it is cast to an unsigned index.
    if (element < 0 || element >= voice.elements.size())
        return false;
    voice.elements[static_cast<uint16_t>(element)].param8.changeCorrectType(on);
    return true;
}

} // namespace ConsoleBuffers_vst_kelta_keltb
