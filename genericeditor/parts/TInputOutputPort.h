#pragma once

#include "genericeditor/components/ShellParts.h"
#include "genericeditor/midiports/TInputOutput.h"

namespace GenericEditor_vst_kelta_keltb {

// The shell's MIDI proxy of one port index as a document's part, over the
// document's MIDI service and the editor's settings store. Threads as
// TInputOutput.
class TInputOutputPort final : public ShellMidiPort {
public:
    TInputOutputPort(int index, std::shared_ptr<Transport_vst_kelta_keltb::MidiDriver> driver)
        : m_proxy(index, {}, std::move(driver))
    {
    }

    TInputOutput& proxy() override { return m_proxy; }
    void setMemAPI(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override { m_proxy.connect(memapi); }
    void updatePortInformation() override { m_proxy.updatePortInformation(); }
    int read(int length, const void* data, bool first, bool channel) override
    {
        return m_proxy.read(length, data, first, channel);
    }
    bool receivesChannelMessages() const override { return m_proxy.receiveChannelMessages(); }

private:
    TInputOutput m_proxy;
};

} // namespace GenericEditor_vst_kelta_keltb
