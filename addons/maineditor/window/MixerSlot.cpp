/*
 * Keeps the calls meant for a mixer panel and replays them when the panel arrives late. Each
 * public setter records its value first and then forwards it if a panel is attached. bringUp
 * belongs right after attach and must run once per panel, because a second replay would count the
 * held notes twice.
 */
#include "addons/maineditor/window/MixerSlot.h"

#include <algorithm>

namespace MainEditor_vst_kelta_keltb {

void MixerSlot::bringUp()
{
    if (m_panel == nullptr)
        return;
    // An empty optional means that the window never told a mode, so the panel keeps its own
    // default; the width below works the same way.
    if (m_voiceMode)
        m_panel->voiceMode(*m_voiceMode);
    if (m_stretched)
        m_panel->stretch(*m_stretched);
    for (const Selection& selection : m_selections) {
        switch (selection.select) {
        case Select::MultiCommon: m_panel->setMultiCommon(); break;
        case Select::Part: m_panel->setPart(selection.part); break;
        case Select::VoicePart: m_panel->setVoicePart(); break;
        }
    }
    if (m_multiCompare)
        m_panel->multiCompareMode(true);
    if (m_voiceCompare)
        m_panel->voiceCompareMode(true);
    for (int part = 0; part < PartCount; ++part) {
        if (m_libraryMarks.test(std::size_t(part)))
            m_panel->voiceLibraryOpen(part, true);
        // The panel counts notes too, so it needs one call per held note. With three notes held it
        // gets three note-ons, and its LED then takes three note-offs to go out.
        for (int note = 0; note < m_notes[std::size_t(part)]; ++note)
            m_panel->updateNoteOn(part, true);
    }
}

void MixerSlot::select(Selection selection)
{
    // Once a panel exists it holds the selection itself, so the list is no longer extended and
    // cannot grow.
    if (m_panel != nullptr)
        return;
    // Removing the equal entry first moves it to the end. Part 3, multi common, part 3 again
    // leaves multi common, part 3.
    std::erase(m_selections, selection);
    m_selections.push_back(selection);
}

void MixerSlot::setMultiCommon()
{
    select({Select::MultiCommon, 0});
    if (m_panel != nullptr)
        m_panel->setMultiCommon();
}

void MixerSlot::setPart(int part)
{
    select({Select::Part, part});
    if (m_panel != nullptr)
        m_panel->setPart(part);
}

void MixerSlot::setVoicePart()
{
    select({Select::VoicePart, 0});
    if (m_panel != nullptr)
        m_panel->setVoicePart();
}

void MixerSlot::multiCompareMode(bool on)
{
    m_multiCompare = on;
    if (m_panel != nullptr)
        m_panel->multiCompareMode(on);
}

void MixerSlot::voiceCompareMode(bool on)
{
    m_voiceCompare = on;
    if (m_panel != nullptr)
        m_panel->voiceCompareMode(on);
}

void MixerSlot::voiceLibraryOpen(int part, bool on)
{
    if (isPart(part))
        m_libraryMarks.set(std::size_t(part), on);
    if (m_panel != nullptr)
        m_panel->voiceLibraryOpen(part, on);
}

void MixerSlot::voiceMode(bool on)
{
    m_voiceMode = on;
    if (m_panel != nullptr)
        m_panel->voiceMode(on);
}

void MixerSlot::stretch(bool stretched)
{
    m_stretched = stretched;
    if (m_panel != nullptr)
        m_panel->stretch(stretched);
}

void MixerSlot::updateNoteOn(int part, bool on)
{
    if (isPart(part)) {
        int& held = m_notes[std::size_t(part)];
        // A note-off without a matching note-on leaves the count at 0, so the next note-on still
        // counts as 1.
        held = on ? std::max(held, 0) + 1 : std::max(held - 1, 0);
    }
    if (m_panel != nullptr)
        m_panel->updateNoteOn(part, on);
}

void MixerSlot::noteStatusClear(int part)
{
    if (isPart(part))
        m_notes[std::size_t(part)] = 0;
    if (m_panel != nullptr)
        m_panel->noteStatusClear(part);
}

} // namespace MainEditor_vst_kelta_keltb
