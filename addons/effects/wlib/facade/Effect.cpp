/*
 * Routes settings, parameter values and audio blocks between a host wrapper, a parameter storage
 * and a DSP core. Settings such as the sample rate go to the core and are also kept in members, so
 * that DoSetPluginCore can replay them to a core installed later. Parameter values pass through
 * the storage, which turns the normalized form into the WLIB form that the core gets; the storage
 * therefore has to be set before the core.
 */
#include "addons/effects/wlib/facade/Effect.h"

#include "addons/effects/wlib/buffers/MidiEvent.h"
#include "addons/effects/wlib/buffers/VuBuffer.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

namespace WLib_vst_kelta_keltb {

WOldPluginCore::WOldPluginCore(WEffect* effect)
    : WPluginCore(effect), m_oldEffect(dynamic_cast<WOldEffect_vst_kelta_keltb*>(effect))
{
}

WEffect::WEffect(WEffectWrapper* wrapper) : m_wrapper(wrapper) {}

// Defaulted here, where the classes held by unique_ptr are complete. Destruction announces nothing
// to the editor; DoDispose does.
WEffect::~WEffect() = default;

WEffectWrapper* WEffect::GetEffectWrapper() const { return m_wrapper; }

void WEffect::DoInitialize() { Initialize(); }

void WEffect::DoDispose()
{
    // Runs first so that an override can still reach the parts. The core goes next, before the
    // buffer and store it holds plain pointers to.
    Dispose();
    SetPluginCore(nullptr);
    SetParameterStorage(nullptr);
    SetVuBuffer(nullptr);
    SetMidiEvent(nullptr);
}

bool WEffect::DoSetPluginCore(WPluginCore* core)
{
    if (core == m_core.get())
        return true;
    // The values sent below come from the storage, so the core is refused before ownership is
    // taken. Null passes, as removing a core needs no storage.
    if (core != nullptr && !m_storage)
        return false;
    SetPluginCore(core);
    if (core == nullptr)
        return true;
    // Replays what was set before this core arrived, with the parameter values last. With bypass
    // off, the base SetBypass still calls Resume.
    core->SetVuBuffer(m_vuBuffer.get());
    core->SetMidiEvent(m_midiEvent.get());
    core->SetChannels(m_inputs, m_outputs);
    core->SetSampleRate(m_sampleRate);
    core->SetBlockSize(m_blockSize);
    core->SetBypass(m_bypass);
    core->SetProgram(m_storage->GetProgram());
    for (long i = 0; i < m_storage->GetNumParameters(); ++i)
        core->SetParameter(i, m_storage->GetWLibValue(i));
    return true;
}

void WEffect::DoSetParameterStorage(WParameterStorageBase* storage, const KVP_ParameterDefine* parameters,
                                    const KVP_BankDefine* banks, long numPrograms, long numParameters)
{
    if (storage == m_storage.get())
        return;
    if (storage != nullptr) {
        // Filled before it is installed, so that the editor is told of a storage that already has
        // its values.
        storage->Create(parameters, banks, numPrograms, numParameters);
        m_values = storage->GetNormalizedValueList();
        m_lastValues = m_values;
    }
    SetParameterStorage(storage);
    // Runs for a null storage too: no values are loaded then, but the core and the SetProgram hook
    // still get program 0.
    DoSetProgram(0);
}

void WEffect::DoCreateVuBuffer(long channels) { SetVuBuffer(CreateVuBuffer(channels)); }
void WEffect::DoDisposeVuBuffer() { SetVuBuffer(nullptr); }
void WEffect::DoCreateMidiEvent() { SetMidiEvent(CreateMidiEvent()); }
void WEffect::DoDisposeMidiEvent() { SetMidiEvent(nullptr); }

bool WEffect::SetEffectProperty(long, const void*) { return false; }

// For a part, true means that the id is known, not that the part exists: an absent one is written
// as a null pointer. The casts cannot check that place has the type listed for the id.
bool WEffect::GetEffectProperty(long id, void* place)
{
    if (place == nullptr)
        return false;
    switch (id) {
    case kKVP_PropEffect:
        *static_cast<WEffect**>(place) = this;
        return true;
    case kKVP_PropPluginCore:
        *static_cast<WPluginCore**>(place) = m_core.get();
        return true;
    case kKVP_PropParameterStorage:
        *static_cast<WParameterStorageBase**>(place) = m_storage.get();
        return true;
    case kKVP_PropVuBuffer:
        *static_cast<WVuBuffer**>(place) = m_vuBuffer.get();
        return true;
    case kKVP_PropMidiEvent:
        *static_cast<WMidiEvent**>(place) = m_midiEvent.get();
        return true;
    case kKVP_PropSampleRate:
        *static_cast<double*>(place) = m_sampleRate;
        return true;
    case kKVP_PropBlockSize:
        *static_cast<long*>(place) = m_blockSize;
        return true;
    case kKVP_PropBypass:
        *static_cast<bool*>(place) = m_bypass;
        return true;
    case kKVP_PropOutputLatency:
        *static_cast<long*>(place) = m_outputLatency;
        return true;
    case kKVP_PropTimeInfo:
        return GetTimeInfo(*static_cast<KVP_TimeInfo*>(place));
    default:
        return false;
    }
}

bool WEffect::SetEditorProperty(long id, const void* data)
{
    return m_wrapper != nullptr && m_wrapper->KVP_SetEditorProperty(id, data);
}

bool WEffect::GetEditorProperty(long id, void* place)
{
    return m_wrapper != nullptr && m_wrapper->KVP_GetEditorProperty(id, place);
}

void WEffect::DoProcess(float** in, float** out, long frames)
{
    // Set before the core runs, so that levels it writes in this block are delayed by the latency.
    // With latency 100 and blocks of 64, a level for frame 10 is stored at 110, stands at 46 after
    // this block and becomes current after the next, at -18.
    if (m_vuBuffer)
        m_vuBuffer->SetOffsetFrame(m_outputLatency);
    if (m_midiEvent)
        m_midiEvent->BeginProcess();
    if (m_core)
        m_core->DoProcess(in, out, frames);
    if (m_vuBuffer)
        m_vuBuffer->DecFrame(frames);
    if (m_midiEvent)
        m_midiEvent->EndProcess();
}

void WEffect::SetChannels(long in, long out)
{
    if (in == m_inputs && out == m_outputs)
        return;
    if (m_core)
        m_core->SetChannels(in, out);
    m_inputs = in;
    m_outputs = out;
}

void WEffect::AddMidiEvent(long status, long data1, long data2, long frame)
{
    if (m_midiEvent)
        m_midiEvent->AddEvent(status, data1, data2, frame);
}

void WEffect::DoSetParameter(long index, float normalized)
{
    if (index >= 0 && index < static_cast<long>(m_lastValues.size()))
        m_lastValues[index] = normalized;
    SetParameter(index, normalized);
    if (!m_storage)
        return;
    // Detects a whole program arriving in index order. Index 0 starts a run, the next higher index
    // continues it, and the last index of an unbroken run calls ProgramChange. With three
    // parameters, 0, 1, 2 fires; 0, 2, 1, 2 does not, because the jump to 2 clears m_programLoad
    // until index 0 comes again.
    if (index == 0) {
        m_programLoad = true;
        m_lastIndex = 0;
    } else if (index == m_lastIndex + 1) {
        m_lastIndex = index;
        if (m_programLoad && index == m_storage->GetNumParameters() - 1) {
            m_programLoad = false;
            ProgramChange();
        }
    } else {
        m_programLoad = false;
        m_lastIndex = index;
    }
}

float WEffect::DoGetParameter(long index) { return GetParameter(index); }

void WEffect::DoSetProgram(long program)
{
    if (m_core)
        m_core->SetProgram(program);
    if (m_storage) {
        m_storage->SetProgram(program);
        m_values = m_storage->GetNormalizedValueList();
        // A copy keeps the loop valid if an overridden hook loads another program and so replaces
        // m_values.
        std::vector<float> const values = m_values;
        // With two or more parameters this completes a run in DoSetParameter, so ProgramChange
        // comes before the SetProgram hook below.
        for (long i = 0; i < static_cast<long>(values.size()); ++i)
            DoSetParameter(i, values[i]);
    }
    SetProgram(program);
}

void WEffect::SetSampleRate(double rate)
{
    if (m_core)
        m_core->SetSampleRate(rate);
    m_sampleRate = rate;
    SetEditorProperty(kKVP_PropSampleRate, &m_sampleRate);
}

void WEffect::SetBlockSize(long size)
{
    if (m_core)
        m_core->SetBlockSize(size);
    m_blockSize = size;
    SetEditorProperty(kKVP_PropBlockSize, &m_blockSize);
}

void WEffect::SetBypass(bool bypass)
{
    if (m_core)
        m_core->SetBypass(bypass);
    m_bypass = bypass;
    SetEditorProperty(kKVP_PropBypass, &m_bypass);
}

// Not announced to the editor; the VU buffer takes it at the start of the next DoProcess.
void WEffect::SetOutputLatencyFrame(long frames) { m_outputLatency = frames; }

void WEffect::StartProcess()
{
    if (m_core)
        m_core->StartProcess();
    SetEditorProperty(kKVP_PropStartProcess, nullptr);
}

void WEffect::StopProcess()
{
    if (m_core)
        m_core->StopProcess();
    SetEditorProperty(kKVP_PropStopProcess, nullptr);
}

long WEffect::GetInitialDelayFrame() { return m_core ? m_core->GetInitialDelayFrame() : 0; }
long WEffect::GetTailFrame() { return m_core ? m_core->GetTailFrame() : 0; }

void WEffect::ParameterInfoChanged(long index)
{
    if (m_wrapper)
        m_wrapper->KVP_ParameterInfoChanged(index);
    SetEditorProperty(kKVP_PropParameterInfoChanged, &index);
}

bool WEffect::GetTimeInfo(KVP_TimeInfo& info) { return m_wrapper != nullptr && m_wrapper->KVP_GetTimeInfo(info); }

void WEffect::SetPluginCore(WPluginCore* core)
{
    // Guards ownership: unique_ptr::reset with the pointer it already holds would delete the
    // object and keep its address. The three setters below do the same.
    if (core == m_core.get())
        return;
    m_core.reset(core);
    SetEditorProperty(kKVP_PropPluginCore, core);
}

void WEffect::SetParameterStorage(WParameterStorageBase* storage)
{
    if (storage == m_storage.get())
        return;
    m_storage.reset(storage);
    SetEditorProperty(kKVP_PropParameterStorage, storage);
}

void WEffect::SetVuBuffer(WVuBuffer* buffer)
{
    if (buffer == m_vuBuffer.get())
        return;
    m_vuBuffer.reset(buffer);
    // The core still points to the buffer deleted just above, so it must get the new pointer
    // before it runs again.
    if (m_core)
        m_core->SetVuBuffer(buffer);
    SetEditorProperty(kKVP_PropVuBuffer, buffer);
}

void WEffect::SetMidiEvent(WMidiEvent* store)
{
    if (store == m_midiEvent.get())
        return;
    m_midiEvent.reset(store);
    if (m_core)
        m_core->SetMidiEvent(store);
    SetEditorProperty(kKVP_PropMidiEvent, store);
}

WVuBuffer* WEffect::CreateVuBuffer(long channels) { return new WVuBuffer(channels, 0.0f); }
WMidiEvent* WEffect::CreateMidiEvent() { return new WMidiEvent; }

void WEffect::SetParameter(long index, float normalized) { SetParamNormalizedValue(index, normalized); }

float WEffect::GetParameter(long index) { return m_storage ? m_storage->GetNormalizedValue(index) : 0.0f; }

void WEffect::SetParamNormalizedValue(long index, float value)
{
    if (!m_storage)
        return;
    m_storage->SetNormalizedValue(index, value);
    // Read back because the storage does the conversion: 0.25 on a linear 0 to 100 parameter
    // reaches the core as 25.
    if (m_core)
        m_core->SetParameter(index, m_storage->GetWLibValue(index));
}

void WEffect::SetParamWLibValue(long index, float value)
{
    if (!m_storage)
        return;
    m_storage->SetWLibValue(index, value);
    if (m_core)
        m_core->SetParameter(index, value);
}

void WEffect::SetParamBoolValue(long index, bool value)
{
    if (!m_storage)
        return;
    m_storage->SetBoolValue(index, value);
    if (m_core)
        m_core->SetParameter(index, value ? 1.0f : 0.0f);
}

void WEffect::SetParamItemizedValue(long index, long item)
{
    if (!m_storage)
        return;
    m_storage->SetItemizedValue(index, item);
    if (m_core)
        m_core->SetParameter(index, static_cast<float>(item));
}

void WOldEffect_vst_kelta_keltb::SetMidiEvent(WMidiEvent* store)
{
    WEffect::SetMidiEvent(store);
    // Cast from what the base now holds, so the cached pointer becomes null when the store is
    // removed or is of another type.
    m_oldMidiEvent = dynamic_cast<WOldMidiEvent_vst_kelta_keltb*>(MidiEvent());
}

WMidiEvent* WOldEffect_vst_kelta_keltb::CreateMidiEvent() { return new WOldMidiEvent_vst_kelta_keltb; }
WOldMidiEvent_vst_kelta_keltb* WOldEffect_vst_kelta_keltb::GetMIDIEvent() const { return m_oldMidiEvent; }

void WOldEffect_vst_kelta_keltb::setVuValue(long channel, float value)
{
    // Frame 0 still gets the latency offset; without latency the level becomes current at the next
    // DecFrame or Update.
    if (VuBuffer())
        VuBuffer()->SetValue(channel, value, 0);
}

void WOldEffect_vst_kelta_keltb::resetVuValue(long channel, float value)
{
    if (VuBuffer())
        VuBuffer()->ResetValue(channel, value);
}

bool WOldEffect_vst_kelta_keltb::DoEditorCommand(long command, const void* data)
{
    return SetEditorProperty(command + kKVP_PropEditorCommand, data);
}

long WOldEffect_vst_kelta_keltb::getOutputLatency() const { return OutputLatencyFrame(); }

KVP_TimeInfo* WOldEffect_vst_kelta_keltb::getTimeInfo(long)
{
    // Refilled in place, so a pointer from an earlier call sees the new data too. Without a
    // wrapper the old contents stay, zeros at first.
    GetTimeInfo(m_timeInfo);
    return &m_timeInfo;
}

} // namespace WLib_vst_kelta_keltb
