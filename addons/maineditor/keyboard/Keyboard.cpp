/*
 * Builds the keyboard panel from its form, ties it to the memory API once, and then keeps it
 * matched to the current part, voice type, mode and compare state. The constructor wires the
 * widgets' own signals; initialize creates the notifiers, whose changes drive the slots from then
 * on. The part, mode, tempo and voice-change paths end in widgetShowHide, which derives visibility
 * from the state flags. Those flags must therefore be set before it is called, and binding must
 * come first because it can show widgets again.
 */
#include "addons/maineditor/keyboard/Keyboard.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/filters/CKeyboardEventFilter.h"
#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/keyboard/KeyboardAddresses.h"
#include "addons/maineditor/keyboard/KeyboardHost.h"
#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/keyboard/KeyboardTexts.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/sliders/CFader.h"

#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

using namespace KeyboardTexts;
namespace Addresses = KeyboardAddresses;

Keyboard::Keyboard(QWidget* parent, KeyboardHost* host)
    : KeyboardPanel(parent), m_host(host)
{
    // -1 matches no stored source, so the first source reported, even 0, gets past the equality
    // test in ctrlSetSourceChanged and writes its label.
    m_ctrlSetSources.fill(-1);
    setupUi(this);
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // The masks are created after setupUi because Qt stacks later children above earlier ones, and
    // a mask has to cover the form's widgets. They have no size or colour until compareMode gives
    // them one.
    for (QLabel*& mask : m_compareMasks) {
        mask = new QLabel(this);
        mask->hide();
    }
    // Checked before its signal is connected, so no slot runs while there is no memory API;
    // initialize applies this state itself.
    midiMonitorSw->setChecked(true);
    if (parent != nullptr) {
        m_contextMenuFilter = new CMixerOtherEventFilter(parent, this);
        m_host->eventFilterInstall(this, m_contextMenuFilter);
        // Created here but not installed: updateVoiceChange puts it on the keys when the voice
        // becomes a drum voice and takes it off again afterwards.
        m_drumKeyFilter = new CKeyboardEventFilter(parent, this);
    }
    m_ledImage = KeyboardPictures::picture(QStringLiteral(":/img/lower/srdn_led_key.png"));

    connect(keyboardInstrument, &CKeyboard_vst_kelta_keltb::keyOn, this, &Keyboard::keyboardOn);
    connect(keyboardInstrument, &CKeyboard_vst_kelta_keltb::keyOff, this, &Keyboard::keyboardOff);
    // The buttons send 0 to 5, while the selected quick setup that comes back counts from 1, with
    // 0 for none.
    for (int n = 0; n < QuickSetupCount; ++n)
        connect(btnQuickSetup[static_cast<std::size_t>(n)], &QAbstractButton::clicked, this,
                [this, n] { quickSetup(n); });
    connect(midiMonitorSw, &QAbstractButton::toggled, this, &Keyboard::changeMidiMoniterSwitch);

    // Single shot, so a run of slider moves that keeps restarting the timer ends in one changeHue.
    m_hueTimer.setSingleShot(true);
    frameHueL->hide();
    connect(hueOpenButton, &QAbstractButton::clicked, this, &Keyboard::hueOpen);
    connect(hueCloseButton, &QAbstractButton::clicked, this, &Keyboard::hueClose);
    connect(hueSlider, &CFader_vst_kelta_keltb::valueChanged, this, &Keyboard::updateHue);
    connect(&m_hueTimer, &QTimer::timeout, this, &Keyboard::changeHue);

    functionSel1ElementLevelBackground->hide();
    functionSel1ElementVolumeBackground->hide();
    functionSel2ElementLevelBackground->hide();
    functionSel2ElementVolumeBackground->hide();
    btnFuncSel2VolumePan->lower();
    btnFuncSel2VolumePan->hide();
}

Keyboard::~Keyboard()
{
    if (m_noteHeld)
        keyboardOff(m_heldNote, 0);
}

