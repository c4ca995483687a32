/*
 * Describes the multi, voice, master, remote and system contents as layouts over the model's
 * nodes. The order of the calls is the byte order of the content, so moving one changes the
 * format. Nothing is loaded here: the hooks run later, around each block that is read, mostly to
 * switch a rule off and on again. Layouts keep node pointers and hooks keep references, so the
 * model must outlive them.
 */
#include "model/cma/jobs/ContentLayouts.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/jobs/NodeLoadRules.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;
using Hook = ContentLayout::Hook;

namespace {

// The arpeggio common block is loaded with the common "Reflect" flag up.
Hook arpeggioReflect(ArpeggioParameterModel& arpeggio, unsigned char value)
{
    // The value is fixed when the hook is made, so a load needs two hooks, one with 1 before the
    // block and one with 0 after it.
    return [&arpeggio, value] { arpeggio.commonFlag.param8.set(value, 0, false); };
}

template <typename Array> std::vector<ModelPart*> nodesOf(Array& array)
{
    std::vector<ModelPart*> nodes;
    // Addresses are collected, not copies, so the array must not move its elements while the
    // layout is in use.
    for (uint16_t i = 0; i < array.size(); ++i)
        nodes.push_back(&array[i]);
    return nodes;
}

void addMasterEq(ContentLayout& layout, MasterEqNode& eq)
{
    // The second hook turns the correction on without regard to its earlier state, so it is on
    // after a load even if it was off before.
    layout.block(
        eq, [&eq] { eq.param8.changeCorrectType(false); }, [&eq] { eq.param8.changeCorrectType(true); });
}

template <typename EffectNode> void addEffect(ContentLayout& layout, EffectNode& node)
{
    layout.block(
        node, [&node] { switchEffectTypeInit(node, false); }, [&node] { switchEffectTypeInit(node, true); });
}

} // namespace

ContentLayout multiContentLayout(CoreModel& model, uint32_t partCount)
{
    MultiParameterModel& multi = *model.multi();
    ArpeggioParameterModel& arpeggio = *model.arpeggio();
    ContentLayout layout;
    layout.block(multi.common);
    addEffect(layout, multi.reverb);
    addEffect(layout, multi.chorus);
    layout.block(
        multi.adInsertion, [&multi] { switchInsertionTypeInit(multi.adInsertion, false); },
        [&multi] { switchInsertionTypeInit(multi.adInsertion, true); });
    addMasterEq(layout, multi.masterEq);
    addEffect(layout, multi.masterEffect);
    std::vector<ModelPart*> arpeggioParts = nodesOf(arpeggio.parts);
    std::vector<ModelPart*> parts = nodesOf(multi.parts);
    // A count must fit both arrays it counts.
    if (arpeggioParts.size() < parts.size())
        parts.resize(arpeggioParts.size());
    // Both lists end at the shorter length: 20 multi parts and 16 arpeggio parts give 16 each.
    // Otherwise a count of 20 would pass the first array and be refused at the second.
    arpeggioParts.resize(parts.size());
    // The part count limits only what is written; reading accepts any count up to the number of
    // nodes.
    layout.counted(parts, partCount);
    std::vector<ModelPart*> audioParts = nodesOf(multi.audioInputParts);
    // At most two audio input parts belong to the content, as plain blocks without a count.
    audioParts.resize(std::min<size_t>(audioParts.size(), 2));
    for (ModelPart* audioPart : audioParts)
        layout.block(*audioPart);
    layout.block(arpeggio.common, arpeggioReflect(arpeggio, 1), arpeggioReflect(arpeggio, 0));
    // The single blocks in between leave the running count alone, so this array still follows the
    // count of the multi parts.
    layout.recounted(arpeggioParts);
    return layout;
}

