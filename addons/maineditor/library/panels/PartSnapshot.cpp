/*
 * Saves what a library may change on a part and writes it back later, and gives access to the
 * part's voice edit flag and voice selection. Which blocks are read depends on the editor mode:
 * voice mode takes the multi, arpeggio and voice data with their initial copies, the other mode
 * takes the data of the one part. Restoring selects the old voice first, lays the saved data over
 * it and sets the edit flag last.
 */
#include "addons/maineditor/library/panels/PartSnapshot.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"

#include "addons/maineditor/clipboard/MemAPILateSync.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"

namespace {

// Memory-API addresses (element, parameter) read and written per part.
constexpr short EditFlagElement = ConsoleAddresses_vst_kelta_keltb::EditFlag::element;
constexpr short VoiceEditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag::kVoice;
constexpr short PartVoiceElement = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::element;
constexpr short BankSelectMsb = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::kBankSelectMsb;
constexpr short BankSelectLsb = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::kBankSelectLsb;
constexpr short ProgramNumber = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::kProgramNumber;

} // namespace

PartSnapshot takePartSnapshot(const J7RIMemAPI_vst_kelta_keltb& memApi, int part, PartSnapshot::Arpeggio arpeggio)
{
    PartSnapshot saved;
    saved.part = part;
    // The arpeggio field holds either one part's data or the whole block, so the kind is kept to
    // choose the matching setter on restore.
    saved.arpeggioKind = arpeggio;
    saved.editFlag = partEditFlag(memApi, part);
    saved.voiceMode = memApi.MAPI_isVoiceMode();
    if (saved.voiceMode) {
        memApi.MAPI_getMultiParam(saved.multi);
        memApi.MAPI_getArpeggioParam(saved.arpeggio);
        // In voice mode the voice is read from part 0 whatever part was passed; the edit flag and
        // voice selection still use the part given.
        memApi.MAPI_getVoiceParam(saved.voice, 0);
        memApi.MAPI_getInitialMultiParam(saved.initialMulti);
        memApi.MAPI_getInitialArpeggioParam(saved.initialArpeggio);
        memApi.MAPI_getInitialVoiceParam(0, saved.initialVoice);
    } else {
        memApi.MAPI_getMultiWithVoiceParam(saved.multiWithVoice, part);
        if (arpeggio == PartSnapshot::Arpeggio::OfPart)
            memApi.MAPI_getArpeggioPartParam(saved.arpeggio, part);
        else
            memApi.MAPI_getArpeggioParam(saved.arpeggio);
        memApi.MAPI_getVoiceParam(saved.voice, part);
        memApi.MAPI_getInitialVoiceParam(part, saved.initialVoice);
    }
    // The selection is kept as its three raw numbers, the form MAPI_voiceChange takes them back
    // in.
    saved.bankMsb = memApi.MAPI_getIndParam(PartVoiceElement, BankSelectMsb, short(part), false);
    saved.bankLsb = memApi.MAPI_getIndParam(PartVoiceElement, BankSelectLsb, short(part), false);
    saved.program = memApi.MAPI_getIndParam(PartVoiceElement, ProgramNumber, short(part), false);
    return saved;
}

void restorePartSnapshot(J7RIMemAPI_vst_kelta_keltb& memApi, const PartSnapshot& saved)
{
    MemAPILateSync host(memApi);
    ConsoleJobs_vst_kelta_keltb::LateSynchronizer late(host);
    // Paired with the enabling call at the end; an early return between the two would leave
    // updates switched off.
    memApi.MAPI_setUpdatesEnabled(false);
    // Selecting the voice comes before the data so that the saved, possibly edited, data has the
    // last word over what the selection sets.
    memApi.MAPI_voiceChange(saved.part, unsigned(saved.bankMsb), unsigned(saved.bankLsb), unsigned(saved.program),
                            true, false);
    if (memApi.MAPI_isVoiceMode()) {
        // The initial data is written before the current data, in this branch and in the other.
        memApi.MAPI_setInitialVoiceParam(0, saved.initialVoice);
        memApi.MAPI_setInitialArpeggioParam(saved.initialArpeggio);
        memApi.MAPI_setInitialMultiParam(saved.initialMulti);
        memApi.MAPI_setVoiceParam(saved.voice, 0);
        memApi.MAPI_setArpeggioParam(saved.arpeggio);
        memApi.MAPI_setMultiParam(saved.multi);
    } else {
        memApi.MAPI_setInitialVoiceParam(saved.part, saved.initialVoice);
        memApi.MAPI_setVoiceParam(saved.voice, saved.part);
        if (saved.arpeggioKind == PartSnapshot::Arpeggio::OfPart)
            memApi.MAPI_setArpeggioPartParam(saved.arpeggio, saved.part);
        else
            memApi.MAPI_setArpeggioParam(saved.arpeggio);
        memApi.MAPI_setMultiWithVoiceParam(saved.multiWithVoice, saved.part);
    }
    // Comes after all other writes, so none of them can leave a different flag behind.
    setPartEditFlag(memApi, saved.part, saved.editFlag);
    memApi.MAPI_setUpdatesEnabled(true);
}

// The number is set even when the result is false; the bank may be used only when it is true.
bool partVoice(const J7RIMemAPI_vst_kelta_keltb& memApi, int part, unsigned& bank, unsigned& number)
{
    const int msb = memApi.MAPI_getIndParam(PartVoiceElement, BankSelectMsb, short(part), false);
    const int lsb = memApi.MAPI_getIndParam(PartVoiceElement, BankSelectLsb, short(part), false);
    number = unsigned(memApi.MAPI_getIndParam(PartVoiceElement, ProgramNumber, short(part), false));
    return memApi.MAPI_getVoiceBankFromMSBLSB(unsigned(msb), unsigned(lsb), &bank) ==
           MemAPI_vst_kelta_keltb::MemAPI_Success;
}

int partEditFlag(const J7RIMemAPI_vst_kelta_keltb& memApi, int part)
{
    return memApi.MAPI_getIndParam(EditFlagElement, VoiceEditFlag, short(part), false);
}

// Marks the change with all dirty flags and posts it, the same way LibraryWave writes a chosen
// wave.
void setPartEditFlag(J7RIMemAPI_vst_kelta_keltb& memApi, int part, int flag)
{
    memApi.MAPI_setIndParam(EditFlagElement, VoiceEditFlag, short(part), flag, memApi.MAPI_dirtyAllFlags(),
                            MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
}
