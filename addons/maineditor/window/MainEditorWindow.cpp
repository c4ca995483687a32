/*
 * Builds the main window in four steps, binds it to the memory API and keeps it in line with the
 * instrument, the shell and the saved state. The steps run either inside the constructor or one
 * per turn of the event loop; an API or a state that arrives before the last step is held, and
 * finishBuild applies it, the API first. Mixer panels other than the first are made when mixer()
 * is first asked for them, and makeMixer brings such a latecomer up to what bind and the hue gave
 * the others. Changes of the instrument come in through InstrumentFacts and are handed out by
 * instrumentChanged.
 */
#include "addons/maineditor/window/MainEditorWindow.h"

#include "addons/common/J7R_Color.h"
#include "addons/maineditor/clipboard/MemAPILateSync.h"
#include "addons/maineditor/areas/ScreenGeometry.h"
#include "addons/maineditor/constants/MainEditorNames.h"
#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/state/MainWindowState.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/MainWindowClipboard.h"
#include "addons/maineditor/window/MainWindowCompare.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/ShellWidgets.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/midi/CTimerThread.h"

#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/MenuStyle.h"
#include "framework/utilities/NativeView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimerEvent>

#include <iterator>
#include <utility>

using namespace MainEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// How long the timer thread runs after a show before its timeOut calls off the hold on the
// synchronisation dialog that hideEvent sets.
constexpr int OpenSyncPeriodMs = 15000;
const QColor PageFrameColor(51, 51, 51);

// The window's shortcuts in the order they are installed.
struct ShortcutRow {
    const char* key;
    const char* slot;
};
// SLOT makes plain strings, matched when connecting: a renamed slot still compiles but its
// shortcut then does nothing.
const ShortcutRow shortcutRows[] = {
    {"Ctrl+Up", SLOT(partUp())},
    {"Ctrl+Down", SLOT(partDown())},
    {"Ctrl+Left", SLOT(editMode())},
    {"Ctrl+Right", SLOT(mixerMode())},
    {"Ctrl+1", SLOT(element1OnOff())},
    {"Ctrl+2", SLOT(element2OnOff())},
    {"Ctrl+3", SLOT(element3OnOff())},
    {"Ctrl+4", SLOT(element4OnOff())},
    {"Ctrl+5", SLOT(element5OnOff())},
    {"Ctrl+6", SLOT(element6OnOff())},
    {"Ctrl+7", SLOT(element7OnOff())},
    {"Ctrl+8", SLOT(element8OnOff())},
    {"Ctrl+L", SLOT(voiceLibrary())},
    {"Escape", SLOT(cancel())},
};

// Memory-API signals and the window's slots they reach, in connection order.
struct SignalRow {
    const char* signal;
    const char* slot;
};
// A slot may take fewer arguments than its signal, so voiceChanged(int) can reach
// abortVoiceCompare().
const SignalRow signalRows[] = {
    {SIGNAL(disableMenuBar()), SLOT(updateMenuEnable())},
    {SIGNAL(enableMenuBar()), SLOT(updateMenuEnable())},
    {SIGNAL(cancelCompare()), SLOT(cancelCompare())},
    {SIGNAL(cancelLibrary()), SLOT(cancelLibrary())},
    {SIGNAL(voiceChanged(int)), SLOT(abortVoiceCompare())},
    {SIGNAL(bulkEnd(bool)), SLOT(refresh())},
    {SIGNAL(modeChanging(bool)), SLOT(modeChanging(bool))},
};

// The button of a mixer panel and the window slot its click reaches.
struct PanelButtonRow {
    MixerKind panel;
    const char* button;
    const char* slot;
};
// The buttons are found by object name, so renaming one in a panel cuts its row off without a
// compile error.
const PanelButtonRow panelButtonRows[] = {
    {MixerKind::PartS, "buttonMuteAll", SLOT(muteAll())},
    {MixerKind::PartS, "selectADFenlink", SLOT(selectADFenlinkTab())},
    {MixerKind::PartL, "buttonMuteAll", SLOT(muteAll())},
    {MixerKind::PartL, "selectADFenlink", SLOT(selectADFenlinkTab())},
    {MixerKind::VoiceS, "selectADFenlink", SLOT(selectADFenlinkTab())},
    {MixerKind::VoiceL, "selectADFenlink", SLOT(selectADFenlinkTab())},
    {MixerKind::ADFenlinkS, "selectPart", SLOT(selectPartTab())},
    {MixerKind::ADFenlinkL, "selectPart", SLOT(selectPartTab())},
};