ContentLayout voiceContentLayout(CoreModel& model, uint16_t part)
{
    // Parts from 16 up select the metronome voice. For the multi and arpeggio nodes the index is
    // held at the last part, so with a sum of 16, part 20 uses index 15.
    VoiceParameterModel& voice = part >= 16 ? *model.metronome() : *model.voice(part);
    MultiParameterModel& multi = *model.multi();
    ArpeggioParameterModel& arpeggio = *model.arpeggio();
    const uint16_t multiPart = std::min<uint16_t>(part, multi.getPartSum() - 1);
    const uint16_t arpeggioPart = std::min<uint16_t>(part, ArpeggioParameterModel::partSum - 1);
    ContentLayout layout;
    layout.block(
        voice.common, [&model] { model.enableVoiceTypeChange(false); },
        [&model] { model.enableVoiceTypeChange(true); });
    layout.block(
        voice.insertion, [&voice] { switchVoiceInsertionTypeInit(voice.insertion, false); },
        [&voice] { switchVoiceInsertionTypeInit(voice.insertion, true); });
    addEffect(layout, multi.reverb);
    addEffect(layout, multi.chorus);
    std::vector<ModelPart*> elements = nodesOf(voice.elements);
    // The number is taken when the layout is built. If the voice's element number changes
    // afterwards, a new layout is needed before writing.
    const unsigned char elementCount = voice.common.param8.value(VoiceCommonParam8::NumberOfElement);
    layout.counted(
        elements, elementCount, ContentLayout::Excess::Refuse,
        [&model, &voice] {
            // Runs before each element block, not once for the array, and switches the correction
            // off for all elements each time.
            model.enableWaveformChange(false);
            model.enableVoiceElementParamCorrect(false);
            for (uint16_t e = 0; e < voice.elements.size(); ++e)
                voice.elements[e].param8.changeCorrectType(false);
        },
        [&model, &voice] {
            // Undoes the earlier switches in reverse order, with the model-wide ones last.
            for (uint16_t e = 0; e < voice.elements.size(); ++e)
                voice.elements[e].param8.changeCorrectType(true);
            model.enableVoiceElementParamCorrect(true);
            model.enableWaveformChange(true);
        });
    layout.block(multi.parts[multiPart].eq);
    layout.block(arpeggio.common, arpeggioReflect(arpeggio, 1), arpeggioReflect(arpeggio, 0));
    layout.block(arpeggio.parts[arpeggioPart]);
    layout.block(voice.audition);
    // A content that ends after the arpeggio part is accepted and the audition node keeps its
    // values. The exemption belongs to whichever item is last, so a block appended behind this one
    // would take it over.
    layout.lastBlockOptional();
    return layout;
}

ContentLayout masterContentLayout(MasterParameterModel& master)
{
    ContentLayout layout;
    layout.block(master.common);
    // A content with more zones than the model is accepted and the rest left unread, which works
    // because nothing follows this array.
    layout.counted(nodesOf(master.zone), master.getZoneSum(), ContentLayout::Excess::Clamp);
    return layout;
}

ContentLayout remoteContentLayout(RemoteParameterModel& remote)
{
    ContentLayout layout;
    layout.block(remote.common);
    // A count above the model's controllers is refused here, unlike the zones of a master.
    layout.counted(nodesOf(remote.controllers), remote.getControllerSum());
    return layout;
}

ContentLayout systemContentLayout(SystemParameterModel& system)
{
    ContentLayout layout;
    layout.block(system.system);
    // The arrays in this layout carry no count, so a content has to hold exactly as many blocks as
    // the model has nodes, and resizing an array changes the format.
    for (ModelPart* audioPart : nodesOf(system.audioInputParts))
        layout.block(*audioPart);
    layout.block(
        system.adInsertion, [&system] { switchInsertionTypeInit(system.adInsertion, false); },
        [&system] { switchInsertionTypeInit(system.adInsertion, true); });
    addMasterEq(layout, system.masterEq);
    addEffect(layout, system.masterEffect);
    for (ModelPart* tuning : nodesOf(system.microTunings))
        layout.block(*tuning);
    layout.block(system.sequencer);
    for (ModelPart* setup : nodesOf(system.quickSetups))
        layout.block(*setup);
    layout.block(system.remote);
    return layout;
}

} // namespace CMA_vst_kelta_keltb