Keyboard::CSimpleNotifier* Keyboard::notifier(const QString& address, int serverIndex)
{
    // The panel is passed as owner, so callers need not delete the result. m_memapi is
    // dereferenced, so this is usable only once initialize has stored it.
    return CSimpleNotifier::Create(*m_memapi, this, address, serverIndex, nullptr);
}

int Keyboard::value(short element, short param, short channel) const
{
    // Without a memory API the answer is 0, the same as a real 0; callers that must tell the two
    // apart test m_memapi themselves.
    return m_memapi != nullptr ? m_memapi->MAPI_getIndParam(element, param, channel, false) : 0;
}

void Keyboard::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // Only the first non-null API is taken. A second pass would create the notifiers again and
    // connect each slot twice.
    if (memapi == nullptr || m_memapi != nullptr)
        return;
    m_memapi = memapi;
    // Each notifier starts with its present value, then follows its changes.
    m_function1 = notifier(QStringLiteral("00kMultiCommonParam8/kKnobFunctionSelect1"), m_part);
    m_function2 = notifier(QStringLiteral("00kMultiCommonParam8/kKnobFunctionSelect2"), m_part);
    for (int set = 0; set < ControllerSetCount; ++set) {
        const auto at = static_cast<std::size_t>(set);
        // Sets count from 0 here and from 1 in the address: set 0 binds kControllerSet1Source.
        m_sources[at] =
            notifier(QStringLiteral("FEkVoiceCommonParam8/kControllerSet%1Source").arg(set + 1), m_part);
    }
    for (int set = 0; set < ControllerSetCount; ++set) {
        const auto at = static_cast<std::size_t>(set);
        m_destinations[at] =
            notifier(QStringLiteral("FEkVoiceCommonParam8/kControllerSet%1Destination").arg(set + 1), m_part);
    }
    CSimpleNotifier* selectQuickSetup = notifier(QStringLiteral("00kEditorState/kSelectQuickSetup"), 0);
    CSimpleNotifier* online = notifier(QStringLiteral("00kEditorState/kOnline"), 0);

    // The values are applied before the signals are connected, first selector first. If it stands
    // on volume/pan (3), this call also sets the second notifier to 3 before the next line reads
    // it.
    selectFunction1(m_function1->getValue());
    selectFunction2(m_function2->getValue());
    connect(m_function1, &CSimpleNotifier::valueChanged, this, &Keyboard::selectFunction1);
    connect(m_function2, &CSimpleNotifier::valueChanged, this, &Keyboard::selectFunction2);
    for (int set = 0; set < ControllerSetCount; ++set) {
        const auto at = static_cast<std::size_t>(set);
        ctrlSetSourceChanged(set, m_sources[at]->getValue());
        ctrlSetDestinationChanged(set, m_destinations[at]->getValue());
        connect(m_sources[at], &CSimpleNotifier::valueChanged, this,
                [this, set](int source) { ctrlSetSourceChanged(set, source); });
        connect(m_destinations[at], &CSimpleNotifier::valueChanged, this,
                [this, set](int destination) { ctrlSetDestinationChanged(set, destination); });
    }
    updateSelectQuickSetup(selectQuickSetup->getValue());
    connect(selectQuickSetup, &CSimpleNotifier::valueChanged, this, &Keyboard::updateSelectQuickSetup);
    // Runs before the audio and tempo notifiers exist: onlineChanged then skips the tempo, and
    // updateAudio hides the monitor controls. Both are evaluated again below, once their notifiers
    // are there.
    onlineChanged(online->getValue());
    connect(online, &CSimpleNotifier::valueChanged, this, &Keyboard::onlineChanged);

    m_audioConnection = notifier(QStringLiteral("00kSystemParam8/kAudioConnectionMode"), 0);
    connect(m_audioConnection, &CSimpleNotifier::valueChanged, this, &Keyboard::updateAudioConnectionMode);
    m_outputSelect = notifier(QStringLiteral("FEkMultiPartParam8/kOutputSelect"), m_part);
    connect(m_outputSelect, &CSimpleNotifier::valueChanged, this, &Keyboard::updateAudio);
    updateAudio();
    m_voiceChange = notifier(QStringLiteral("FEkEditorState/kVoiceChange"), m_part);
    m_voiceChange->setAlwaysUpdate(true);
    connect(m_voiceChange, &CSimpleNotifier::valueChanged, this, [this] { updateVoiceChange(); });
    updateVoiceChange();

    m_memapi->MAPI_assignServer(keyboardInstrument, -1, -1, -1);
    m_memapi->MAPI_assignServer(midiMonitorSw, -1, -1, -1);
    // m_boundPart is still -1, so this always binds. A setPart(4) made earlier only stored 4; the
    // notifiers above were created on it and the widgets follow here.
    setPart(m_part);
    changeMidiMoniterSwitch(midiMonitorSw->isChecked());
    setMidiThruUp();
    createQuickSetupNameNotifiers();

    // Created late on purpose of order: onlineChanged evaluates the tempo only when both of these
    // exist, so the first evaluation is the explicit one below.
    m_tempoSource = notifier(QStringLiteral("00kEditorState/kTempoInternalExternal"), 0);
    m_midiSync = notifier(QStringLiteral("00kSystemSeqParam8/kMidiSync"), 0);
    connect(m_tempoSource, &CSimpleNotifier::valueChanged, this, &Keyboard::updateTempo);
    connect(m_midiSync, &CSimpleNotifier::valueChanged, this, &Keyboard::updateTempo);
    evaluateTempo();
    widgetShowHide();
}