// The first widget within area (area itself or below it) that takes focus,
// in the focus chain's order from area round: the widgets of an area placed
// by placeInFocusChainBefore lie together, but no longer after area itself.
// Null when none does.
QWidget* firstFocusWidgetIn(QWidget* area)
{
    QWidget* widget = area;
    do {
        // The chain is a ring through the whole window, so widgets outside area are passed over,
        // and the loop ends when it is back at area.
        if (widget->focusPolicy() != Qt::NoFocus && (widget == area || area->isAncestorOf(widget)))
            return widget;
        widget = widget->nextInFocusChain();
    } while (widget != area);
    return nullptr;
}

// Moves the widgets of panel that take focus (made after it, so after it in
// the focus chain) to just before next's in the focus chain, keeping their
// order: Tab then goes through them where it would had panel been made
// before next. Widgets without focus keep their place, which nothing reads.
void placeInFocusChainBefore(QWidget* panel, QWidget* next)
{
    // Collected before anything moves, because setTabOrder rewrites the chain this loop walks.
    QList<QWidget*> chain;
    QWidget* widget = panel;
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != panel && panel->isAncestorOf(widget));
    // next may itself take no focus, as a plain frame does; the widgets then go before the first
    // one inside it that does.
    QWidget* const anchor = firstFocusWidgetIn(next);
    QWidget* const first = anchor != nullptr ? anchor : next;
    QWidget* previous = first->previousInFocusChain();
    // Walks back to a widget that takes focus, since setTabOrder needs one on either side.
    while (previous != first && previous->focusPolicy() == Qt::NoFocus)
        previous = previous->previousInFocusChain();
    // Back at the start: no other widget takes focus, so there is nothing to place the panel's
    // widgets after.
    if (previous == first)
        return;
    // Each widget goes behind the one just placed. With P before the anchor N and the panel's A
    // and B, the chain becomes P, A, then P, A, B, with N following.
    for (QWidget* moved : chain) {
        QWidget::setTabOrder(previous, moved);
        previous = moved;
    }
}

// The order in which EX_postInitialize binds the mixers.
constexpr MixerKind mixerInitialisationOrder[] = {MixerKind::PartS,      MixerKind::PartL, MixerKind::ADFenlinkS,
                                                  MixerKind::ADFenlinkL, MixerKind::VoiceS, MixerKind::VoiceL};

} // namespace

MainEditorIEditorExtensions_vst_kelta_keltb::MainEditorIEditorExtensions_vst_kelta_keltb(
    bool locked, GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn,
    IClientServices* services, QWidget* parent, PanelFactory* panels, Build build)
    : QFrame(parent), m_addOn(addOn), m_services(services), m_locked(locked),
      m_openSyncTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(OpenSyncPeriodMs)),
      m_panelFactory(panels), m_selection(*this, m_panels, m_facts),
      m_clipboard(std::make_unique<MainWindowClipboard>(*this, m_panels, m_facts, m_lateSync)),
      m_compare(std::make_unique<MainWindowCompare>(*this, services, m_panels, m_facts, m_lateSync))
{
    setGeometry(QRect(QPoint(0, 0), ScreenGeometry::Window));
    // Appends to the title the window has at this moment; updateWindowTitle later sets the title
    // of the wrapping host window, not this one.
    if (m_locked)
        setWindowTitle(QStringLiteral("%1 [Locked]").arg(windowTitle()));
    m_panels.modeSync = new ModeSync(this, [this] { return compareKind(); });
    m_panels.modeSync->move(ScreenGeometry::ModeSyncAt);
    m_parts = std::make_unique<MainWindowParts>(*this, m_services, m_panels, m_facts, m_keyMask);
    m_contextMenuFilter = new CMixerOtherEventFilter(this, this);
    installEventFilter(m_contextMenuFilter);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateMenuEnable(); });
    connect(&m_facts, &InstrumentFacts::changed, this, &MainEditorIEditorExtensions_vst_kelta_keltb::instrumentChanged);
    connect(&m_selection, &PartSelection::instrumentSelectedPart, this, &MainEditorIEditorExtensions_vst_kelta_keltb::followPart);
    // Built in turns, the window returns to its caller unfinished, and each step is queued by the
    // one before. Until m_built is set, panels, page frame and overlay may still be null.
    if (build == Build::InTurns) {
        QMetaObject::invokeMethod(this, &MainEditorIEditorExtensions_vst_kelta_keltb::buildNextPart,
                                  Qt::QueuedConnection);
        return;
    }
    while (!m_built)
        buildNextPart();
}

