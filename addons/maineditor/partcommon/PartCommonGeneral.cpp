/*
 * Drives the general page of a part: which controls are visible, which background is painted, the
 * notes in place of hidden controls, the micro-tuning labels and the marker of the three-band
 * equalizer. Changes of mode, voice type, output, connection state and audio connection mode all
 * end in widgetShowHide, which works out the whole visibility anew. The three notifiers exist only
 * after initialize, so the methods that use them test for null and can run earlier. The equalizer
 * curve and its dials and texts meet in showStateHandle, which moves one shared marker.
 */
#include "addons/maineditor/partcommon/PartCommonGeneral.h"

#include "addons/maineditor/partcommon/HandleTargets.h"
#include "addons/maineditor/partcommon/ModeNote.h"
#include "addons/maineditor/partcommon/ModeNoteTexts.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/PartCommonGeneralForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CVelocitySense.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include <QRegularExpression>

#include <array>

namespace PartCommon_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;

// The band markers: 5 x 5, 10 pixels right of and above the band's
// frequency knob.
struct BandMarker {
    QPoint position;
    QRgb colour;
};
constexpr QSize HandleSize(5, 5);
// Indexed by band: low, mid, high. The colours are opaque ARGB values: red, green and violet.
constexpr std::array bandMarkers{
    BandMarker{{304, 302}, 0xffff0000},
    BandMarker{{375, 302}, 0xff00ff00},
    BandMarker{{446, 302}, 0xffcc00ff},
};

// The dial flag chooses the widget class for the lookup in the constructor, so it has to agree
// with the control's kind in the form. The band is an index into bandMarkers.
struct EqTarget {
    const char* name;
    bool dial;
    int band;
};
constexpr std::array eqTargets{
    EqTarget{"dialLowFreq", true, 0},   EqTarget{"textLowFreq", false, 0},  EqTarget{"dialLowGain", true, 0},
    EqTarget{"textLowGain", false, 0},  EqTarget{"dialMidFreq", true, 1},   EqTarget{"textMidFreq", false, 1},
    EqTarget{"dialMidGain", true, 1},   EqTarget{"textMidGain", false, 1},  EqTarget{"dialMidQ", true, 1},
    EqTarget{"textMidQ", false, 1},     EqTarget{"dialHighFreq", true, 2},  EqTarget{"textHighFreq", false, 2},
    EqTarget{"dialHighGain", true, 2},  EqTarget{"textHighGain", false, 2},
};

// No name stands in both this list and voiceHidden, nor in the short lists of widgetShowHide.
// Every loop there sets visibility outright, so for a name in two lists the later loop would win.
constexpr std::array drumHidden{
    "aegSustainLevel",  "textAegSustainLevel", "aegRelease",         "textAegRelease",       "filterAttackTime",
    "textFilterAttackTime", "filterDecay",     "textFilterDecay",    "filterRelease",        "textFilterRelease",
    "filterDepth",      "textFilterDepth",     "partMode",           "portamentSwitch",      "portamentMode",
    "portamentoTime",   "textPortamentoTime",  "keyAssign",          "microTuning",          "labelMicroTuningName",
    "portamentTimeSlopeDial", "portamentTimeSlopeText", "portamentTimeMode",
};
constexpr std::array voiceHidden{"rcvChannel", "voiceToArpTypeSwitch", "voiceELPan", "noteVelocityLimit", "detune",
                                 "textDetune"};

// Micro-tuning offsets from the minimum that have a root note: 1 to 5 and
// 10 to 12.
constexpr unsigned RootedScaleOffsets = 0x1C3E;
// Keeps the shift in showMicroTuningRoot below the 32 bits of the mask's type; a larger shift
// would be undefined. Offsets 13 to 20 pass this test but find a zero bit.
constexpr int RootedScaleOffsetCount = 21;

constexpr int AudioConnectionOutputs = 1;
constexpr int OutputSelectMain = 1;

} // namespace

