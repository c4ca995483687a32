/*
 * Gives the blocking screens, the information area and the note monitor one host: each holds a
 * reference to this object and asks it for widgets, the memory API, the mode or the current part.
 * The answers come from the window, the panel set and the instrument facts at the moment of the
 * call, so panel pointers are tested for null each time. The note LED pointers are the exception:
 * attachPanels stores them once and noteLeds hands them out. Signals from the memory API reach the
 * parts through the connections made in bind.
 */
#include "addons/maineditor/window/MainWindowParts.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/notemonitor/KeyboardNotes.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/ShellWidgets.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/qobject/J7RQObject.h"
#include "framework/memapi/CSimpleNotifier.h"

#include "widgets/buttons/COnOffButton.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The words as lines of the information area, each indented and no wider
// than `width` (0: one line); a word wider than the line stands alone.
QString indentedLines(const QString& words, const QFontMetrics& metrics, int width)
{
    const QString indent = QStringLiteral("  ");
    QString lines;
    QString line;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The candidate line includes the indent, so the two spaces count towards the width when
        // it is measured below.
        const QString longer = line.isEmpty() ? indent + word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets an overlong first word start its line at once; without
        // it a blank line would be put out before that word.
        if (width > 0 && !line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines += QLatin1Char('\n') + line;
            line = indent + word;
        } else {
            line = longer;
        }
    }
    // Each finished line is put behind a newline, so the result can be appended straight to a
    // heading. Text without words gives an empty string and adds no blank line.
    return line.isEmpty() ? lines : lines + QLatin1Char('\n') + line;
}

} // namespace

void endTemporaryModes(MainEditorIEditorExtensions_vst_kelta_keltb& window)
{
    window.parts().screens().endAll();
}

void endSelfCompareAndAudition(MainEditorIEditorExtensions_vst_kelta_keltb& window)
{
    window.parts().screens().selfLock(false);
}

void hideInfoInside(MainEditorIEditorExtensions_vst_kelta_keltb& window, QWidget* page)
{
    window.parts().infoArea().hideInfoInside(page);
}

// The three parts receive a reference to this object while it is still being built. They are
// declared last in the class, so the window, services, panels, facts and LED array are already
// initialised if a part calls back from its constructor. Keep that order of members.
MainWindowParts::MainWindowParts(MainEditorIEditorExtensions_vst_kelta_keltb& window,
                                 MemAPI_vst_kelta_keltb::IClientServices* services, WindowPanels& panels,
                                 const InstrumentFacts& facts, KeyInputMask& keyMask)
    : m_window(window), m_services(services), m_panels(panels), m_facts(facts),
      m_screens(*this, keyMask, keyMask.screenLabels().sync, keyMask.screenLabels().initialError),
      m_infoArea(*this), m_noteMonitor(*this)
{
}

MainWindowParts::~MainWindowParts() = default;

void MainWindowParts::attachPanels()
{
    // This order is the index that noteLeds relies on: 0 and 1 are the large and small mixing
    // strips, 2 and 3 the large and small voice strips. Change both places together.
    const MixerKind ledPanels[] = {MixerKind::PartL, MixerKind::PartS, MixerKind::VoiceL, MixerKind::VoiceS};
    for (std::size_t i = 0; i < m_leds.size(); ++i)
        m_leds[i] = &m_panels.mixer(ledPanels[i]);
    setEditModeHelp(false);
    // The information area is the context of the connection. It is a member, so its destruction
    // disconnects the lambda, which therefore cannot run with a dangling this.
    if (ModeSync* bar = m_panels.modeSync)
        QObject::connect(bar, &ModeSync::serviceAdviceChanged, &m_infoArea, [this] { setOnlineHelp(); });
}

void MainWindowParts::setOnlineHelp()
{
    ModeSync* bar = m_panels.modeSync;
    if (bar == nullptr)
        return;
    // The help text is filed under the online button, so withdrawing it needs the same button as
    // the key.
    if (bar->serviceAdvice().isEmpty()) {
        m_infoArea.removeInfoMessageList(bar->onlineButton());
        return;
    }
    // This is the label that setInfoText writes to, so its font and inner width are the ones that
    // decide where the advice has to break.
    const QLabel* label =
        m_panels.treeAndInfo != nullptr ? m_panels.treeAndInfo->findChild<QLabel*>(QStringLiteral("info")) : nullptr;
    const QFontMetrics metrics(label != nullptr ? label->font() : bar->font());
    // Without the label the width is 0, which turns wrapping off and leaves each sentence on one
    // line.
    const int width = label != nullptr ? label->contentsRect().width() : 0;
    QString help = QStringLiteral("Online Switch");
    // Sentences are wrapped one by one, so each begins on a new line. Advice of "A b" and "C",
    // split by a newline, becomes "Online Switch", "  A b", "  C" when the width allows it.
    for (const QString& sentence : bar->serviceAdvice().split(QLatin1Char('\n')))
        help += indentedLines(sentence, metrics, width);
    m_infoArea.appendInfoMessageList(bar->onlineButton(), help);
}

