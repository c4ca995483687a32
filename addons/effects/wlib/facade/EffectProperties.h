#pragma once

namespace WLib_vst_kelta_keltb {

// One vocabulary for what an effect answers (GetEffectProperty) and what it
// announces to its editor (SetEditorProperty). Parts travel as their
// pointer, values as a pointer to the value.
enum KVP_EffectProperty : long {
    kKVP_PropEffect = 0,               // WEffect* (get only)
    kKVP_PropPluginCore = 1,           // WPluginCore*
    kKVP_PropParameterStorage = 2,     // WParameterStorageBase*
    kKVP_PropVuBuffer = 3,             // WVuBuffer*
    kKVP_PropMidiEvent = 4,            // WMidiEvent*
    kKVP_PropSampleRate = 5,           // double
    kKVP_PropBlockSize = 6,            // long
    kKVP_PropStartProcess = 7,         // no data
    kKVP_PropStopProcess = 8,          // no data
    kKVP_PropBypass = 9,               // bool
    kKVP_PropOutputLatency = 10,       // long (get only)
    kKVP_PropTimeInfo = 11,            // KVP_TimeInfo (get only)
    kKVP_PropParameterInfoChanged = 12, // long W index (announce only)
    kKVP_PropEditorCommand = 10000,    // editor commands from here on
};

// Fourteen words that the effect's host fills; nothing here reads them.
struct KVP_TimeInfo {
    long words[14];
};

// The host as an effect sees it.
class WEffectWrapper {
public:
    virtual ~WEffectWrapper() = default;
    virtual bool KVP_SetEditorProperty(long id, const void* data) = 0;
    virtual bool KVP_GetEditorProperty(long id, void* data) = 0;
    virtual void KVP_ParameterInfoChanged(long index) = 0;
    virtual bool KVP_GetTimeInfo(KVP_TimeInfo& info) = 0;
};

} // namespace WLib_vst_kelta_keltb