PartCommonGeneral::PartCommonGeneral(PartPageWindow* window) : CPartEditor_vst_kelta_keltb(window), m_window(window)
{
    m_keepWhenReplaced = true;
    // The lookups further down need the controls that this call makes.
    buildPageForm(this, PartCommonGeneralForm::Spec);
    PartCommonGeneralForm::setUpNameAndEq(this);
    // Both notes use the mixing background colour, because showModeNotes hides them in voice mode.
    m_outputNote = new ModeNote(this, QRect(313, 461, 104, 28), QColor::fromRgba(PagePictures::MixingBackground));
    m_outputNote->setObjectName(QStringLiteral("outputModeNote"));
    m_sendsNote = new ModeNote(this, QRect(319, 494, 184, 35), QColor::fromRgba(PagePictures::MixingBackground));
    m_sendsNote->setObjectName(QStringLiteral("sendsModeNote"));
    m_stateMarker = new CExpress(this);
    m_stateMarker->setGeometry(QRect(QPoint(0, 0), HandleSize));
    m_stateMarker->hide();

    auto* depth = formControl<CFader_vst_kelta_keltb>(this, "senseDepthSlider");
    auto* offset = formControl<CFader_vst_kelta_keltb>(this, "senseOffsetSlider");
    auto* graph = formControl<CVelocitySense_vst_kelta_keltb>(this, "velocitySenseGraph");
    auto* eq = formControl<C3BandEqCurve_vst_kelta_keltb>(this, "band3Equalizer");
    // The offset slider feeds the graph twice, with its position for the drawn line and with its
    // value; the depth slider sends its value alone.
    connect(offset, &CSlider_vst_kelta_keltb::changePos, graph, &CVelocitySense_vst_kelta_keltb::offsetDrawLinePos);
    connect(depth, &CSlider_vst_kelta_keltb::valueChanged, graph, &CVelocitySense_vst_kelta_keltb::depthValue);
    connect(offset, &CSlider_vst_kelta_keltb::valueChanged, graph, &CVelocitySense_vst_kelta_keltb::offsetValue);
    connect(eq, &CEqCurve_vst_kelta_keltb::mouseOnHandle, this, &PartCommonGeneral::showStateHandle);
    connect(formControl<CVPopup_vst_kelta_keltb>(this, "outputSelect"), &QAbstractSlider::valueChanged, this,
            &PartCommonGeneral::widgetShowHide);

    // The first callback lights the band on the curve, the second shows the marker. With the
    // mouseOnHandle connection above, the marker follows both the curve and the controls around
    // it.
    m_handleTargets = new HandleTargets(
        this, [eq](int band) { eq->setSpotlight(band); }, [this](int band) { showStateHandle(band); });
    for (const EqTarget& target : eqTargets) {
        if (target.dial)
            m_handleTargets->appendHandleTarget(formControl<CPopupDial_vst_kelta_keltb>(this, target.name),
                                                target.band);
        else
            m_handleTargets->appendHandleTarget(formControl<CTextSlider_vst_kelta_keltb>(this, target.name),
                                                target.band);
    }
}

PartCommonGeneral::~PartCommonGeneral()
{
    // Takes back the label that updateMicroTuningScale registered. The form's controls still exist
    // here, since child objects are deleted after this body has run.
    if (m_window != nullptr)
        m_window->removeInfoMessageList(formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelMicroTuningName"));
}

void PartCommonGeneral::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    // This notifier is created for the part, the two below for channel 0, because connection state
    // and audio connection mode are not settings of a part.
    m_microTuningNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkVoiceCommonParam8/kMicroTuningScale"), m_part,
                                SLOT(updateMicroTuningScale()));
    m_onlineNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(widgetShowHide()));
    m_audioConnectionNotifier = CSimpleNotifier::Create(
        *memapi, this, QStringLiteral("00kSystemParam8/kAudioConnectionMode"), 0, SLOT(widgetShowHide()));
    // Comes after the notifiers: without the micro-tuning notifier updateVoiceType returns before
    // it fills the labels.
    updateVoiceType();
}

void PartCommonGeneral::setPart(int part)
{
    CPartEditor_vst_kelta_keltb::setPart(part);
    widgetShowHide();
}

QStringList PartCommonGeneral::excludeDiffModeCopyParameterList() const
{
    // Fixed addresses, all of them multi part parameters; the list does not depend on which
    // controls are visible.
    return {QStringLiteral("FEkMultiPartParam8/kReceiveChannel"),
            QStringLiteral("FEkMultiPartParam8/kVoiceToArpTypeSwitch"),
            QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
            QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff"),
            QStringLiteral("FEkMultiPartParam8/kVelocitySenseDepth"),
            QStringLiteral("FEkMultiPartParam8/kVelocitySenseOffset"),
            QStringLiteral("FEkMultiPartParam8/kNoteLimitLow"),
            QStringLiteral("FEkMultiPartParam8/kNoteLimitHigh"),
            QStringLiteral("FEkMultiPartParam8/kVelocityLimitLow"),
            QStringLiteral("FEkMultiPartParam8/kVelocityLimitHigh"),
            QStringLiteral("FEkMultiPartParam8/kDetune"),
            QStringLiteral("FEkMultiPartParam8/kFegSustainLevel"),
            QStringLiteral("FEkMultiPartParam8/kDryLevel")};
}

void PartCommonGeneral::updateMode()
{
    CEditor::updateMode();
    chooseBackground();
    widgetShowHide();
}

