#pragma once

// The plug-in's audio processor as the bridge sees it. The processor belongs
// to the host; the plug-in sets the bridge's pointer to null before the
// processor goes away.
class VstIEffectInterface_vst_kelta_keltb {
public:
    // Queues MIDI bytes for the processor's MIDI output.
    virtual void writeMidi(const void* data, int size) = 0;

protected:
    ~VstIEffectInterface_vst_kelta_keltb() = default;
};
