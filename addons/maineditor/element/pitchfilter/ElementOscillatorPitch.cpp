/*
 * Keeps the oscillator page in step with the memory API. The constructor builds the form and wires
 * faders to graphs; initialize then creates notifiers whose slots either cache a value and rerun
 * widgetShowHide or refresh the wave strip. widgetShowHide and updateWave work out their whole
 * result from current state on each call, so they can run in any order and as often as needed once
 * the form exists. Mode, voice type, part and element come from the base class, which is why the
 * overrides call it before refreshing.
 */
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"

#include "addons/maineditor/element/common/ElementVisibility.h"
#include "addons/maineditor/element/common/WaveText.h"
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitchForm.h"
#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"
#include "addons/maineditor/element/pitchfilter/FormRows.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CFollow.h"
#include "widgets/sliders/CFader.h"

namespace PitchFilter_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using ElementPages_vst_kelta_keltb::setControlsVisible;
using PartCommon_vst_kelta_keltb::formControl;
using ElementPages_vst_kelta_keltb::MemAPIWaveNames;
using ElementPages_vst_kelta_keltb::WaveText;
using ElementPages_vst_kelta_keltb::waveHeader;
using ElementPages_vst_kelta_keltb::waveInformationText;
using ElementPages_vst_kelta_keltb::waveText;

// The index ties this list to the two picture lists below and to m_arrowsOff and m_arrowsOn, which
// hold three entries. Index 1, for example, is btnElementOutB with the second picture of both
// lists. A new button needs an entry in all of them.
constexpr std::array outputButtonNames{"btnElementOutA", "btnElementOutB", "btnElementOutThru"};
constexpr std::array arrowsOff{":/img/editor/srdn_efc_arw_gre_off.png", ":/img/editor/srdn_efc_arw_blu_off.png",
                               ":/img/editor/srdn_efc_arw_ore_off.png"};
constexpr std::array arrowsOn{":/img/editor/srdn_efc_arw_gre_on.png", ":/img/editor/srdn_efc_arw_blu_on.png",
                              ":/img/editor/srdn_efc_arw_ore_on.png"};

// What a normal voice shows and a drum key hides.
constexpr std::array normalOnly{
    "saModePopup",      "elmGroup",          "tempoSyncButton",   "velocityLimit",          "textLowVelocityLimit",
    "textHighVelocityLimit", "noteLimit",    "textLowNoteLimit",  "textHighNoteLimit",      "velocityCrossFade",
    "textVeloCrossFade", "fineScalingSensitivity", "textFineScalingTune", "randomPitchDepth", "textRandomTune",
    "pitchFollowGraph", "pitchCenterKey",    "pitchKeyFollowSens", "textCenterKey",         "textKeyFollow",
    "PEGFrame"};
// The delay as a time or as a note value: a normal voice shows one of the two pairs, chosen by the
// tempo sync button, and a drum key shows neither.
constexpr std::array delayTime{"keyOnDelay", "textKeyonDelay"};
constexpr std::array delayNote{"tempoPopup", "pixmapTempo"};
// The three output buttons are children of elementOutBtnGroup, so hiding the group hides them too.
constexpr std::array drumOnly{"assignMode", "receiveNoteOffButton", "alternateGroup", "textAlternateGroup",
                              "elementOutBtnGroup"};
// Kept apart from drumOnly because being a drum key is not enough to show these; sendsShown must
// agree as well.
constexpr std::array drumSends{"dialChorusSend", "textChorusSend", "dialReverbSend", "textReverbSend"};

// The element's output: through the system effects.
constexpr int ElementOutputThru = 0;
// Mixing mode online over the audio connection: a part whose output
// select is not the main output leaves the system effects.
constexpr int OnlineConnected = 2;
constexpr int AudioConnectionOutputs = 1;
constexpr int OutputSelectMain = 1;

} // namespace

