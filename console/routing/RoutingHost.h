#pragma once

#include "framework/memapi/IMemAPI.h"

#include <optional>

namespace ConsoleRouting_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::TMemLeaf;
using Address = IMemAPI::TSingleBaseAddress;

// What the change routing needs of the instrument memory API. The routing
// runs inside the memory API's (recursive) lock; every call may re-enter it.
class RoutingHost {
public:
    // --- The model service underneath --------------------------------
    // Delivers a leaf's change to the observers of its address, which the
    // caller found with addressOf.
    virtual void deliverLeaf(const TMemLeaf& leaf, const Address& address) = 0;
    // Delivers an inside value's change to the observers of its address.
    virtual void deliverInside(short element, short param, short channel) = 0;
    // The model service's leaf of an address (no voice-mode redirection).
    virtual TMemLeaf serviceLeaf(short element, short param, short channel) const = 0;
    // The address registered for a leaf; nothing for a leaf that has none
    // (its changes reach no observer).
    virtual std::optional<Address> addressOf(const TMemLeaf& leaf) const = 0;
    // Whether the instrument assistant exists (start-up has built the stack).
    virtual bool hasInstrumentAssistant() const = 0;

    // --- Values by address (the whole road: MAPI_setIndParam, MAPI_getIndParam)
    virtual void setValue(short element, short param, short channel, int value) = 0;
    virtual int currentValue(short element, short param, short channel) const = 0;

    // --- What other parts of the memory API do ------------------------
    // Emits the Qt object's beforeTypeChange() to the proxies bound to the address.
    virtual void beforeTypeChange(short element, short param, short channel) = 0;
    // The part's voice becomes its initial voice for compare.
    virtual void takeInitialVoice(int part) = 0;
    // Emits the Qt object's voiceChanged(part).
    virtual void voiceChanged(int part) = 0;
    virtual void markVoiceChangePending(int part) = 0;
    virtual bool isVoiceChangePending(int part) const = 0;
    // Clears the pending mark and wakes one waiter of the part.
    virtual void confirmVoiceChange(int part) = 0;
    // Selects program (0-based) in the part's bank without excluding the voice.
    virtual void voiceChangeWithoutExcludingVoice(int part, int program) = 0;
    virtual bool stopSendMidi() const = 0;
    virtual void setStopSendMidi(bool stop) = 0;
    virtual bool isSyncReady() const = 0;
    // The part (0 to 15) whose voice model holds the leaf; -1 for none.
    virtual int voicePartOf(const TMemLeaf& leaf) const = 0;
    // Tells the host that the value of an address changed (when it is a host parameter).
    virtual void vstParameterValueChange(short element, short param, short channel) = 0;

protected:
    ~RoutingHost() = default;
};

} // namespace ConsoleRouting_vst_kelta_keltb
