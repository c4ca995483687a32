// The main window's libraries: opened over the mixer area for the current
// part, made on first use, marked on their opener while they slide in.
#include "addons/common/J7R_Color.h"
#include "addons/maineditor/areas/ScreenGeometry.h"
#include "addons/maineditor/filters/CLibraryEventFilter.h"
#include "addons/maineditor/openers/EffectCategoryLabels.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "widgets/popups/CVPopup.h"

using namespace MainEditor_vst_kelta_keltb;

namespace {

constexpr int LibraryLeft = 3;

} // namespace

// Null until the kind has been opened once; the enum value is the index.
LibraryPanel* MainEditorIEditorExtensions_vst_kelta_keltb::library(LibraryKind kind) const
{
    return m_libraries[std::size_t(kind)];
}

void MainEditorIEditorExtensions_vst_kelta_keltb::voiceLibrary() { openLibraryOf(LibraryKind::Voice, 0); }
void MainEditorIEditorExtensions_vst_kelta_keltb::arpeggioLibrary(int sf) { openLibraryOf(LibraryKind::Arpeggio, sf); }
void MainEditorIEditorExtensions_vst_kelta_keltb::waveLibrary(int element)
{
    openLibraryOf(LibraryKind::Wave, element);
}

// The meaning of detail depends on the kind: the sf argument for Arpeggio, the element for Wave,
// and 0 for Voice. The request is dropped while another library is open, a compare is on or the
// selected area is not 1.
void MainEditorIEditorExtensions_vst_kelta_keltb::openLibraryOf(LibraryKind kind, int detail)
{
    if (m_panels.openLibrary != nullptr || isCompareOn() || m_selection.area() != 1)
        return;
    // Remembered before the panel is made, because the saved state is loaded only into a new
    // panel; a reused one still has its own.
    const bool made = library(kind) == nullptr;
    LibraryPanel* const panel = made ? makeLibrary(kind) : library(kind);
    if (panel == nullptr)
        return;
    // The mark set here is taken back by libraryArrived(), which passes m_libraryDetail again.
    markLibraryCaller(kind, detail, true);
    panel->bind(m_facts.voiceMode() ? 0 : m_selection.part(), detail);
    if (made)
        panel->loadState(m_libraryStates[std::size_t(kind)]);
    J7R_Color::conversion(panel, colorHue());
    panel->raise();
    // Set before the slide starts, since placeLibrary() and libraryArrived() do nothing without an
    // open library.
    m_panels.openLibrary = panel;
    m_libraryDetail = detail;
    screenSlide(true, LibraryArea);
}

LibraryPanel* MainEditorIEditorExtensions_vst_kelta_keltb::makeLibrary(LibraryKind kind)
{
    // Without a factory, or when it returns null, nothing is stored, so the next request tries
    // again.
    LibraryPanel* const panel = m_libraryFactory != nullptr ? m_libraryFactory->createLibrary(kind, this, this) : nullptr;
    if (panel == nullptr)
        return nullptr;
    m_libraries[std::size_t(kind)] = panel;
    // A y equal to the window's height puts the panel just below the visible area; it stays hidden
    // until placeLibrary() shows it.
    panel->move(LibraryLeft, height());
    panel->hide();
    // Voice has its own filter class; Wave and Arpeggio share the other one.
    CLibraryEventFilter* filter = kind == LibraryKind::Voice
                                      ? static_cast<CLibraryEventFilter*>(new CVoiceLibraryEventFilter(m_memapi, panel, panel))
                                      : new CWaveARPLibraryEventFilter(m_memapi, panel, panel);
    J7R_Color::conversion(filter, colorHue());
    panel->installEventFilter(filter);
    if (m_memapi != nullptr)
        panel->initialize(m_memapi);
    return panel;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::markLibraryCaller(LibraryKind kind, int detail, bool on)
{
    switch (kind) {
    case LibraryKind::Voice:
        // The part is stored when the mark is set, so that clearing reaches the same strip even if
        // another part was selected during the slide.
        if (on)
            m_voiceLibraryPart = m_facts.voiceMode() ? 0 : m_selection.part();
        // Marking touches only the strips of the current mode, while clearing covers both sets, so
        // a mode change in between leaves no mark. Opened for part 5 outside voice mode, part 5 is
        // marked on PartS and PartL; clearing then resets part 5 there and part 0 on VoiceS and
        // VoiceL.
        for (MixerKind strips : {MixerKind::PartS, MixerKind::PartL})
            if (!on || !m_facts.voiceMode())
                mixerSlot(strips).voiceLibraryOpen(m_voiceLibraryPart, on);
        for (MixerKind strips : {MixerKind::VoiceS, MixerKind::VoiceL})
            if (!on || m_facts.voiceMode())
                mixerSlot(strips).voiceLibraryOpen(0, on);
        break;
    case LibraryKind::Arpeggio:
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->arpeggioLibraryOpen(on);
        break;
    case LibraryKind::Wave:
        // Clearing passes -1, which removes the mark of every element.
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->waveLibraryOpen(on, on ? detail : -1);
        break;
    }
}

void MainEditorIEditorExtensions_vst_kelta_keltb::placeLibrary(int x, int y)
{
    if (m_panels.openLibrary == nullptr)
        return;
    m_panels.openLibrary->move(x, y);
    m_panels.openLibrary->show();
}

// Clears the opener's mark only; the library itself stays open.
void MainEditorIEditorExtensions_vst_kelta_keltb::libraryArrived()
{
    if (m_panels.openLibrary != nullptr)
        markLibraryCaller(m_panels.openLibrary->libraryKind(), m_libraryDetail, false);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::closeOpenLibrary()
{
    if (m_panels.openLibrary == nullptr)
        return;
    // The state is stored by kind before the panel closes. Only the open pointer is reset
    // afterwards: m_libraries keeps the panel, so the next opening reuses it.
    m_libraryStates[std::size_t(m_panels.openLibrary->libraryKind())] = m_panels.openLibrary->saveState();
    m_panels.openLibrary->close();
    m_panels.openLibrary = nullptr;
}

// With arpeggioOrWaveOnly set, an open voice library stays. m_keepLibrary overrides both cases and
// keeps any library open.
void MainEditorIEditorExtensions_vst_kelta_keltb::closeLibraryForOtherContent(bool arpeggioOrWaveOnly)
{
    if (m_keepLibrary || m_panels.openLibrary == nullptr)
        return;
    if (arpeggioOrWaveOnly && m_panels.openLibrary->libraryKind() == LibraryKind::Voice)
        return;
    m_panels.openLibrary->externalClose();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::cancelLibrary()
{
    if (m_libraryShown)
        screenShift(false, LibraryArea);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::selectVoice(int part, int bank, int number)
{
    if (m_panels.openLibrary == nullptr || m_panels.openLibrary->libraryKind() != LibraryKind::Voice)
        return;
    // The part is selected first because voiceChange() takes only bank and number.
    selectMultiPart(part, false, true);
    m_panels.openLibrary->voiceChange(bank, number);
    m_panels.openLibrary->updateListView();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::setEffectCategoryTypeList(CVPopup_vst_kelta_keltb* popup,
                                                                            J7RIMemAPI_vst_kelta_keltb* memapi,
                                                                            int channel)
{
    if (popup != nullptr && memapi != nullptr)
        popup->setLabels(effectCategoryTypeLabels(*memapi, popup->element, short(channel)));
}
