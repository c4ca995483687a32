// The main window's screens (mixer and edit screen, a library beside them),
// their slides, and the selection of tab, strip and part.
#include "addons/common/J7R_Color.h"
#include "addons/maineditor/areas/MonotonicClock.h"
#include "addons/maineditor/areas/ScreenGeometry.h"
#include "addons/maineditor/areas/SlideMotion.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/ShellWidgets.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

#include <array>

using namespace MainEditor_vst_kelta_keltb;
namespace Geometry = MainEditor_vst_kelta_keltb::ScreenGeometry;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

// Interval of the slide timer. It sets how often the window moves its panels, not how far:
// slideStep works out the position from elapsed time, so a late tick makes a slide less smooth but
// not longer.
constexpr int SlideTickMs = 10;

} // namespace

// --- Panels of the active tab -------------------------------------------------

std::pair<MixerKind, MixerKind> MainEditorIEditorExtensions_vst_kelta_keltb::tabMixers() const
{
    // The pair is the small mixer first and the large one second, and callers unpack it in that
    // order. Tab 2 is tested before the voice mode, so it gets its own pair in either mode.
    if (m_selection.activeTab() == 2)
        return {MixerKind::ADFenlinkS, MixerKind::ADFenlinkL};
    if (m_facts.voiceMode())
        return {MixerKind::VoiceS, MixerKind::VoiceL};
    return {MixerKind::PartS, MixerKind::PartL};
}

// The mixer shown is made here when it was not yet; the one hidden only
// when it is there.
void MainEditorIEditorExtensions_vst_kelta_keltb::layoutTabPanels()
{
    const auto [smallKind, largeKind] = tabMixers();
    // The edit screen leaves room for the small mixer, the mixer screen for the large one. In both
    // branches the mixer to be seen is placed and shown before its partner is hidden.
    if (m_editScreenShown) {
        MixerPanel* small = mixer(smallKind);
        MixerPanel* large = madeMixer(largeKind);
        if (small != nullptr) {
            mixerSlot(smallKind).stretch(false);
            small->setGeometry(Geometry::mixerRect(Geometry::SmallMixerRight));
            small->show();
        }
        if (large != nullptr)
            large->hide();
        return;
    }
    MixerPanel* small = madeMixer(smallKind);
    MixerPanel* large = mixer(largeKind);
    if (large != nullptr) {
        mixerSlot(largeKind).stretch(!m_libraryShown);
        large->setGeometry(Geometry::mixerRect(m_libraryShown ? Geometry::LargeMixerBesideLibraryRight
                                                              : Geometry::LargeMixerRight));
        large->show();
    }
    if (small != nullptr)
        small->hide();
}

// Leaves the two mixers of the active tab as they are, since layoutTabPanels decides between them.
// The lookup uses madeMixer so that no mixer is created just to be hidden.
void MainEditorIEditorExtensions_vst_kelta_keltb::hideOtherMixers()
{
    const auto [small, large] = tabMixers();
    for (int kind = 0; kind < MixerKindCount; ++kind)
        if (MixerPanel* panel = madeMixer(MixerKind(kind)); panel != nullptr && MixerKind(kind) != small &&
                                                            MixerKind(kind) != large)
            panel->hide();
}

// --- Screens ----------------------------------------------------------------------

CEditor* MainEditorIEditorExtensions_vst_kelta_keltb::currentEditPage() const
{
    return m_panels.currentEditPage;
}

// Swaps the page inside the page frame; null leaves the frame without a page. The call about the
// library comes before the test for the same page, so it runs even when nothing is swapped.
void MainEditorIEditorExtensions_vst_kelta_keltb::edit(CEditor* page)
{
    closeLibraryForOtherContent(false);
    if (page == m_panels.currentEditPage)
        return;
    if (CEditor* old = m_panels.currentEditPage) {
        // Done while the old page still exists, as the page may be deleted just below.
        hideInfoInside(*this, old);
        old->hide();
        // A page that wants to be kept lives on without a parent, so Qt no longer deletes it
        // together with the frame. Otherwise it is deleted here, and a pointer to it held
        // elsewhere must not be used after this call.
        if (old->keepWhenReplaced())
            old->setParent(nullptr);
        else
            delete old;
    }
    m_panels.currentEditPage = page;
    if (page == nullptr)
        return;
    if (m_facts.hueBound())
        J7R_Color::conversion(page, colorHue());
    if (isCompareOn())
        page->compareMode(true);
    // Qt hides a widget when its parent is set, so the setVisible below has to come later. A page
    // set while the mixer screen is up stays hidden until the edit screen opens.
    page->setParent(m_pageFrame);
    page->move(Geometry::EditPageAt);
    page->lower();
    page->setVisible(m_editScreenShown);
    page->setUpdatesEnabled(true);
    page->repaint();
}