void PartCommonGeneral::chooseBackground()
{
    static constexpr const char* Backgrounds[2][2] = {
        {":/img/editor/srdn_bak_general.png", ":/img/editor/srdn_bak_general_drum.png"},
        {":/img/editor/srdn_bak_voi_general.png", ":/img/editor/srdn_bak_voi_general_drum.png"},
    };
    const char* const chosen = Backgrounds[m_voiceMode ? 1 : 0][m_drumVoice ? 1 : 0];
    // Comparing pointers is enough, as the table is static and the same choice gives the same
    // pointer. Repeated calls with unchanged mode and voice type then set nothing.
    if (chosen == m_background)
        return;
    m_background = chosen;
    // The picture is fetched when the function runs, not here. The captured pointer stays valid
    // until then because it points to a string literal.
    setBackgroundAtPaint([chosen] { return PagePictures::picture(QLatin1String(chosen)); });
}

void PartCommonGeneral::widgetShowHide()
{
    CEditor::widgetShowHide();
    const bool voice = m_voiceMode;
    const bool drum = m_drumVoice;
    // A missing notifier counts as not connected. Before initialize, mixing mode therefore shows
    // the output popup and the sends.
    const bool connected = m_onlineNotifier != nullptr &&
                           m_onlineNotifier->getValue() == ConsoleAddresses_vst_kelta_keltb::Online::Ready;
    const bool audioOutputs = m_audioConnectionNotifier != nullptr &&
                              m_audioConnectionNotifier->getValue() == AudioConnectionOutputs;
    auto* outputSelect = formControl<CVPopup_vst_kelta_keltb>(this, "outputSelect");
    // In mixing mode the popup disappears only while connected with an audio connection mode other
    // than 1. Offline it stays, whatever the mode.
    const bool outputShown =
        !voice && !(connected && m_audioConnectionNotifier != nullptr && !audioOutputs);
    // Sends disappear only in mixing mode, connected, with audio connection mode 1 and an output
    // other than main. With output 3 in that state the popup is shown and the sends are not; with
    // output 1 both are shown.
    const bool sendsShown = voice || !(connected && audioOutputs && outputSelect->value() != OutputSelectMain);

    for (const char* name : drumHidden)
        formControl<QWidget>(this, name)->setVisible(!drum);
    for (const char* name : voiceHidden)
        formControl<QWidget>(this, name)->setVisible(!voice);
    outputSelect->setVisible(outputShown);
    for (const char* name : {"filterSustainLevel", "textFilterSustainLevel"})
        formControl<QWidget>(this, name)->setVisible(!drum && !voice);
    // Hidden only when both conditions hold: a drum voice in mixing mode and a normal voice in
    // voice mode keep the note shift.
    for (const char* name : {"noteShift", "textNoteShift"})
        formControl<QWidget>(this, name)->setVisible(!(drum && voice));
    // The dry level needs its own voice test, because sendsShown is true throughout voice mode.
    for (const char* name : {"dryLevel", "textDryLevel"})
        formControl<QWidget>(this, name)->setVisible(!voice && sendsShown);
    for (const char* name : {"choSend", "textChoSend", "revSend", "textRevSend"})
        formControl<QWidget>(this, name)->setVisible(sendsShown);
    showMicroTuningRoot();
    outputSelect->process(nullptr, 0, 0);
    showModeNotes(outputShown, sendsShown, voice);
}

QString PartCommonGeneral::valueText(const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy, int value) const
{
    // Gives an empty text while there is no memory interface.
    return m_memapi != nullptr ? ModeNoteTexts::valueName(*m_memapi, proxy, value) : QString();
}

void PartCommonGeneral::showModeNotes(bool outputShown, bool sendsShown, bool voice)
{
    // Voice mode's background has no captions of what it hides.
    if (voice || outputShown || m_audioConnectionNotifier == nullptr) {
        // At most one of the two notes shows at a time: the output is hidden only when the audio
        // connection mode is not 1, the sends only when it is.
        m_outputNote->hide();
    } else {
        const auto why = ModeNoteTexts::partOutputs(
            valueText(*m_audioConnectionNotifier, m_audioConnectionNotifier->getValue()));
        m_outputNote->showWhy(why.line, why.full);
    }
    if (voice || sendsShown) {
        m_sendsNote->hide();
    } else {
        auto* outputSelect = formControl<CVPopup_vst_kelta_keltb>(this, "outputSelect");
        // The output's name goes into the short line as well as the full explanation.
        const QString output = valueText(*outputSelect, outputSelect->value());
        m_sendsNote->showWhy(tr("No sends on output %1").arg(output),
                             tr("The part's output %1 leaves the effects out: dry level, chorus and reverb "
                                "sends apply to the main output only.")
                                 .arg(output));
    }
}

