#include "vst/plugin/NoteOutput.h"

#include "vst/abi/Tables.h"


namespace VstPlugin_vst_kelta_keltb {

bool NoteOutput::add(const std::uint8_t* bytes, int length)
{
    if (bytes == nullptr || length != 3)
        return false;
    std::uint8_t const kind = bytes[0] & 0xF0;
    if (kind != 0x90 && kind != 0x80)
        return false;
    v3_event event{};
    event.type = V3_EVENT_NOTE_ON; // a note-off travels as a note-on of velocity 0
    event.note_on.channel = static_cast<std::int16_t>(bytes[0] & 0x0F);
    event.note_on.pitch = bytes[1];
    event.note_on.velocity = kind == 0x90 ? static_cast<float>(bytes[2] & 0x7F) / 127.0f : 0.0f;
    event.note_on.note_id = -1;
    if (m_events.size() >= kMostWaiting)
        while (m_events.pop()) {
        }
    return m_events.push(event);
}

void NoteOutput::deliver(v3_event_list** out)
{
    if (out == nullptr)
        return;
    auto const& list = VstAbi_vst_kelta_keltb::tableOf<v3_event_list_cpp>(out).list;
    while (auto event = m_events.pop())
        list.add_event(out, &*event);
}

} // namespace VstPlugin_vst_kelta_keltb