bool MainEditorIEditorExtensions_vst_kelta_keltb::canSlideMixer() const
{
    return m_editScreenShown && !pageLibraryOpen();
}

// True for an open library of a kind other than Voice. Such a library blocks the slide back to the
// mixer screen, while the voice library can stay open through it.
bool MainEditorIEditorExtensions_vst_kelta_keltb::pageLibraryOpen() const
{
    return m_panels.openLibrary != nullptr && m_panels.openLibrary->libraryKind() != LibraryKind::Voice;
}

bool MainEditorIEditorExtensions_vst_kelta_keltb::canSlideEdit() const
{
    return !m_editScreenShown;
}

// The context selection is cleared first because screenSlide refuses to change the edit screen
// while it is set. mixerMode does the same for the way back.
void MainEditorIEditorExtensions_vst_kelta_keltb::editMode()
{
    if (m_editScreenShown)
        return;
    m_selection.setContextSelection(false);
    screenSlide(true, EditorArea);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::mixerMode()
{
    if (!m_editScreenShown)
        return;
    m_selection.setContextSelection(false);
    screenSlide(false, EditorArea);
}

// Brings the button in line with the screen without starting anything. Callers pass image 1 while
// a slide runs and 0 at rest; KeepSlideImage leaves the image alone. Without a button the help
// text is not touched either.
void MainEditorIEditorExtensions_vst_kelta_keltb::setSlideButton(bool checked, int image)
{
    QAbstractButton* button = m_panels.treeAndInfo != nullptr ? m_panels.treeAndInfo->slideButton() : nullptr;
    if (button == nullptr)
        return;
    if (button->isChecked() != checked) {
        // Without the blocker, setChecked would emit the button's toggle signals as if the user
        // had switched screens.
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    }
    if (image != KeepSlideImage)
        button->setProperty("currentImage", image);
    // Its help text tells the screen it shows.
    m_parts->setEditModeHelp(m_editScreenShown);
}

// Gives the panels their visibility at rest. With the edit screen and a library, the frame stays
// and the page in it is hidden; with the mixer screen and a library, the frame is hidden too.
// finishSlide applies the same two conditions, so change them together.
void MainEditorIEditorExtensions_vst_kelta_keltb::settleScreens()
{
    layoutTabPanels();
    if (m_pageFrame != nullptr)
        m_pageFrame->setVisible(m_editScreenShown || !m_libraryShown);
    if (m_panels.currentEditPage != nullptr)
        m_panels.currentEditPage->setVisible(m_editScreenShown && !m_libraryShown);
}

// Switches at once, without motion, where screenSlide moves the panels over time. For the library
// and the editor it sets the state flag, puts the panels at their end positions and lets
// settleScreens do the rest. Another target returns without a change of screen, though a running
// slide has been stopped by then.
void MainEditorIEditorExtensions_vst_kelta_keltb::screenShift(bool open, Area target)
{
    const bool slideWasRunning = m_slideTimer.isActive();
    m_slideTimer.stop();
    if (target == LibraryArea) {
        // screenSlide sets m_libraryShown when it starts, so during a slide an equal flag does not
        // mean that the panels have arrived. That is why a running slide lets the call through
        // here, and in the editor branch as well.
        if (m_libraryShown == open && !slideWasRunning)
            return;
        m_libraryShown = open;
        m_slideLeft = open;
        setUpdatesEnabled(false);
        if (open) {
            if (m_panels.currentEditPage != nullptr)
                m_panels.currentEditPage->hide();
            libraryArrived();
            if (m_panels.openLibrary != nullptr)
                placeLibrary(Geometry::LibraryShownX, m_panels.openLibrary->y());
        } else {
            closeOpenLibrary();
            // Shown here whatever the screen; settleScreens hides the page again when the mixer
            // screen is up.
            if (m_panels.currentEditPage != nullptr)
                m_panels.currentEditPage->show();
        }
        if (m_pageFrame != nullptr)
            m_pageFrame->move(m_editScreenShown ? Geometry::PageFrameEditX : Geometry::PageFrameMixerX,
                              Geometry::PageFrameY);
    } else if (target == EditorArea) {
        if ((m_editScreenShown == open || m_selection.contextSelection()) && !slideWasRunning)
            return;
        m_editScreenShown = open;
        m_slideLeft = open;
        setUpdatesEnabled(false);
        setSlideButton(open, 0);
        const int x = open ? Geometry::PageFrameEditX
                           : (m_libraryShown ? Geometry::PageFrameBesideLibraryX : Geometry::PageFrameMixerX);
        if (m_pageFrame != nullptr)
            m_pageFrame->move(x, m_pageFrame->y());
    } else {
        return;
    }
    settleScreens();
    // A slide cut short leaves no work of its end undone.
    if (slideWasRunning) {
        if (QAbstractButton* button = m_panels.treeAndInfo != nullptr ? m_panels.treeAndInfo->slideButton() : nullptr)
            button->setEnabled(true);
    }
    setUpdatesEnabled(true);
    setFocus(Qt::OtherFocusReason);
    // A close asked for during the slide was only noted. The timer is stopped by now, so
    // screenSlide can take it up. The flag is cleared first so that the request runs once.
    if (slideWasRunning && m_closeAfterSlide) {
        m_closeAfterSlide = false;
        if (m_panels.openLibrary != nullptr)
            screenSlide(false, LibraryArea);
    }
}

// Starts a slide that the timer carries on with slideStep and finishSlide ends. The state flags
// take their new value here, at the start, so other methods see the target screen while the panels
// still move. During a slide further requests are dropped, except for closing the library, which
// is kept in m_closeAfterSlide.
void MainEditorIEditorExtensions_vst_kelta_keltb::screenSlide(bool open, Area target)
{
    if (m_slideTimer.isActive()) {
        if (target == LibraryArea && !open)
            m_closeAfterSlide = true;
        return;
    }
    if (target == LibraryArea) {
        if (m_libraryShown == open)
            return;
        m_libraryShown = open;
        m_slideLeft = open;
        restartMenuTimer();
        setUpdatesEnabled(false);
        // On closing, the page is shown before the library moves, so that it is there as the
        // library uncovers it.
        if (!open && m_panels.currentEditPage != nullptr)
            m_panels.currentEditPage->show();
        const auto [small, large] = tabMixers();
        // On the mixer screen the large mixer changes width with the library, so it gets its
        // starting width here: full before opening, the narrow one before closing. On the edit
        // screen the small mixer keeps one size.
        const MixerKind resizedKind = m_editScreenShown ? small : large;
        MixerPanel* resized = mixer(resizedKind);
        if (resized != nullptr) {
            mixerSlot(resizedKind).stretch(!m_editScreenShown);
            resized->setGeometry(Geometry::mixerRect(m_editScreenShown ? Geometry::SmallMixerRight
                                                     : open            ? Geometry::LargeMixerRight
                                                                       : Geometry::LargeMixerBesideLibraryRight));
        }
        m_currentMixer = resized;
        // An editor slide beside a library leaves the frame at PageFrameBesideLibraryX. It has to
        // return to its usual place before the library goes.
        if (m_pageFrame != nullptr)
            m_pageFrame->move(m_editScreenShown ? Geometry::PageFrameEditX : Geometry::PageFrameMixerX,
                              Geometry::PageFrameY);
        // Both directions use the same two ends, and m_slideLeft picks the way. An opening library
        // starts at x = width(), just past the right edge, and moves left to LibraryShownX; a
        // closing one goes back.
        m_slideStart = Geometry::LibraryShownX;
        m_slideEnd = width();
        placeLibrary(open ? width() : Geometry::LibraryShownX, Geometry::LibraryY);
        setUpdatesEnabled(true);
    } else if (target == EditorArea) {
        // The wave and arpeggio libraries belong to a page: the edit screen
        // stays while one is open.
        if (pageLibraryOpen()) {
            // A click may already have changed the button's checked state, so it is set back to
            // match the edit screen that stays.
            setSlideButton(true, KeepSlideImage);
            return;
        }
        if (m_editScreenShown == open || m_selection.contextSelection())
            return;
        m_editScreenShown = open;
        m_slideLeft = open;
        setSlideButton(open, 1);
        setUpdatesEnabled(false);
        if (QAbstractButton* button = m_panels.treeAndInfo != nullptr ? m_panels.treeAndInfo->slideButton() : nullptr)
            button->setEnabled(false);
        const auto [smallKind, largeKind] = tabMixers();
        MixerPanel* resized = nullptr;
        // Without a library, the large mixer shrinks on the way to the edit screen and the small
        // one grows on the way back; layoutTabPanels puts the proper mixer in its place at the
        // end. With a library open, the large mixer does the moving both ways.
        if (!m_libraryShown) {
            const MixerKind resizedKind = open ? largeKind : smallKind;
            resized = mixer(resizedKind);
            if (resized != nullptr) {
                mixerSlot(resizedKind).stretch(true);
                resized->setGeometry(
                    Geometry::mixerRect(open ? Geometry::LargeMixerRight : Geometry::SmallMixerRight));
            }
            if (!open) {
                if (resized != nullptr)
                    resized->show();
                if (MixerPanel* large = madeMixer(largeKind))
                    large->hide();
            }
        } else {
            MixerPanel* large = mixer(largeKind);
            resized = large;
            if (large != nullptr) {
                mixerSlot(largeKind).stretch(false);
                large->setGeometry(Geometry::mixerRect(open ? Geometry::LargeMixerBesideLibraryRight
                                                            : Geometry::SmallMixerRight));
                large->show();
            }
            if (MixerPanel* small = madeMixer(smallKind))
                small->hide();
        }
        m_currentMixer = resized;
        // The left end is the frame's place on the edit screen, the right end its place on the
        // mixer screen, which depends on whether a library is open.
        m_slideStart = Geometry::PageFrameEditX;
        m_slideEnd = m_libraryShown ? Geometry::PageFrameBesideLibraryX : Geometry::PageFrameMixerX;
        setUpdatesEnabled(true);
        if (open && m_panels.currentEditPage != nullptr)
            m_panels.currentEditPage->show();
    } else {
        return;
    }
    m_slideKind = target;
    if (m_slideKind == LibraryArea && !m_slideLeft)
        setFocus(Qt::OtherFocusReason);
    m_slideStartedMs = slideClockMs();
    m_slideTimer.start(SlideTickMs, this);
}

qint64 MainEditorIEditorExtensions_vst_kelta_keltb::slideClockMs() const
{
    return (m_slideClock != nullptr ? *m_slideClock : steadyClock()).nowMs();
}

// One tick of the slide. The position depends on the time since the start, so ticks that come late
// or are skipped do not add up to an error.
void MainEditorIEditorExtensions_vst_kelta_keltb::slideStep()
{
    const SlideMotion motion{m_slideStart, m_slideEnd, m_slideLeft};
    const SlideMotion::Step step = motion.at(slideClockMs() - m_slideStartedMs);
    if (m_currentMixer != nullptr) {
        // The mixer's right edge follows the moving panel at a distance of SlideGap. With the
        // library it stays at full width as long as x is at least PageFrameMixerX, and follows
        // from PageFrameMixerX - 1 downwards. A library slide on the edit screen matches neither
        // case, so the small mixer is left alone.
        if (m_slideKind == LibraryArea && !m_editScreenShown)
            m_currentMixer->setGeometry(Geometry::mixerRect(step.x > Geometry::PageFrameMixerX - 1
                                                                ? Geometry::LargeMixerRight
                                                                : step.x - Geometry::SlideGap));
        else if (m_slideKind == EditorArea)
            m_currentMixer->setGeometry(Geometry::mixerRect(step.x - Geometry::SlideGap));
    }
    QWidget* moving = m_slideKind == EditorArea ? static_cast<QWidget*>(m_pageFrame) : m_panels.openLibrary.data();
    if (moving != nullptr)
        moving->move(step.x, moving->y());
    if (step.finished)
        finishSlide();
}

// Draws the last step, then changes the mixers, the button and the visibility between
// incUpdatesEnabled and decUpdatesEnabled, so that the half-done layout is not painted.
void MainEditorIEditorExtensions_vst_kelta_keltb::finishSlide()
{
    repaint();
    incUpdatesEnabled();
    layoutTabPanels();
    if (m_slideKind == EditorArea)
        setSlideButton(m_editScreenShown, 0);
    if (QAbstractButton* button = m_panels.treeAndInfo != nullptr ? m_panels.treeAndInfo->slideButton() : nullptr)
        button->setEnabled(true);
    if (m_pageFrame != nullptr)
        m_pageFrame->setVisible(m_editScreenShown || !m_libraryShown);
    if (m_panels.currentEditPage != nullptr)
        m_panels.currentEditPage->setVisible(m_editScreenShown && !m_libraryShown);
    decUpdatesEnabled();
    // A library that has just slid in is the one case in which the window does not take the focus.
    if (!(m_slideKind == LibraryArea && m_slideLeft))
        setFocus(Qt::OtherFocusReason);
    // The timer must stop before the lines below: screenSlide starts nothing while it is active,
    // and a postponed close would only be noted again.
    m_slideTimer.stop();
    if (m_slideKind == LibraryArea) {
        if (m_slideLeft)
            libraryArrived();
        else
            closeOpenLibrary();
    }
    // Example: a close arrives while the library is still opening. The opening runs to its end,
    // libraryArrived is called, and then the closing slide starts from here.
    if (m_closeAfterSlide) {
        m_closeAfterSlide = false;
        if (m_panels.openLibrary != nullptr)
            screenSlide(false, LibraryArea);
    }
}

// --- Selection -------------------------------------------------------------------

bool MainEditorIEditorExtensions_vst_kelta_keltb::otherEditorInFront() const
{
    QWidget* main = shellMainWidget(m_services);
    if (main == nullptr)
        return false;
    // Looks at the direct children of the shell's main widget and goes by visibility, not by
    // stacking order. One visible widget other than this window that is also an editor is enough.
    for (QObject* child : main->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != this && widget->isVisible() &&
            dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(widget) != nullptr)
            return true;
    }
    return false;
}