void Keyboard::setPart(int part)
{
    if (m_memapi == nullptr) {
        m_part = part;
        return;
    }
    // Compared with the bound part, not m_part, so that after voiceMode has reset it to -1 the
    // same part is bound again.
    if (part == m_boundPart)
        return;
    m_part = part;
    m_boundPart = part;
    // Notifiers may report new values while the walk is under way. The flag keeps
    // updateVoiceChange from judging the voice type with the tree half bound; it runs once after
    // the walk instead.
    m_partChanging = true;
    // The walk reaches every widget and notifier of the panel: they are its Qt children.
    m_memapi->MAPI_assignServerPart(this, part);
    keyboardInstrument->setPart(part);
    // Parts count from 0 inside and from 1 on the label: part 0 shows as 1.
    labelPart->setText(QString::number(part + 1));
    m_partChanging = false;
    updateAudio();
    updateVoiceChange();
    widgetShowHide();
}

void Keyboard::voiceMode(bool on)
{
    // Set before widgetShowHide, which reaches changeVolumePanMode, where the mode decides whether
    // the volume/pan rows may show.
    m_voiceMode = on;
    m_boundPart = -1;
    widgetShowHide();
}

void Keyboard::updateVoiceChange()
{
    if (m_voiceChange == nullptr || m_partChanging)
        return;
    if (m_voiceChange->getValue() != 0) {
        // Frozen until the voice change ends.
        setUpdatesEnabled(false);
        return;
    }
    // Any type other than 0 counts as a drum voice. It is read on the part's channel, so m_part
    // must already hold the new part.
    const bool drum = value(Addresses::VoiceType.element, Addresses::VoiceType.param, short(m_part)) != 0;
    if (m_memapi == nullptr || drum == m_drumVoice) {
        // Frozen by a voice change, the panel shows it whole once it ended.
        if (!updatesEnabled()) {
            setUpdatesEnabled(true);
            update();
        }
        return;
    }
    m_drumVoice = drum;
    // The filter exists only for a panel with a parent; without one neither the drum-key menu nor
    // the key's info text is switched, but the widgets still are.
    if (m_drumKeyFilter != nullptr) {
        if (m_drumVoice) {
            m_host->appendInfoMessageList(keyboardInstrument, KeyboardInfo);
            keyboardInstrument->installEventFilter(m_drumKeyFilter);
        } else {
            m_host->removeInfoMessageList(keyboardInstrument);
            keyboardInstrument->removeEventFilter(m_drumKeyFilter);
        }
    }
    // Visibility changes while painting may still be frozen, and updates are enabled afterwards,
    // so the new layout appears in one repaint.
    widgetShowHide();
    setUpdatesEnabled(true);
    update();
}