ElementOscillatorPitch::ElementOscillatorPitch(PartPageWindow* window)
    : ElementGraphPage(window), m_window(window)
{
    // Everything below finds its controls by name, so the form has to be built first.
    ElementOscillatorPitchForm::setupUi(this);
    auto* pitchEG = formControl<CEnvelopeEdit_vst_kelta_keltb>(this, "pitchEG");
    stackEnvelopeGraphs(formControl<QWidget>(this, "voiceAmplitude"), formControl<QWidget>(this, "filterEG"),
                        pitchEG);
    // Starts hidden; setLibraryMark shows it while the library is open.
    formControl<CExpress>(this, "openWaveLibrary")->hide();

    // Connects a fader's position signal, which CSlider declares, to one slot of a key-follow
    // graph. Each graph is fed by two faders, one for the centre key and one for the sensitivity.
    const auto follow = [this](const char* fader, const char* graph, void (CFollow_vst_kelta_keltb::*slot)(int)) {
        connect(formControl<CFader_vst_kelta_keltb>(this, fader), &CSlider_vst_kelta_keltb::changePos,
                formControl<CFollow_vst_kelta_keltb>(this, graph), slot, Qt::UniqueConnection);
    };
    follow("pitchCenterKey", "pitchFollowGraph", &CFollow_vst_kelta_keltb::centerNotePos);
    follow("pitchKeyFollowSens", "pitchFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    follow("timeCenterKey", "timeFollowGraph", &CFollow_vst_kelta_keltb::centerNotePos);
    follow("timeKeyFollowSens", "timeFollowGraph", &CFollow_vst_kelta_keltb::sensitivityParam);
    // Toggling the button swaps the delay time controls for the note value controls.
    connect(formControl<COnOffButton_vst_kelta_keltb>(this, "tempoSyncButton"), &QAbstractButton::toggled, this,
            &ElementOscillatorPitch::widgetShowHide, Qt::UniqueConnection);
    connect(formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelWaveLibrary"),
            &CLabelDisplay_vst_kelta_keltb::clicked, this, &ElementOscillatorPitch::showWaveLibrary,
            Qt::UniqueConnection);

    // The callback receives a handle number and passes it to the pitch graph alone; the other two
    // envelope graphs get no spotlight from this page.
    m_handleTargets = new PartCommon_vst_kelta_keltb::HandleTargets(
        this, [pitchEG](int handle) { pitchEG->setSpotlight(handle); });
    appendEnvelopeTargets(*m_handleTargets, this, "Peg");
    // Loaded once here so that switching the element on or off only has to exchange pixmaps.
    for (std::size_t button = 0; button < outputButtonNames.size(); ++button) {
        m_arrowsOff[button] = PitchFilterPictures::picture(QLatin1String(arrowsOff[button]));
        m_arrowsOn[button] = PitchFilterPictures::picture(QLatin1String(arrowsOn[button]));
    }
}

// Runs while the child widgets still exist, since Qt deletes them in the base destructor. The
// strip can thus still be found and taken off the window's list before it goes away.
ElementOscillatorPitch::~ElementOscillatorPitch()
{
    if (m_window != nullptr)
        m_window->removeInfoMessageList(formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelWaveLibrary"));
}

void ElementOscillatorPitch::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // Without a memory API no notifier is made. The pointers stay null, which updateWave and
    // sendsShown both check for.
    if (memapi == nullptr)
        return CElementEditor_vst_kelta_keltb::initialize(memapi);
    // The slot is passed as a SLOT string, so its name and signature must match the declaration
    // exactly; the compiler does not notice a renamed slot here.
    const auto make = [this, memapi](const char* address, int channel, const char* slot) {
        return CSimpleNotifier::Create(*memapi, this, QLatin1String(address), channel, slot);
    };
    m_waveSelect = make("FCkVoiceElementParam8/kWaveSelect", m_part, SLOT(updateWave()));
    m_waveNumber = make("FCkVoiceElementParam16/kWaveNumber", m_part, SLOT(updateWave()));
    CElementEditor_vst_kelta_keltb::initialize(memapi);
    // Until these report a value the cached settings are 0. For the element output that equals
    // ElementOutputThru, so the sends count as shown at first.
    m_partOutput = make("FEkMultiPartParam8/kOutputSelect", m_part, SLOT(partOutputSelectChanged(int)));
    m_elementOutput = make("FCkVoiceElementParam8/kInsertionEffectSwitch", m_part, SLOT(elementOutChanged(int)));
    m_elementSwitch = make("FCkVoiceElementParam8/kElementAssign", m_part, SLOT(elementSwChanged(int)));
    m_partInsertion = make("FEkMultiPartParam8/kInsertionSwitch", m_part, SLOT(widgetShowHide()));
    // The online state and the connection mode do not belong to a part, hence channel 0 instead of
    // m_part.
    m_online = make("00kEditorState/kOnline", 0, SLOT(widgetShowHide()));
    m_audioConnection = make("00kSystemParam8/kAudioConnectionMode", 0, SLOT(widgetShowHide()));
}

void ElementOscillatorPitch::refresh() { updateWave(); }

void ElementOscillatorPitch::setPartElement(int part, int element)
{
    // The base goes first because updateWave puts m_part and m_element into the information text.
    ElementGraphPage::setPartElement(part, element);
    updateWave();
}

QStringList ElementOscillatorPitch::excludeDiffModeCopyParameterList() const
{
    return {QStringLiteral("FCkVoiceElementParam8/kOutputSelect")};
}

void ElementOscillatorPitch::setLibraryMark(bool open)
{
    formControl<CExpress>(this, "openWaveLibrary")->setVisible(open);
}

// Voice or mixing mode affects both the sends, through sendsShown, and the header of the wave
// information, so both are redone.
void ElementOscillatorPitch::updateMode()
{
    CEditor::updateMode();
    widgetShowHide();
    updateWave();
}

void ElementOscillatorPitch::updateVoiceType()
{
    ElementGraphPage::updateVoiceType();
    updateWave();
}

// In voice mode only the element's own output counts. In mixing mode a part insertion switch of 0
// also lets the sends apply, unless the part bypasses the system effects. Example in mixing mode
// with element output 1 and insertion switch 0: the sends show, but with online 2, connection mode
// 1 and part output 3 they hide, and with part output 1 they show again. A null notifier never
// fulfils its condition.
bool ElementOscillatorPitch::sendsShown() const
{
    const bool byInsertion = m_elementOutputValue == ElementOutputThru ||
                             (!m_voiceMode && m_partInsertion != nullptr && m_partInsertion->getValue() == 0);
    const bool leavesSystemEffects = !m_voiceMode && m_online != nullptr &&
                                     m_online->getValue() == OnlineConnected && m_audioConnection != nullptr &&
                                     m_audioConnection->getValue() == AudioConnectionOutputs &&
                                     m_partOutputSelect != OutputSelectMain;
    return byInsertion && !leavesSystemEffects;
}

void ElementOscillatorPitch::widgetShowHide()
{
    CEditor::widgetShowHide();
    const bool drum = m_drumVoice;
    const bool tempoSync = formControl<COnOffButton_vst_kelta_keltb>(this, "tempoSyncButton")->isChecked();
    const QPixmap background = PitchFilterPictures::picture(QLatin1String(
        drum ? ElementOscillatorPitchForm::DrumBackground : ElementOscillatorPitchForm::NormalBackground));
    // Copies of one pixmap share a cache key, so an unchanged background is recognised without
    // comparing pixels.
    if (background.cacheKey() != backgroundPixmap().cacheKey()) // a new background redraws the whole page
        setBackgroundPixmap(background);
    setControlsVisible(this, normalOnly, !drum);
    // With sync on, a normal voice gets tempoPopup and pixmapTempo here; with sync off, the dial
    // and its text.
    setControlsVisible(this, delayTime, !drum && !tempoSync);
    setControlsVisible(this, delayNote, !drum && tempoSync);
    setControlsVisible(this, drumOnly, drum);
    setControlsVisible(this, drumSends, drum && sendsShown());
    // Puts the pitch graph above its siblings in the envelope frame again, the other two graphs
    // included.
    formControl<QWidget>(this, "pitchEG")->raise();
}

void ElementOscillatorPitch::updateWave()
{
    // A page without the memory API (or before initialize) has no wave.
    if (m_memapi == nullptr || m_waveSelect == nullptr || m_waveNumber == nullptr)
        return;
    // The text depends on both the wave selection and the number, so a change of either one
    // rebuilds all four captions.
    const WaveText text = waveText(MemAPIWaveNames(*m_memapi), m_waveSelect->getValue(), m_waveNumber->getValue());
    formControl<CExpress>(this, "labelWaveBank")->setText(text.bank);
    formControl<CExpress>(this, "labelCategory")->setText(text.category);
    formControl<CExpress>(this, "labelWaveNumber")->setText(text.number);
    formControl<CExpress>(this, "labelWaveName")->setText(text.name);
    auto* strip = formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelWaveLibrary");
    // The captions do not need the window; only the information text does.
    if (m_window != nullptr)
        m_window->appendInfoMessageList(
            strip, waveInformationText(waveHeader(m_voiceMode, m_drumVoice, m_part, m_element), text));
    strip->update();
}

// Only asks the window to open the library for this element; the strip's mark is set separately
// through setLibraryMark.
void ElementOscillatorPitch::showWaveLibrary()
{
    if (m_window != nullptr)
        m_window->waveLibrary(m_element);
}

void ElementOscillatorPitch::partOutputSelectChanged(int value)
{
    // An unchanged value needs no new layout. This includes a first value of 0, which the member
    // already holds.
    if (value == m_partOutputSelect)
        return;
    m_partOutputSelect = value;
    widgetShowHide();
}

// Caches the output for sendsShown, which tests it against ElementOutputThru, and lays the page
// out again.
void ElementOscillatorPitch::elementOutChanged(int value)
{
    if (value == m_elementOutputValue)
        return;
    m_elementOutputValue = value;
    widgetShowHide();
}

void ElementOscillatorPitch::elementSwChanged(int value)
{
    // Any value but 0 counts as on, so going from 1 to 2 leaves the pictures alone. The initial
    // off state matches the off pictures the form sets.
    const bool on = value != 0;
    if (on == m_elementOn)
        return;
    m_elementOn = on;
    // Only the picture is exchanged. The count of two sub-images set by the form is not touched,
    // so on and off pictures need the same layout.
    for (std::size_t button = 0; button < outputButtonNames.size(); ++button)
        formControl<CRadioButton_vst_kelta_keltb>(this, outputButtonNames[button])
            ->setCombinedImage(on ? m_arrowsOn[button] : m_arrowsOff[button]);
}

} // namespace PitchFilter_vst_kelta_keltb