MainEditorIEditorExtensions_vst_kelta_keltb::~MainEditorIEditorExtensions_vst_kelta_keltb()
{
    // A page shown in the frame belongs to the tree that made it; the trees'
    // pages leave the information area while it is still there.
    if (m_panels.currentEditPage != nullptr)
        m_panels.currentEditPage->setParent(nullptr);
    // The pointer is cleared before the delete, so code that runs while the tree goes down finds
    // null and not a half-destroyed panel.
    delete std::exchange(m_panels.treeAndInfo, nullptr).data();
    m_parts.reset();
    m_slideTimer.stop();
    m_menuTimer.stop();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::buildNextPart()
{
    using Window = MainEditorIEditorExtensions_vst_kelta_keltb;
    // In the order the widgets stack and take the focus.
    static constexpr void (Window::*parts[])() = {&Window::createShownMixer, &Window::createPageFrame,
                                                  &Window::createKeyboard, &Window::finishBuild};
    // Keeps the index inside the table of four. When the constructor runs the steps in its own
    // loop, the first three still queue a call each, and those three arrive here after the build
    // is done.
    if (m_built)
        return;
    (this->*parts[m_partsBuilt++])();
    // finishBuild, the last step, sets m_built, which ends the chain.
    if (!m_built)
        QMetaObject::invokeMethod(this, &Window::buildNextPart, Qt::QueuedConnection);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::createShownMixer()
{
    // Only the large part mixer is made with the window; the other kinds wait until mixer() asks
    // for them.
    if (m_panelFactory != nullptr) {
        if (MixerPanel* shown = makeMixer(MixerKind::PartL))
            shown->show();
    }
    // Null when there is no factory or it made no panel.
    m_currentMixer = madeMixer(MixerKind::PartL);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::createPageFrame()
{
    PanelFactory* const panels = m_panelFactory;
    // Made after the first mixer, and so stacked above it; makeMixer keeps later mixers below the
    // frame too.
    m_pageFrame = new QFrame(this);
    m_pageFrame->setObjectName(QStringLiteral("pageFrame"));
    m_pageFrame->setGeometry(ScreenGeometry::PageFrame);
    QPalette palette = m_pageFrame->palette();
    palette.setColor(QPalette::Window, PageFrameColor);
    m_pageFrame->setPalette(palette);
    m_pageFrame->setAutoFillBackground(true);
    if (panels != nullptr) {
        m_panels.treeAndInfo = panels->createTreeAndInfo(m_pageFrame, this);
        // The tree's parent is the page frame, so this is the frame's corner and not the window's.
        if (m_panels.treeAndInfo != nullptr)
            m_panels.treeAndInfo->move(0, 0);
    }
}

void MainEditorIEditorExtensions_vst_kelta_keltb::createKeyboard()
{
    if (m_panelFactory != nullptr) {
        m_panels.keyboard = m_panelFactory->createKeyboard(this, this);
        if (m_panels.keyboard != nullptr)
            m_panels.keyboard->move(ScreenGeometry::KeyboardAt);
    }
    // The last child made by the build steps, so it lies above the mixer, the page frame and the
    // keyboard; hidden until it is needed.
    m_panels.overlay = new QLabel(this);
    m_panels.overlay->setObjectName(QStringLiteral("overlay"));
    m_panels.overlay->hide();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::finishBuild()
{
    m_parts->attachPanels();
    // Covers the widgets made so far. A mixer made later has its fonts adjusted by makeMixer,
    // which goes by m_built.
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // Must come before the held state is loaded: ppd_load would otherwise put it on hold again.
    m_built = true;
    // Bound before the state is loaded, because loading compares with the part and the mode that
    // binding reads from the instrument.
    if (m_heldMemapi != nullptr)
        bind(std::exchange(m_heldMemapi, nullptr));
    if (m_heldState) {
        // Taken out of m_heldState first, so that ppd_save from here on describes the window and
        // no longer returns the held state.
        const QVariant state = *std::exchange(m_heldState, std::nullopt);
        ppd_load(&state);
    }
}

MixerPanel* MainEditorIEditorExtensions_vst_kelta_keltb::makeMixer(MixerKind kind)
{
    // Noted before the factory is called: a kind it cannot make is not asked for again, and a call
    // of mixer() for the same kind from within the factory does not make a second panel.
    m_mixerAsked[std::size_t(kind)] = true;
    MixerPanel* panel = m_panelFactory->createMixer(kind, this, this);
    if (panel == nullptr)
        return nullptr;
    panel->move(ScreenGeometry::MixerAt);
    panel->hide();
    // Below the later kinds and the page frame and before them in the focus
    // chain, as if made in kind order before them.
    QWidget* const pageFrame = m_pageFrame;
    QWidget* above = pageFrame;
    // Stops at the nearest later kind that exists. If kind 1 is made while 3 and 4 exist, it goes
    // under 3; with no later kind it goes under the page frame.
    for (int later = int(kind) + 1; later < MixerKindCount && above == pageFrame; ++later)
        if (MixerPanel* made = madeMixer(MixerKind(later)))
            above = made;
    // Null for the mixer made in the first build step, when there is no page frame yet; it then
    // stays where it was created.
    if (above != nullptr) {
        panel->stackUnder(above);
        placeInFocusChainBefore(panel, above);
    }
    MixerSlot& slot = mixerSlot(kind);
    // Attached before its buttons are connected, because connectPanelButtons finds the panel
    // through the slot.
    slot.attach(panel);
    connectPanelButtons(kind);
    if (m_built)
        NS_Utilities_vst_kelta_keltb::adjustFont(panel);
    // Before binding this is skipped, and bind initialises the panels that exist by then.
    if (m_memapi != nullptr)
        panel->initialize(m_memapi);
    // followHue recoloured just the widgets that existed when the hue was told, so a later panel
    // is converted on its own.
    if (m_facts.hueBound())
        J7R_Color::conversion(panel, colorHue());
    // Comes last, when the panel is initialised and coloured.
    slot.bringUp();
    return panel;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::connectPanelButtons(MixerKind kind)
{
    MixerPanel* panel = madeMixer(kind);
    for (const PanelButtonRow& row : panelButtonRows) {
        auto* button =
            row.panel == kind && panel != nullptr ? panel->findChild<QAbstractButton*>(QLatin1String(row.button)) : nullptr;
        if (button != nullptr)
            connect(button, SIGNAL(clicked()), this, row.slot);
    }
}

MixerPanel* MainEditorIEditorExtensions_vst_kelta_keltb::mixer(MixerKind kind)
{
    // The flag and not the pointer decides, so a kind that was asked for once and came back null
    // stays null.
    if (m_panelFactory != nullptr && !m_mixerAsked[std::size_t(kind)])
        return makeMixer(kind);
    return madeMixer(kind);
}

MixerPanel* MainEditorIEditorExtensions_vst_kelta_keltb::madeMixer(MixerKind kind) const
{
    // Just looks and makes nothing, for callers that must not cause a panel to be built; null if
    // it was not made.
    return m_panels.mixers[std::size_t(kind)].panel();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::setSlideClock(const MonotonicClock* clock)
{
    // The pointer is kept, not the clock's contents, so the clock must live as long as the window
    // may slide.
    m_slideClock = clock;
}

// --- The shell's side --------------------------------------------------------

int MainEditorIEditorExtensions_vst_kelta_keltb::EX_postInitialize(IMemAPI* memapi)
{
    if (!m_built) {
        // Success is reported before anything is bound. A second call during the build replaces
        // the held API, and a held null means finishBuild binds nothing.
        m_heldMemapi = memapi;
        return MemAPI_Success;
    }
    return bind(memapi);
}

int MainEditorIEditorExtensions_vst_kelta_keltb::bind(IMemAPI* memapi)
{
    auto* instrument = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    // Binding the same instrument again would connect its signals and install the shortcuts a
    // second time.
    if (instrument == m_memapi)
        return MemAPI_Success;
    // Set ahead of everything else, as editorValue below reads through it and answers 0 without
    // it.
    m_memapi = instrument;
    m_selection.bind(m_memapi);
    m_lateSync = m_memapi != nullptr ? std::make_unique<MemAPILateSync>(*m_memapi) : nullptr;
    // A null API unbinds: the selection and the late synchronisation have let go of the old one by
    // now.
    if (m_memapi == nullptr)
        return MemAPI_Success;
    m_memapi->MAPI_lockMenuBarReset();

    m_selection.setPart(editorValue(CurrentSelectPart.element, CurrentSelectPart.param, 0));
    // The part comes from the instrument and is written back to the editor's own state, so that
    // both name the same one.
    setEditorState(EditorState::SelectPart.param, m_selection.part());

    m_panels.modeSync->initialize(m_memapi);
    for (MixerKind kind : mixerInitialisationOrder)
        if (MixerPanel* panel = madeMixer(kind))
            panel->initialize(m_memapi);
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->initialize(m_memapi);
    if (m_panels.keyboard != nullptr) {
        // Bound once, to the selected part, when it initialises.
        m_panels.keyboard->setPart(m_selection.part());
        m_panels.keyboard->initialize(m_memapi);
    }

    // Bound after the panels are initialised; the value it tells goes through instrumentChanged to
    // followHue, which recolours them all together.
    m_facts.bindHue(*m_memapi);

    m_initialising = false;
    selectMultiPart(m_selection.part(), false, false);
    // Set on the slots and not on panels, as these two kinds may not have been made yet.
    for (MixerKind kind : {MixerKind::ADFenlinkS, MixerKind::ADFenlinkL})
        mixerSlot(kind).setPart(m_selection.audioInputPart());

    for (const ShortcutRow& row : shortcutRows)
        installShortcut(QString::fromLatin1(row.key), row.slot);
    if (m_panels.treeAndInfo != nullptr && m_panels.treeAndInfo->slideButton() != nullptr)
        connect(m_panels.treeAndInfo->slideButton(), &QAbstractButton::toggled, this, [this](bool on) { screenSlide(on); });

    connectMemAPISignals();
    // Inside a plug-in host none of this is connected, and the title is left to the host.
    if (m_memapi->MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost) {
        m_memapi->MAPI_signalSlot(SIGNAL(setWindowTitleWithFileName(QString)), this,
                                  SLOT(updateWindowTitle(QString)), true);
        CSimpleNotifier::Create(*m_memapi, this, QStringLiteral("00kEditFlag/kVST"), 0,
                                SLOT(updateWindowTitleMark()));
        // Catches up on a name told before the connection above existed. An empty name that was
        // told still counts, as it stands for a new document; a name never told does not.
        if (m_documentNames != nullptr && m_documentNames->name())
            updateWindowTitle(*m_documentNames->name());
    }

    // The flag starts as mixing mode, so this calls followMode at once if the instrument is in
    // voice mode and does nothing otherwise.
    m_facts.bindMode(*m_memapi);
    {
        // The panels follow the selected part already: the notifiers' first
        // values make them follow it again only when it changed meanwhile.
        const auto followed = m_selection.holdFollowedPart();
        createNotifiers();
    }
    m_parts->bind(*m_memapi);
    return MemAPI_Success;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::connectMemAPISignals()
{
    for (const SignalRow& row : signalRows)
        m_memapi->MAPI_signalSlot(row.signal, this, row.slot, true);
    m_memapi->MAPI_connectPerformedUndoRedo(this, SLOT(performUndoRedo(bool, QList<IMemAPI::TSingleBaseAddress>)));
    m_memapi->MAPI_connectUpdateUndoRedoStatus(this, SLOT(updateMenuEnable()));
}

void MainEditorIEditorExtensions_vst_kelta_keltb::createNotifiers()
{
    CSimpleNotifier::Create(*m_memapi, this, QStringLiteral("00kEditFlag/kAll"), 0, SLOT(updateMenuEnable()));
    // The voice edit flag exists once per channel, so channels 0 to 15 each get a notifier, and an
    // edit on any of them updates the menu.
    for (int channel = 0; channel < 16; ++channel)
        CSimpleNotifier::Create(*m_memapi, this, QStringLiteral("FEkEditFlag/kVoice"), channel,
                                SLOT(updateMenuEnable()));
    m_facts.bindOnline(*m_memapi);
    CSimpleNotifier::Create(*m_memapi, this, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), 0,
                            SLOT(updateSelectPart()));
    m_facts.bindVoiceType(*m_memapi, m_selection.part());
}

int MainEditorIEditorExtensions_vst_kelta_keltb::ppd_save(QVariant* state)
{
    if (state == nullptr)
        return MemAPI_Failure;
    // A save during the build returns the state waiting to be loaded; the unfinished window would
    // give its defaults instead and lose it.
    if (m_heldState) {
        *state = *m_heldState;
        return MemAPI_Success;
    }
    MainWindowState saved;
    saved.editScreenShown = m_editScreenShown;
    saved.activeTab = m_selection.activeTab();
    saved.partTabArea = m_selection.partTabArea();
    saved.audioInputTabArea = m_selection.audioInputTabArea();
    saved.currentPart = m_selection.part();
    saved.currentAudioInputPart = m_selection.audioInputPart();
    saved.libraryStates = m_libraryStates;
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->saveState(saved.treeState);
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->saveState(saved.keyboardState);
    *state = MainWindowStateRecord::write(saved);
    return MemAPI_Success;
}

int MainEditorIEditorExtensions_vst_kelta_keltb::ppd_load(const QVariant* state)
{
    // Having nothing to restore is no failure: a missing state, one of another type or an
    // unreadable record leaves the window as it is and reports success.
    if (state == nullptr || state->typeId() != QMetaType::QByteArray)
        return MemAPI_Success;
    if (!m_built) {
        m_heldState = *state;
        return MemAPI_Success;
    }
    const std::optional<MainWindowStateRead> record = MainWindowStateRecord::read(state->toByteArray());
    if (!record)
        return MemAPI_Success;
    // A field out of its range counts as the window's own value: it changes nothing.
    const int partTabArea = record->partTabArea.value_or(m_selection.partTabArea());
    const int part = record->currentPart.value_or(m_selection.part());
    const int audioInputTabArea = record->audioInputTabArea.value_or(m_selection.audioInputTabArea());
    const int audioInputPart = record->currentAudioInputPart.value_or(m_selection.audioInputPart());
    // All five values are settled before the first selection below. A missing tab therefore means
    // the tab active now, not the one those selections switch to on the way.
    const int activeTab = record->activeTab.value_or(m_selection.activeTab());

    // Selecting is skipped when nothing differs.
    if (partTabArea != m_selection.partTabArea() || part != m_selection.part()) {
        selectPartTab(false);
        if (partTabArea == 0) {
            selectMultiCommon(false);
        } else if (m_facts.voiceMode()) {
            selectVoicePart(false);
            m_selection.setPart(part);
        } else {
            selectMultiPart(m_selection.part(), false, false);
        }
    }
    if (audioInputTabArea != m_selection.audioInputTabArea() || audioInputPart != m_selection.audioInputPart()) {
        // The audio input selections are made with their own tab in front, just as the part
        // selections above are with theirs.
        selectADFenlinkTab(false);
        if (audioInputTabArea == 2)
            selectADFenlink(audioInputPart, false);
        else
            selectMultiCommon(false);
    }
    // Compared last because the two blocks above switch tabs themselves: a record that changes the
    // audio input part but has the part tab active must be turned back here. Tab 2 is the audio
    // input one.
    if (activeTab != m_selection.activeTab()) {
        if (activeTab == 2)
            selectADFenlinkTab(false);
        else
            selectPartTab(false);
    }
    if (record->editScreenShown != m_editScreenShown)
        screenShift(record->editScreenShown, EditorArea);
    m_libraryStates = record->libraryStates;
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->loadState(record->treeState);
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->loadState(record->keyboardState);
    // After all selections, since one of them may have claimed the copy area; a restored window
    // starts with none.
    m_selection.setCopyArea(NoArea);
    return MemAPI_Success;
}

int MainEditorIEditorExtensions_vst_kelta_keltb::EX_execute()
{
    return MemAPI_NotImplemented;
}

int MainEditorIEditorExtensions_vst_kelta_keltb::EX_module(
    GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** addOn)
{
    if (addOn == nullptr)
        return MemAPI_Failure;
    *addOn = m_addOn;
    // The pointer is written even when it is null, and the result then says so.
    return m_addOn != nullptr ? MemAPI_Success : MemAPI_Failure;
}

// --- Window services ----------------------------------------------------------

void MainEditorIEditorExtensions_vst_kelta_keltb::installShortcut(const QString& key, const char* slot)
{
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    connect(action, SIGNAL(triggered()), this, slot);
    // A shortcut works only once its action is added to a widget; being the action's parent is not
    // enough.
    addAction(action);
}

quintptr MainEditorIEditorExtensions_vst_kelta_keltb::getForeignWindowWrapperID() const
{
    QWidget* widget = shellMainWidget(m_services);
    auto* wrapper = widget != nullptr
                        ? qobject_cast<QtOptServer_vst_kelta_keltb::CForeignWindowWrapper*>(widget->parentWidget())
                        : nullptr;
    // 0 when the shell has no main widget or that widget does not sit in a foreign window wrapper.
    return wrapper != nullptr ? quintptr(wrapper->hostView()) : 0;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::incUpdatesEnabled()
{
    // Calls nest, and only the outermost one switches painting off.
    if (m_updateDepth++ == 0)
        setUpdatesEnabled(false);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::decUpdatesEnabled()
{
    // After two inc calls the first dec lowers the depth from 2 to 1 and painting stays off; the
    // second sets it to 0 and switches painting on. A surplus dec leaves the depth at 0 and not
    // below.
    if (m_updateDepth >= 2) {
        --m_updateDepth;
        return;
    }
    m_updateDepth = 0;
    setUpdatesEnabled(true);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::holdUpdates(bool hold)
{
    if (hold)
        incUpdatesEnabled();
    else
        decUpdatesEnabled();
}

int MainEditorIEditorExtensions_vst_kelta_keltb::editorValue(short element, short param, short channel) const
{
    // Reads 0 while no instrument is bound.
    return m_memapi != nullptr ? m_memapi->MAPI_getIndParam(element, param, channel, false) : 0;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::instrumentChanged(InstrumentFacts::Fact fact)
{
    switch (fact) {
    case InstrumentFacts::Fact::Mode:
        followMode();
        return;
    case InstrumentFacts::Fact::VoiceType:
        // A bank change can tell the voice type up to three times in a row, once for each
        // notifier. The menu is therefore updated from the timer and not on each of them.
        restartMenuTimer();
        return;
    case InstrumentFacts::Fact::Online:
        followOnline();
        return;
    case InstrumentFacts::Fact::Hue:
        followHue();
        return;
    }
}

void MainEditorIEditorExtensions_vst_kelta_keltb::followHue()
{
    const int hue = m_facts.colorHue();
    // Painting is held while the widgets change colour, so that they appear in the new hue
    // together.
    incUpdatesEnabled();
    J7R_Color::conversion(this, hue);
    decUpdatesEnabled();
    QMainWindow* window = shellMainWindow(m_services);
    // The menu bar belongs to the shell's window, out of reach of the conversion above, so its
    // style is given the hue directly. Another style or no menu bar is left alone.
    auto* style = window != nullptr && window->menuBar() != nullptr
                      ? qobject_cast<NS_Utilities_vst_kelta_keltb::CMenuStyle*>(window->menuBar()->style())
                      : nullptr;
    if (style != nullptr)
        style->colorConversionHue = hue;
}

void MainEditorIEditorExtensions_vst_kelta_keltb::updateWindowTitle(const QString& filePath)
{
    // The same path told again keeps its claim and so its number; without a claim it is tried
    // anew.
    if (filePath != m_documentPath || m_documentClaim == nullptr) {
        // The old claim goes before the new one is made, so the window does not hold two at once.
        m_documentClaim.reset();
        if (!filePath.isEmpty())
            m_documentClaim = std::make_unique<NS_Utilities_vst_kelta_keltb::DocumentClaim>(filePath);
    }
    m_documentPath = filePath;
    // Called after the path is stored, because the title is put together from m_documentPath.
    updateWindowTitleMark();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::updateWindowTitleMark()
{
    if (m_memapi == nullptr || m_memapi->MAPI_getVSTHostType() != VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
        return;
    namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
    const bool edited = m_memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kVST, 0, false) != 0;
    // A new document has an empty path and no claim, and is titled with number 1.
    NS_Utilities_vst_kelta_keltb::setWindowTitle(long(getForeignWindowWrapperID()),
                                                 standaloneWindowTitle(m_documentPath, edited,
                                                                       m_documentClaim != nullptr
                                                                           ? m_documentClaim->number()
                                                                           : 1));
}

// --- Events ---------------------------------------------------------------------

void MainEditorIEditorExtensions_vst_kelta_keltb::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_slideTimer.timerId()) {
        slideStep();
        return;
    }
    if (event->timerId() == m_menuTimer.timerId()) {
        // Stopped on its first tick, so each restart leads to a single menu update.
        m_menuTimer.stop();
        updateMenuEnable(true);
        return;
    }
    QFrame::timerEvent(event);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::showEvent(QShowEvent* event)
{
    restartMenuTimer();
    m_compare->makeEntriesCheckable();
    if (m_memapi != nullptr) {
        m_memapi->MAPI_sendCompareAuditionRequest();
        QObject* owner = m_memapi->MAPI_qself();
        // The thread is started if it is not running yet; later shows just start its countdown
        // again. The unique connection keeps the slot from being called twice per timeout if the
        // thread has to be started anew.
        if (owner != nullptr && !m_openSyncTimer->isRunning()) {
            connect(m_openSyncTimer.get(), SIGNAL(timeOut()), owner, SLOT(callOffPreventOpenSyncDialog()),
                    Qt::UniqueConnection);
            m_openSyncTimer->start(QThread::InheritPriority);
        }
        m_openSyncTimer->startTimer();
    }
    lower();
    QFrame::showEvent(event);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::hideEvent(QHideEvent* event)
{
    // Compare, temporary modes and the library area end with the hiding, so the next show does not
    // come up in the middle of one.
    cancelCompare();
    endTemporaryModes(*this);
    screenShift(false, LibraryArea);
    if (m_memapi != nullptr) {
        // While a bulk transfer is running the flag is left alone.
        if (!m_memapi->isBulkTransmitting())
            m_memapi->MAPI_resetSyncReadyFlagByBulkEnd();
        // Holds the dialog back from now on; the timer started by the next showEvent lifts this
        // again.
        m_memapi->MAPI_preventOpenSyncDialog(true);
    }
    QFrame::hideEvent(event);
}

QString MainEditorIEditorExtensions_vst_kelta_keltb::infoHideMessage() const
{
    // m_parts does not exist early in the constructor and is gone late in the destructor; the
    // three functions here then do nothing, and this one answers an empty text.
    return m_parts != nullptr ? m_parts->infoArea().infoHideMessage() : QString();
}

void MainEditorIEditorExtensions_vst_kelta_keltb::setInfoHideMessage(const QString& message)
{
    if (m_parts != nullptr)
        m_parts->infoArea().setInfoHideMessage(message);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::explain(const QString& text)
{
    if (m_parts != nullptr)
        m_parts->infoArea().explain(text);
}