void Keyboard::widgetShowHide()
{
    const bool normal = !m_drumVoice;
    for (QWidget* widget : std::initializer_list<QWidget*>{dialDepth, textDepth, dialPortamento, textPortamento,
                                                           btnPortamento, dialSustain, textSustain, dialRelease,
                                                           textRelease})
        widget->setVisible(normal);
    // A caption stands only over a control it names.
    for (CExpress* caption : normalVoiceCaptions)
        caption->setVisible(normal);
    keyboardInstrument->setDrumMode(m_drumVoice);
    // Binding shows a bound widget; volume/pan of the second row never shows.
    btnFuncSel2VolumePan->hide();
    // The tempo controls and the external label exclude each other; m_externalTempo must be fresh,
    // so evaluateTempo goes before this method.
    dialTempo->setVisible(!m_externalTempo);
    textTempo->setVisible(!m_externalTempo);
    labelTempoExternal->setVisible(m_externalTempo);
    // Comes last because it sets the level and volume rows from the drum flag and both selectors,
    // whatever binding has shown.
    changeVolumePanMode();
}

void Keyboard::compareMode(bool on)
{
    // Hiding both first gives switching off and switching on a common start. Calling with on set
    // again refills the masks with the host's current hue.
    for (QLabel* mask : m_compareMasks)
        mask->hide();
    if (on) {
        const QColor colour = NS_Utilities_vst_kelta_keltb::createConversionColor(
            m_host->compareKind() == 1 ? VoiceCompareColor : MultiCompareColor, m_host->colorHue());
        const std::array<QRect, 2> rects{CompareMaskRect1, CompareMaskRect2};
        for (std::size_t at = 0; at < m_compareMasks.size(); ++at) {
            QLabel* mask = m_compareMasks[at];
            // The geometry has to precede the pixmap, which takes its size from the mask.
            mask->setGeometry(rects[at]);
            QPixmap fill(mask->size());
            fill.fill(colour);
            mask->setPixmap(fill);
            mask->show();
        }
    }
    keyboardInstrument->setCompareMode(on);
    m_host->disableKeyEvent(this, on, CompareMaskRect1);
    m_host->disableKeyEvent(this, on, CompareMaskRect2);
}

void Keyboard::hueOpen()
{
    m_huePanelOpen = true;
    frameHueL->show();
    frameHueS->hide();
}

void Keyboard::hueClose()
{
    m_huePanelOpen = false;
    frameHueS->show();
    frameHueL->hide();
}

void Keyboard::saveState(KeepState& state) const
{
    // Slot 0 holds the hue panel and slot 1 the MIDI monitor; loadState relies on the same places.
    state[0] = m_huePanelOpen ? 1 : 0;
    state[1] = midiMonitorSw->isChecked() ? 1 : 0;
}

void Keyboard::loadState(const KeepState& state)
{
    // Qt emits toggled only on a real change, so a restored state equal to the present one does
    // not run the switch's slot.
    midiMonitorSw->setChecked(state[1] != 0);
    const bool open = state[0] != 0;
    if (open != m_huePanelOpen) {
        if (open)
            hueOpen();
        else
            hueClose();
    }
}

void Keyboard::showEvent(QShowEvent* event)
{
    // Painting is enabled before the base class handles the event, so a freeze that began while
    // the panel was hidden does not leave it blank when it appears.
    setUpdatesEnabled(true);
    KeyboardPanel::showEvent(event);
}

void Keyboard::hideEvent(QHideEvent* event)
{
    // The note must end while the memory API still sends.
    if (m_noteHeld)
        keyboardOff(m_heldNote, 0);
    KeyboardPanel::hideEvent(event);
}

} // namespace MainEditor_vst_kelta_keltb
