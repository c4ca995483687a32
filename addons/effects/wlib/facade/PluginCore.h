#pragma once

namespace WLib_vst_kelta_keltb {

class WEffect;
class WOldEffect_vst_kelta_keltb;
class WVuBuffer;
class WMidiEvent;

// An effect's DSP core. This one processes nothing: it keeps the VU buffer
// and MIDI store it is given and turns bypass into Suspend and Resume.
class WPluginCore {
public:
    explicit WPluginCore(WEffect* effect) : m_effect(effect) {}
    WPluginCore(const WPluginCore&) = delete;
    WPluginCore& operator=(const WPluginCore&) = delete;
    virtual ~WPluginCore() = default;

    virtual void SetVuBuffer(WVuBuffer* buffer) { m_vuBuffer = buffer; }
    virtual void SetMidiEvent(WMidiEvent* store) { m_midiEvent = store; }
    virtual void SetBypass(bool bypass)
    {
        if (bypass)
            Suspend();
        else
            Resume();
    }
    virtual void DoProcess(float**, float**, long) {}
    virtual void SetParameter(long, float) {}
    virtual void SetProgram(long) {}
    virtual void SetChannels(long, long) {}
    virtual void SetSampleRate(double) {}
    virtual void SetBlockSize(long) {}
    virtual void StartProcess() {}
    virtual void StopProcess() {}
    virtual void Resume() {}
    virtual void Suspend() {}
    virtual long GetInitialDelayFrame() { return 0; }
    virtual long GetTailFrame() { return 0; }
    virtual long GetDspCoef(long, long*, float**) { return 0; }
    virtual long GetDspAddr(long, long*, long**) { return 0; }

    WEffect* Effect() const { return m_effect; }
    WVuBuffer* VuBuffer() const { return m_vuBuffer; }
    WMidiEvent* MidiEvent() const { return m_midiEvent; }

private:
    WEffect* m_effect;              // not owned
    WVuBuffer* m_vuBuffer = nullptr; // not owned
    WMidiEvent* m_midiEvent = nullptr; // not owned
};

// The core in the older form: the upper-case operations forward to
// lower-case ones that a concrete core overrides.
class WOldPluginCore : public WPluginCore {
public:
    explicit WOldPluginCore(WEffect* effect);

    void SetParameter(long index, float value) override { setParameter(index, value); }
    void SetProgram(long program) override { setProgram(program); }
    void SetSampleRate(double rate) override { setSampleRate(rate); }
    void SetBlockSize(long size) override { setBlockSize(size); }
    void Resume() override { resume(); }
    void Suspend() override { suspend(); }

    virtual void setParameter(long, float) {}
    virtual void setProgram(long) {}
    virtual void setSampleRate(double) {}
    virtual void setBlockSize(long) {}
    virtual void resume() {}
    virtual void suspend() {}

    WOldEffect_vst_kelta_keltb* OldEffect() const { return m_oldEffect; }

private:
    WOldEffect_vst_kelta_keltb* m_oldEffect; // null when the effect is not one
};

} // namespace WLib_vst_kelta_keltb