void PartCommonGeneral::showMicroTuningRoot()
{
    // Before initialize the root keeps its visibility.
    if (m_microTuningNotifier == nullptr || m_memapi == nullptr)
        return;
    auto* root = formControl<QWidget>(this, "microTuningRoot");
    if (m_drumVoice) {
        root->hide();
        return;
    }
    // The mask counts from the parameter's minimum, so the minimum is subtracted before a bit is
    // looked up.
    const int minimum = m_memapi->MAPI_getIndParamMin(m_microTuningNotifier->element, m_microTuningNotifier->param,
                                                      m_microTuningNotifier->channel, nullptr);
    const int offset = m_microTuningNotifier->getValue() - minimum;
    // The shift binds tighter than the and. Offset 3 gives 0x1C3E >> 3 = 0x387, whose lowest bit
    // is 1, so the root is shown; offset 6 gives 0x70 and hides it.
    root->setVisible(offset >= 0 && offset < RootedScaleOffsetCount && (RootedScaleOffsets >> offset & 1u) != 0);
}

void PartCommonGeneral::updateVoiceType()
{
    CPartEditor_vst_kelta_keltb::updateVoiceType();
    chooseBackground();
    widgetShowHide();
    if (m_microTuningNotifier == nullptr || m_memapi == nullptr)
        return;
    auto* microTuning = formControl<CVPopup_vst_kelta_keltb>(this, "microTuning");
    if (m_drumVoice) {
        // The popup is hidden for a drum voice, so its labels are emptied and the names are not
        // read.
        microTuning->setLabels(QString());
        return;
    }
    const short element = m_microTuningNotifier->element;
    const short param = m_microTuningNotifier->param;
    const auto channel = static_cast<short>(m_part);
    const int minimum = m_memapi->MAPI_getIndParamMin(element, param, channel, nullptr);
    const int maximum = m_memapi->MAPI_getIndParamMax(element, param, channel, nullptr);
    // Anchored at both ends: a text such as "User9" or "User10" does not match and is numbered as
    // a preset.
    static const QRegularExpression userScale(QStringLiteral("^User[1-8]$"));
    QStringList labels;
    int presets = 0;
    // One label for each value from minimum to maximum, in order. The counter rises only for
    // presets: two names that do not match, followed by "User1", give "Pre1;Pre2;User1".
    for (int value = minimum; value <= maximum; ++value) {
        QString text;
        QPixmap picture;
        m_memapi->MAPI_getDisplayStringForValue(channel, 0, &text, &picture, value, 0, element, param);
        if (!userScale.match(text).hasMatch())
            text = QStringLiteral("Pre%1").arg(++presets);
        labels << text;
    }
    microTuning->setLabels(labels.join(QLatin1Char(';')));
    // The popup now has short labels, so the full name is written to the label beside it; this
    // call also runs widgetShowHide once more.
    updateMicroTuningScale();
}

void PartCommonGeneral::updateMicroTuningScale()
{
    if (m_memapi != nullptr && m_microTuningNotifier != nullptr) {
        QString name;
        QPixmap picture;
        m_memapi->MAPI_getDisplayStringForValue(static_cast<short>(m_part), 0, &name, &picture,
                                                m_microTuningNotifier->getValue(), m_microTuningNotifier->channel,
                                                m_microTuningNotifier->element, m_microTuningNotifier->param);
        auto* label = formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelMicroTuningName");
        label->setText(name);
        // The window's information text repeats the name, so it has to be handed over again with
        // each change of scale.
        if (m_window != nullptr)
            m_window->appendInfoMessageList(label, QStringLiteral("Micro Tuning Name\n  ") + name);
    }
    // Runs even without a notifier; the new scale may gain or lose its root note control.
    widgetShowHide();
}

void PartCommonGeneral::showStateHandle(int handleIndex)
{
    // An index outside 0 to 2 means that no band is pointed out, and it is also what keeps the
    // array access below in range.
    if (handleIndex < 0 || handleIndex >= static_cast<int>(bandMarkers.size())) {
        m_stateMarker->hide();
        return;
    }
    const BandMarker& marker = bandMarkers[handleIndex];
    // The marker is a plain square filled with the band's colour, made anew each time because one
    // widget serves all three bands.
    QPixmap picture(HandleSize);
    picture.fill(QColor::fromRgba(marker.colour));
    m_stateMarker->setColorConversionHue(colorConversionHue());
    m_stateMarker->setBackgroundPixmap(picture);
    m_stateMarker->setGeometry(QRect(marker.position, HandleSize));
    if (!m_stateMarker->isVisible())
        m_stateMarker->show();
}

} // namespace PartCommon_vst_kelta_keltb
