#pragma once

#include "addons/effects/wlib/facade/EffectProperties.h"
#include "addons/effects/wlib/facade/PluginCore.h"

#include <memory>
#include <vector>

namespace WLib_vst_kelta_keltb {

class WParameterStorageBase;
class WVuBuffer;
class WMidiEvent;
class WOldMidiEvent_vst_kelta_keltb;
struct KVP_ParameterDefine;
struct KVP_BankDefine;

// One audio effect as its editor sees it: the owner of its parameter
// storage, DSP core, VU buffer and MIDI store, which talks to its host only
// through the wrapper. Every value passes through it: the storage keeps the
// normalized value, the core gets the WLIB value, and changes of its parts
// are announced to the editor as properties. A storage comes before a core:
// a core offered without a storage, and a value set without a storage, are
// refused. All calls come on the GUI thread.
class WEffect {
public:
    explicit WEffect(WEffectWrapper* wrapper);
    WEffect(const WEffect&) = delete;
    WEffect& operator=(const WEffect&) = delete;
    virtual ~WEffect();

    static bool CanCreate() { return true; }

    virtual WEffectWrapper* GetEffectWrapper() const;
    virtual void DoInitialize();
    // Dispose, then every part released and announced as gone.
    virtual void DoDispose();
    // Takes the core and hands it the effect's settings and values; false
    // (the core stays the caller's) when no storage is set yet.
    virtual bool DoSetPluginCore(WPluginCore* core);
    // Takes the storage, fills it from the tables and loads program 0.
    virtual void DoSetParameterStorage(WParameterStorageBase* storage, const KVP_ParameterDefine* parameters,
                                       const KVP_BankDefine* banks, long numPrograms, long numParameters);
    virtual void DoCreateVuBuffer(long channels);
    virtual void DoDisposeVuBuffer();
    virtual void DoCreateMidiEvent();
    virtual void DoDisposeMidiEvent();
    virtual bool SetEffectProperty(long id, const void* data);
    virtual bool GetEffectProperty(long id, void* place);
    virtual bool SetEditorProperty(long id, const void* data);
    virtual bool GetEditorProperty(long id, void* place);
    virtual void DoProcess(float** in, float** out, long frames);
    virtual void SetChannels(long in, long out);
    virtual void AddMidiEvent(long status, long data1, long data2, long frame);
    virtual void DoSetParameter(long index, float normalized);
    virtual float DoGetParameter(long index);
    virtual void DoSetProgram(long program);
    virtual void SetSampleRate(double rate);
    virtual void SetBlockSize(long size);
    virtual void SetBypass(bool bypass);
    virtual void SetOutputLatencyFrame(long frames);
    virtual void StartProcess();
    virtual void StopProcess();
    virtual void Idle() {}
    virtual long GetInitialDelayFrame();
    virtual long GetTailFrame();
    virtual void ParameterInfoChanged(long index);
    virtual bool GetTimeInfo(KVP_TimeInfo& info);
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void SetPluginCore(WPluginCore* core);
    virtual void SetParameterStorage(WParameterStorageBase* storage);
    virtual void SetVuBuffer(WVuBuffer* buffer);
    virtual void SetMidiEvent(WMidiEvent* store);
    virtual WVuBuffer* CreateVuBuffer(long channels);
    virtual WMidiEvent* CreateMidiEvent();
    virtual void SetParameter(long index, float normalized);
    virtual float GetParameter(long index);
    virtual void SetProgram(long) {}
    virtual void ProgramChange() {}
    virtual void SetParamNormalizedValue(long index, float value);
    virtual void SetParamWLibValue(long index, float value);
    virtual void SetParamBoolValue(long index, bool value);
    virtual void SetParamItemizedValue(long index, long item);

    WPluginCore* PluginCore() const { return m_core.get(); }
    WParameterStorageBase* ParameterStorage() const { return m_storage.get(); }
    WVuBuffer* VuBuffer() const { return m_vuBuffer.get(); }
    WMidiEvent* MidiEvent() const { return m_midiEvent.get(); }
    long OutputLatencyFrame() const { return m_outputLatency; }

private:
    WEffectWrapper* m_wrapper; // not owned
    std::unique_ptr<WParameterStorageBase> m_storage;
    std::unique_ptr<WVuBuffer> m_vuBuffer;
    std::unique_ptr<WMidiEvent> m_midiEvent;
    std::unique_ptr<WPluginCore> m_core; // last: the core is gone before the parts it was given
    std::vector<float> m_values;     // the storage's values at the last storage or program change
    std::vector<float> m_lastValues; // the last value set per parameter
    bool m_programLoad = false;      // parameters 0, 1, … set in order so far
    long m_lastIndex = -1;
    long m_inputs = 1;
    long m_outputs = 1;
    double m_sampleRate = 44100.0;
    long m_blockSize = 1024;
    bool m_bypass = false;
    long m_outputLatency = 0;
};

// The effect in the form the effect editors derive from: a MIDI store of
// the older form, editor commands and time information.
class WOldEffect_vst_kelta_keltb : public WEffect {
public:
    using WEffect::WEffect;

    void SetMidiEvent(WMidiEvent* store) override;
    WMidiEvent* CreateMidiEvent() override;

    // Null when the store is not of the older form.
    virtual WOldMidiEvent_vst_kelta_keltb* GetMIDIEvent() const;
    // Need a VU buffer.
    virtual void setVuValue(long channel, float value);
    virtual void resetVuValue(long channel, float value);
    // Announced as property command + 10000.
    virtual bool DoEditorCommand(long command, const void* data);
    virtual long getOutputLatency() const;
    virtual KVP_TimeInfo* getTimeInfo(long);

private:
    WOldMidiEvent_vst_kelta_keltb* m_oldMidiEvent = nullptr;
    KVP_TimeInfo m_timeInfo{};
};

} // namespace WLib_vst_kelta_keltb