void MainWindowParts::setEditModeHelp(bool editScreenShown)
{
    TreeAndInfoPanel* tree = m_panels.treeAndInfo;
    auto* editMode = tree != nullptr ? dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(tree->slideButton()) : nullptr;
    if (editMode == nullptr)
        return;
    // The screen shown picks both the mode name and the key. For the edit screen the lines are
    // "Edit Mode Switch", "  Part Edit Mode" and the modifier text followed by "+Right"; for the
    // mixer screen the last two name Mix Edit Mode and end in "+Left".
    m_infoArea.appendInfoMessageList(editMode, QStringLiteral("Edit Mode Switch\n  ") +
                                                   (editScreenShown ? QStringLiteral("Part Edit Mode\n  ")
                                                                    : QStringLiteral("Mix Edit Mode\n  ")) +
                                                   ctrlCommandkey +
                                                   (editScreenShown ? QStringLiteral("+Right") : QStringLiteral("+Left")));
}

void MainWindowParts::bind(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    m_screens.bind(memapi, memapi.MAPI_getVSTHostType() == VstIVstConnect_vst_kelta_keltb::kHostWithIntegration);
    // SIGNAL and SLOT turn these signatures into text, so the compiler does not notice a misspelt
    // one. A renamed slot or a changed parameter type has to be carried over here by hand.
    memapi.MAPI_signalSlot(SIGNAL(showInformation(TMemProxy*)), &m_infoArea, SLOT(showInfoParam(TMemProxy*)), true);
    memapi.MAPI_signalSlot(SIGNAL(hideInformation()), &m_infoArea, SLOT(hideInfo()), true);
    memapi.MAPI_signalSlot(SIGNAL(hideInformation(TMemProxy*)), &m_infoArea, SLOT(hideInfo()), true);
    memapi.MAPI_signalSlot(SIGNAL(noteAllOff()), &m_noteMonitor, SLOT(allNoteOff()), true);
    m_noteMonitor.bind(memapi);
    // A notice for the editor's user (a host state that was not loaded):
    // one posted before the window was bound, then each one as it comes.
    if (auto* qobject = qobject_cast<J7RQObject_vst_kelta_keltb*>(memapi.MAPI_qself())) {
        // An empty notice means that none is waiting, which is the usual case for the direct call
        // at the end of bind.
        const auto showNotice = [this, qobject] {
            if (const QString notice = qobject->takeNotice(); !notice.isEmpty())
                m_infoArea.showInfoMessage(notice);
        };
        QObject::connect(qobject, &J7RQObject_vst_kelta_keltb::noticePosted, &m_infoArea, showNotice);
        showNotice();
    }
}

QWidget& MainWindowParts::screenWindow()
{
    return m_window;
}

bool MainWindowParts::hasClientServices() const
{
    return m_services != nullptr;
}

QWidget* MainWindowParts::shellMainWidget() const
{
    // The qualified name selects the namespace's function; the bare name would find this method
    // itself, which takes no argument.
    return MainEditor_vst_kelta_keltb::shellMainWidget(m_services);
}

QList<QWidget*> MainWindowParts::editorWindows() const
{
    QList<QWidget*> windows;
    QWidget* mainWidget = shellMainWidget();
    if (mainWidget == nullptr)
        return windows;
    // Only direct children of the shell's main widget are looked at, and one counts when it is
    // both a widget and an editor. This window is not filtered out, so a caller that wants just
    // the others has to skip it.
    for (QObject* child : mainWidget->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(widget) != nullptr)
            windows.append(widget);
    }
    return windows;
}

J7RIMemAPI_vst_kelta_keltb* MainWindowParts::memapi() const
{
    return m_window.memapi();
}

int MainWindowParts::colorHue() const
{
    return m_facts.colorHue();
}

// Ends a hold on repainting that was put on a panel itself. Qt keeps a child disabled while its
// parent is, so a hold on the window still wins for the page and the keyboard.
void MainWindowParts::forcePanelUpdates()
{
    if (m_panels.treeAndInfo != nullptr)
        m_panels.treeAndInfo->forceUpdatesEnabled();
    if (m_panels.currentEditPage != nullptr)
        m_panels.currentEditPage->setUpdatesEnabled(true);
    if (m_panels.keyboard != nullptr)
        m_panels.keyboard->setUpdatesEnabled(true);
}

bool MainWindowParts::isVoiceMode() const
{
    return m_facts.voiceMode();
}

int MainWindowParts::currentPart() const
{
    return m_window.currentPart();
}

bool MainWindowParts::hasInfoPanel() const
{
    return m_panels.treeAndInfo != nullptr;
}

void MainWindowParts::setInfoText(const QString& text)
{
    if (m_panels.treeAndInfo == nullptr)
        return;
    if (auto* label = m_panels.treeAndInfo->findChild<QLabel*>(QStringLiteral("info")))
        label->setText(text);
}

std::array<NoteLeds*, 2> MainWindowParts::noteLeds(bool voice) const
{
    // The entries are the mixers' slots and not their panels, so they serve before a panel is
    // made. Until attachPanels has run they are null.
    return voice ? std::array<NoteLeds*, 2>{m_leds[2], m_leds[3]} : std::array<NoteLeds*, 2>{m_leds[0], m_leds[1]};
}

KeyboardNotes* MainWindowParts::keyboardNotes() const
{
    // Null when there is no keyboard, and also when the keyboard widget does not implement
    // KeyboardNotes.
    return dynamic_cast<KeyboardNotes*>(m_panels.keyboard.data());
}

} // namespace MainEditor_vst_kelta_keltb

// The window's commands of copy and paste, compare, MIDI reset, mute, the
// voice library and cancel.
// The information area's refresh.
void MainEditorIEditorExtensions_vst_kelta_keltb::updateInfo(bool now)
{
    m_parts->infoArea().updateInfo(now);
}
