#pragma once

namespace ConsoleBuffers_vst_kelta_keltb {

// What the buffer and job components need of the memory API's parameter
// access: values by address, written with all dirty flags and the default
// post action, the memory API's recursive lock and its mode.
class ParameterHost {
public:
    virtual ~ParameterHost() = default;

    virtual int parameter(short element, short param, short channel) const = 0;
    // The answer of MAPI_setIndParam: 0 when set.
    virtual int setParameter(short element, short param, short channel, int value) = 0;
    virtual void lock(bool on) const = 0;
    // The instrument is in voice mode (else a multi mode).
    virtual bool isVoiceMode() const = 0;
};

} // namespace ConsoleBuffers_vst_kelta_keltb