// In area 1 both sizes of the mixer and the tree get the part, so the hidden mixer is right when a
// slide brings it up. In voice mode the mixers take the voice part and the number is not used for
// them. Keyboard, facts and editor state follow in any area.
void MainEditorIEditorExtensions_vst_kelta_keltb::followPart(int part)
{
    if (m_selection.area() == 1) {
        const std::array<MixerKind, 2> pair = m_facts.voiceMode() ? std::array{MixerKind::VoiceS, MixerKind::VoiceL}
                                                          : std::array{MixerKind::PartS, MixerKind::PartL};
        for (MixerKind kind : pair) {
            if (m_facts.voiceMode())
                mixerSlot(kind).setVoicePart();
            else
                mixerSlot(kind).setPart(part);
        }
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->setPart(part);
    }
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->setPart(part);
    m_facts.followPart(part);
    setEditorState(EditorState::SelectPart.param, part);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::elementOnOff(int n)
{
    // Elements count from 1 to 8, so 0 and 9 do nothing. The switch is also ignored in compare
    // mode, for a drum voice, outside area 1 and without a memapi.
    if (n < 1 || n > 8 || isCompareOn() || m_facts.drumVoice() || m_selection.area() != 1 ||
        m_memapi == nullptr)
        return;
    // Voice mode uses channel 0, otherwise the channel is the selected part. The value is read and
    // turned over: 0 becomes 1, and any other value becomes 0.
    const short channel = short(m_facts.voiceMode() ? 0 : m_selection.part());
    const ParamAddress address = elementAssign(n);
    const int value = m_memapi->MAPI_getIndParam(address.element, address.param, channel, false);
    m_memapi->MAPI_setIndParam(address.element, address.param, channel, value == 0 ? 1 : 0,
                               m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
}

// Goes through madeMixer, so a mixer not yet made is passed over rather than created.
void MainEditorIEditorExtensions_vst_kelta_keltb::refresh()
{
    for (MixerKind kind : {MixerKind::PartS, MixerKind::PartL, MixerKind::VoiceS, MixerKind::VoiceL})
        if (MixerPanel* panel = madeMixer(kind))
            panel->refresh();
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->refresh();
}

// --- The area under a position ------------------------------------------------

int MainEditorIEditorExtensions_vst_kelta_keltb::getArea(const QPoint& globalPos) const
{
    const QPoint at = mapFromGlobal(globalPos);
    // The order of the tests decides where panels overlap: the library comes before the mixers,
    // and these before the keyboard and the frame.
    if (m_libraryShown && m_panels.openLibrary != nullptr && m_panels.openLibrary->geometry().contains(at))
        return LibraryArea;
    for (MixerKind kind : {MixerKind::PartS, MixerKind::PartL, MixerKind::VoiceS, MixerKind::VoiceL,
                           MixerKind::ADFenlinkS, MixerKind::ADFenlinkL}) {
        const MixerPanel* panel = madeMixer(kind);
        if (panel != nullptr && panel->isVisibleTo(this) && panel->geometry().contains(at))
            return MixerArea;
    }
    if (m_panels.keyboard != nullptr && m_panels.keyboard->geometry().contains(at))
        return KeyboardArea;
    if (!m_pageFrame->geometry().contains(at))
        return NoArea;
    // The tree and the page have positions relative to the frame, so the point is converted first.
    // Example: with the frame at (300, 40), the window point (350, 100) becomes (50, 60). Where
    // tree and page overlap, the tree wins.
    const QPoint inFrame = at - m_pageFrame->pos();
    if (m_panels.treeAndInfo != nullptr && m_panels.treeAndInfo->geometry().contains(inFrame))
        return TreeArea;
    if (m_panels.currentEditPage != nullptr && m_panels.currentEditPage->geometry().contains(inFrame))
        return EditorArea;
    return NoArea;
}
