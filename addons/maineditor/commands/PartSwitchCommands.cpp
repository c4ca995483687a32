/*
 * Changes the mixing's mute and solo switches through the memory API and sends MIDI resets to the
 * instrument. Both switch commands push their undo step before the first write, because the step
 * keeps the values found at that moment.
 */
#include "addons/maineditor/commands/PartSwitchCommands.h"

#include "addons/maineditor/clipboard/UndoCommands.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;
using Address = MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress;

constexpr short MixingParts = Catalogue::kParts;

constexpr short SoloElement = Catalogue::Block::PartSoloParam8::element;
// Looked up by name at compile time.
constexpr short SoloPart = Catalogue::parameterNamed(Catalogue::partSoloParam8Rows, "kCurrentSelectPart");
constexpr short SoloSwitch = Catalogue::Block::PartSoloParam8::kSoloSwitch;
constexpr short MuteElement = Catalogue::Block::PartMuteParam8::element;
constexpr short MuteSwitch = Catalogue::Block::PartMuteParam8::kMuteSwitch;

Address address(short element, short param, short channel)
{
    // Set by name, since the order of the fields in braces differs from this function's parameters
    // and a swap would compile.
    Address result;
    result.element = element;
    result.param = param;
    result.channel = channel;
    return result;
}

void write(J7RIMemAPI_vst_kelta_keltb& memapi, const Address& at, int value)
{
    memapi.MAPI_setIndParam(at.element, at.param, at.channel, value, memapi.MAPI_dirtyAllFlags(),
                            MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
}

int read(J7RIMemAPI_vst_kelta_keltb& memapi, const Address& at)
{
    return memapi.MAPI_getIndParam(at.element, at.param, at.channel, false);
}

} // namespace

void muteAllParts(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    // Entry i is the mute switch of part i and the solo switch comes last; the writing loop below
    // relies on that order.
    UndoCommands::Addresses switches;
    bool anyMuted = false;
    for (short part = 0; part < MixingParts; ++part) {
        switches << address(MuteElement, MuteSwitch, part);
        anyMuted = anyMuted || read(memapi, switches.back()) > 0;
    }
    const Address solo = address(SoloElement, SoloSwitch, 0);
    switches << solo;
    UndoCommands::pushUndoStep(memapi, switches);

    // A running solo is only cancelled; the mute switches keep their values.
    if (read(memapi, solo) > 0) {
        write(memapi, solo, 0);
        return;
    }
    // One muted part is enough to write 0 to all; with none muted, all get 1.
    for (int part = 0; part < MixingParts; ++part)
        write(memapi, switches[part], anyMuted ? 0 : 1);
}

void changeSolo(J7RIMemAPI_vst_kelta_keltb& memapi, int part, bool on)
{
    // The solo block sits on channel 0, and the soloed part is a value in it, not a channel.
    const Address soloPart = address(SoloElement, SoloPart, 0);
    const Address soloSwitch = address(SoloElement, SoloSwitch, 0);
    UndoCommands::pushUndoStep(memapi, {soloPart, soloSwitch});
    // Between the two writes the solo switch may still be on for a newly chosen part, so updates
    // must be enabled again only after both.
    memapi.MAPI_setUpdatesEnabled(false);
    write(memapi, soloPart, part);
    write(memapi, soloSwitch, on ? 1 : 0);
    memapi.MAPI_setUpdatesEnabled(true);
}

void resetMidi(J7RIMemAPI_vst_kelta_keltb& memapi, bool voiceMode)
{
    if (memapi.MAPI_getVSTHostType() != VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
        return;
    const int lastChannel = voiceMode ? 0 : MixingParts - 1;
    for (int channel = 0; channel <= lastChannel; ++channel)
        memapi.MAPI_sendMIDIReset(channel);
}

} // namespace MainEditor_vst_kelta_keltb
