/*
 * Turns the table from keyboardRows() into live widgets and hands the panel typed pointers to the
 * ones it uses. Ui_Keyboard::setupUi drives everything: for each row makeRow picks the helper of
 * its kind, place sets the geometry, and a second pass through translateRow fills in texts and
 * addresses. The object name is the link between the steps, since frames are found by it as
 * parents and member() finds the finished widgets by it. A row's name, kind and parent therefore
 * have to agree with the lookups at the end of setupUi.
 */
#include "addons/maineditor/keyboard/KeyboardForm.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/keyboard/KeyboardTexts.h"

#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Serves as the root's default object name and as the translation context in translateRow.
// Changing it would detach the texts from the catalogue entries filed under this context.
constexpr char FormName[] = "Keyboard";

// Single way to pictures for the whole form, so each path is looked up among the panel's own rows
// and the common ones.
QPixmap pictureOf(const QString& path)
{
    return KeyboardPictures::picture(path);
}

// --- One helper per kind: creation and fixed settings --------------------

QWidget* makeFrame(QWidget* parent, const KeyRow& row)
{
    // The parent given here owns the widget, as in the other helpers, so nothing in this form
    // deletes widgets itself.
    auto* frame = new QFrame(parent);
    if ((row.options & NoFrameShape) != 0)
        frame->setFrameShape(QFrame::NoFrame);
    if ((row.options & RaisedShadow) != 0)
        frame->setFrameShadow(QFrame::Raised);
    // Tested after RaisedShadow, so a row carrying both flags ends up plain. A row with none of
    // the three flags keeps QFrame's defaults.
    if ((row.options & PlainShadow) != 0)
        frame->setFrameShadow(QFrame::Plain);
    return frame;
}

QWidget* makePictureLabel(QWidget* parent, const KeyRow& row)
{
    auto* label = new QLabel(parent);
    label->setPixmap(pictureOf(row.picture));
    return label;
}

// Shared by three kinds. With pushTriggers both directions, off to on and on to off, happen on the
// press; without it the button keeps its own default triggers. No picture is set here, so a
// HueButton row's picture field has no effect.
COnOffButton_vst_kelta_keltb* makeButton(QWidget* parent, const KeyRow& row, bool pushTriggers)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    // Without UndoOn or UndoOff the button's own undo setting stays. If a row had both, UndoOff
    // would win because it is applied last.
    if ((row.options & UndoOn) != 0)
        button->setUndoEnable(true);
    if ((row.options & UndoOff) != 0)
        button->setUndoEnable(false);
    if (pushTriggers) {
        button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
        button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    }
    return button;
}

QWidget* makeSwitch(QWidget* parent, const KeyRow& row)
{
    auto* button = makeButton(parent, row, true);
    // Has to match the picture's state count: the switch rows in KeyboardPictures.cpp, such as the
    // 48 by 22 function buttons, are declared with 2 and 1.
    button->setProperty("nSubImages", 2);
    button->setCombinedImage(pictureOf(row.picture));
    return button;
}

// Asks makeButton for no push triggers, since the button is made not checkable and holds no on or
// off state from clicks.
QWidget* makeQuickSetup(QWidget* parent, const KeyRow& row)
{
    auto* button = makeButton(parent, row, false);
    button->setCombinedImage(pictureOf(row.picture));
    button->setCheckable(false);
    // Two states by two categories, the same counts as the quick-setup rows in
    // KeyboardPictures.cpp. A picture put on these buttons later needs the same layout.
    button->setProperty("nSubImages", 2);
    button->setProperty("nImageCategories", 2);
    return button;
}

QWidget* makeHueFader(QWidget* parent, const KeyRow& row)
{
    auto* fader = new CFader_vst_kelta_keltb(parent);
    // Slide range and full slider size are the same 23 by 59 area, as wide as the 23 by 3 hue
    // handle in KeyboardPictures.cpp. Resizing the fader means changing both rectangles and the
    // row's geometry.
    fader->setProperty("slideRange", QRect(0, 0, 23, 59));
    fader->setProperty("entireSliderSize", QRect(0, 0, 23, 59));
    fader->setThumbImage(pictureOf(row.picture));
    fader->setFlipValues(true);
    fader->setProperty("stopCenterAbsolutely", true);
    return fader;
}

QWidget* makeRadio(QWidget* parent, const KeyRow& row)
{
    auto* radio = new CRadioButton_vst_kelta_keltb(parent);
    // The value this button stands for comes from the row, so radios sharing one address need
    // different values there.
    radio->setOnValue(row.value);
    radio->setCombinedImage(pictureOf(row.picture));
    radio->setProperty("nSubImages", 2);
    radio->setNumDefaultKind(0);
    radio->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
    return radio;
}

// Takes no row, as the settings are fixed. Notes 21 to 108 are 88 keys, 52 of them white: 52 * 13
// = 676 pixels, which fits the 677 wide key bed painted in KeyboardPictures.cpp.
QWidget* makeKeyboard(QWidget* parent)
{
    auto* keyboard = new CKeyboard_vst_kelta_keltb(parent);
    keyboard->setNoteNumMin(21);
    keyboard->setNoteNumMax(108);
    keyboard->setVelocityMin(0);
    keyboard->setVelocityMax(127);
    // An octave has seven white keys, 7 * 13 = 91. Octave width, key sizes and note range must
    // stay equal to the KeyBedLayout in KeyboardPictures.cpp, or the widget's keys no longer lie
    // on the painted ones.
    keyboard->setOctaveWidth(91);
    keyboard->setWhiteKeySize(QSize(13, 55));
    keyboard->setBlackKeySize(QSize(10, 32));
    keyboard->setPushKeyColor(QColor(255, 0, 30, 255));
    keyboard->setElementSelectKeyColor(QColor(153, 51, 51, 255));
    keyboard->setElementSelectOnKeyColor(QColor(255, 102, 102, 255));
    keyboard->setDisableKeyColor(QColor(51, 51, 51, 255));
    // Alpha runs from 0 to 255, so 179 is about 70 percent and the 127 below about half.
    keyboard->setDisableKeyColorAlpha(179);
    keyboard->setElementOnKeyColor(QColor(252, 215, 100, 255));
    keyboard->setElementOnKeyColorAlpha(127);
    return keyboard;
}

// Colours and picture are applied only when the row gives them; otherwise the element keeps its
// own defaults.
CExpress* makeLabel(QWidget* parent, const KeyRow& row)
{
    auto* label = new CExpress(parent);
    if (row.background.isValid())
        label->setBackgroundColor(row.background);
    if (row.foreground.isValid())
        label->setForegroundColor(row.foreground);
    if (!row.picture.isEmpty())
        label->setBackgroundPixmap(pictureOf(row.picture));
    // The row stores the alignment as a plain integer of Qt flags: 132 is AlignHCenter (4) plus
    // AlignVCenter (128). The default 0 sets no flag.
    label->setAlignment(Qt::Alignment(row.value));
    return label;
}

QWidget* makeKnob(QWidget* parent, const KeyRow& row)
{
    auto* knob = new CPopupDial_vst_kelta_keltb(parent);
    // The lambda holds its own copy of the path, so it doesn't depend on the row reference staying
    // valid. Passing a function instead of a pixmap leaves it to setUpKnob when the picture is
    // fetched.
    Looks_vst_kelta_keltb::setUpKnob(knob, [path = row.picture] { return pictureOf(path); });
    return knob;
}

QWidget* makeValueText(QWidget* parent, const KeyRow& row)
{
    auto* text = new CTextSlider_vst_kelta_keltb(parent);
    text->setOrientation(Qt::Horizontal);
    // PresetText acts in three places: it blocks editing here, turns trimming on below, and makes
    // translateRow supply the trim label.
    text->setEditable((row.options & PresetText) == 0);
    text->setForegroundColor(KeyboardTexts::FormValueRed);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if ((row.options & NoTableId) != 0)
        text->setProperty("useTableId", false);
    if ((row.options & PanOffset) != 0)
        text->setProperty("rangeOffset", -64);
    if ((row.options & ConvertK) != 0)
        text->setProperty("convertK", true);
    if ((row.options & PresetText) != 0)
        text->setProperty("trim", true);
    return text;
}

QWidget* makeAudioPopup(QWidget* parent)
{
    auto* popup = new CVPopup_vst_kelta_keltb(parent);
    Looks_vst_kelta_keltb::setUpList(popup, pictureOf(QStringLiteral(":/img/common/srdn_nsw_incdec.png")));
    popup->setProperty("trim", true);
    popup->setProperty("selectRect", QRect(0, 3, 77, 11));
    // The spin area starts at x = 77, just where the 77 wide select area ends; together they span
    // 94 pixels. Moving one edge means moving the other.
    popup->setProperty("spinRect", QRect(77, 0, 17, 17));
    popup->setProperty("textOffset", QPoint(8, 1));
    popup->setProperty("popupGeometry", QRect(-2, -30, 99, 77));
    // The list background is fetched when the list opens, not while the form is built. The
    // callback is given to the popup it captures.
    popup->setListPicturesAtOpen(
        [popup] { popup->setPopupBackgroundPixmap(pictureOf(QStringLiteral(":/img/common/srdn_pdm_m5.png"))); });
    return popup;
}

// Returns a QObject because labels are CExpress elements, which place() treats apart from the
// widgets. A new KeyKind needs a case here, since setupUi uses the result without a null check.
QObject* makeRow(QWidget* parent, const KeyRow& row)
{
    switch (row.kind) {
    case KeyKind::Frame: return makeFrame(parent, row);
    case KeyKind::PictureLabel: return makePictureLabel(parent, row);
    case KeyKind::HueButton: return makeButton(parent, row, true);
    case KeyKind::HueFader: return makeHueFader(parent, row);
    case KeyKind::Switch: return makeSwitch(parent, row);
    case KeyKind::QuickSetup: return makeQuickSetup(parent, row);
    case KeyKind::Radio: return makeRadio(parent, row);
    case KeyKind::Keyboard: return makeKeyboard(parent);
    case KeyKind::Label: return makeLabel(parent, row);
    case KeyKind::Knob: return makeKnob(parent, row);
    case KeyKind::ValueText: return makeValueText(parent, row);
    case KeyKind::AudioPopup: return makeAudioPopup(parent);
    }
    return nullptr;
}

void place(QObject* object, const KeyRow& row)
{
    // Labels take their geometry through CExpress and leave here, so ArpMinimumSize has no effect
    // on them.
    if (auto* element = qobject_cast<CExpress*>(object)) {
        element->setGeometry(row.geometry);
        return;
    }
    // The cast holds because makeRow builds a QWidget for each kind except Label. A new kind that
    // is not a widget would need its own branch above.
    auto* widget = static_cast<QWidget*>(object);
    widget->setGeometry(row.geometry);
    // Qt enlarges a widget below its new minimum, so a 10 by 8 frame would become 16 by 11 here.
    if ((row.options & ArpMinimumSize) != 0)
        widget->setMinimumSize(QSize(16, 11));
}

// --- The translated settings, in table order -------------------------------

void translateRow(QObject* object, const KeyRow& row)
{
    // Without a catalogue entry, translate() returns the source text. Named addresses and undo
    // lists pass through it too, so a catalogue must leave those strings unchanged.
    const auto tr = [](const QString& text) { return QCoreApplication::translate(FormName, text.toUtf8().constData()); };
    switch (row.kind) {
    case KeyKind::Label:
        if (!row.text.isEmpty())
            static_cast<CExpress*>(object)->setText(tr(row.text));
        // Labels stop here: an address or undo list in a Label row is not applied.
        return;
    case KeyKind::ValueText:
        object->setProperty("formatLabel", tr(row.text));
        if (!row.replaceBefore.isEmpty())
            object->setProperty("replaceBefore", tr(row.replaceBefore));
        // The trim label is set untranslated, and only where makeValueText turned trimming on.
        if ((row.options & PresetText) != 0)
            object->setProperty("trimLabel", QString(TrimLabel));
        break;
    case KeyKind::AudioPopup:
        object->setProperty("trimLabel", QString(TrimLabel));
        break;
    default:
        break;
    }
    // Applied after the format and trim settings, with the undo list ahead of the address. Empty
    // fields set no property.
    if (!row.undoList.isEmpty())
        object->setProperty("undoNamedAddressList", tr(row.undoList));
    if (!row.address.isEmpty())
        object->setProperty("namedAddress", tr(row.address));
    // The keyboard gets a second address, for the selected element, besides the one from its row.
    if (row.kind == KeyKind::Keyboard)
        object->setProperty("elementNamedAddress", tr(QStringLiteral("00kEditorState/kSelectElement")));
}

// Searches all levels below root and needs both name and type to match. A renamed row or a wrong T
// gives null rather than a build error; asking for QWidget accepts any widget class.
template <class T> T* member(const QFrame* root, const QString& name)
{
    return root->findChild<T*>(name);
}

} // namespace

// Meant to run once per root, because each call creates a full new set of children. Until it has
// run, the members are null.
void Ui_Keyboard::setupUi(QFrame* root)
{
    // A name the caller has already given is kept.
    if (root->objectName().isEmpty())
        root->setObjectName(QString::fromLatin1(FormName));
    root->resize(1014, 109);
    // Set on the root before the children exist; child widgets without a font of their own inherit
    // it.
    root->setFont(Looks_vst_kelta_keltb::formFont());
    // The panel's background: an element below every widget, turned to the hue with them.
    auto* background = new CExpress(root);
    background->setObjectName(QStringLiteral("backgroundKeyboard"));
    background->setBackgroundPixmap(pictureOf(QStringLiteral(":/img/lower/srdn_bak_key.png")));
    background->setGeometry(QRect(0, 0, 1014, 109));

    const std::vector<KeyRow>& rows = keyboardRows();
    QHash<QString, QWidget*> frames;
    std::vector<QObject*> made;
    made.reserve(rows.size());
    for (const KeyRow& row : rows) {
        // A frame has to stand above its children in the table. A parent name not met yet falls
        // back to the root, where the child's geometry would count from the panel's corner instead
        // of the frame's.
        QWidget* parent = row.parent.isEmpty() ? root : frames.value(row.parent, root);
        QObject* object = makeRow(parent, row);
        // Needed before connectSlotsByName and the member lookups, which both go by this name.
        object->setObjectName(row.name);
        place(object, row);
        // Only Frame rows are registered, so other kinds can't serve as parents.
        if (row.kind == KeyKind::Frame)
            frames.insert(row.name, static_cast<QWidget*>(object));
        made.push_back(object);
    }
    // Runs once all widgets exist. made[i] belongs to rows[i], so the first loop must push exactly
    // one object per row.
    for (std::size_t i = 0; i < made.size(); ++i)
        translateRow(made[i], rows[i]);
    // Connects root's slots named on_<object name>_<signal> to the children, which is why it
    // follows the naming.
    QMetaObject::connectSlotsByName(root);

    labelPart = member<CExpress>(root, QStringLiteral("labelPart"));
    frameHueS = member<QWidget>(root, QStringLiteral("frameHueS"));
    hueOpenButton = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("hueOpenButton"));
    frameHueL = member<QWidget>(root, QStringLiteral("frameHueL"));
    hueSlider = member<CFader_vst_kelta_keltb>(root, QStringLiteral("hueSlider"));
    hueCloseButton = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("hueCloseButton"));
    keyboardInstrument = member<CKeyboard_vst_kelta_keltb>(root, QStringLiteral("keyboardInstrument"));
    tone1Background = member<QWidget>(root, QStringLiteral("tone1Background"));
    tone2Background = member<QWidget>(root, QStringLiteral("tone2Background"));
    tone3Background = member<QWidget>(root, QStringLiteral("tone3Background"));
    functionSel1ElementLevelBackground = member<QWidget>(root, QStringLiteral("functionSel1ElementLevelBackground"));
    functionSel1ElementVolumeBackground = member<QWidget>(root, QStringLiteral("functionSel1ElementVolumeBackground"));
    eqBackground = member<QWidget>(root, QStringLiteral("eqBackground"));
    effectBackground = member<QWidget>(root, QStringLiteral("effectBackground"));
    arpBackground = member<QWidget>(root, QStringLiteral("arpBackground"));
    functionSel2ElementLevelBackground = member<QWidget>(root, QStringLiteral("functionSel2ElementLevelBackground"));
    functionSel2ElementVolumeBackground = member<QWidget>(root, QStringLiteral("functionSel2ElementVolumeBackground"));
    btnFuncSel2VolumePan = member<QWidget>(root, QStringLiteral("btnFuncSel2VolumePan"));
    dialDepth = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialDepth"));
    textDepth = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textDepth"));
    dialPortamento = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialPortamento"));
    textPortamento = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textPortamento"));
    btnPortamento = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("btnPortamento"));
    dialSustain = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialSustain"));
    textSustain = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textSustain"));
    dialRelease = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialRelease"));
    textRelease = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textRelease"));
    // The order is fixed by position: depth, portamento, sustain, release at index 0 to 3.
    normalVoiceCaptions = {member<CExpress>(root, QStringLiteral("labelDepth")),
                           member<CExpress>(root, QStringLiteral("labelPortamento")),
                           member<CExpress>(root, QStringLiteral("labelSustain")),
                           member<CExpress>(root, QStringLiteral("labelRelease"))};
    dialTempo = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialTempo"));
    textTempo = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textTempo"));
    labelTempoExternal = member<CExpress>(root, QStringLiteral("labelTempoExternal"));
    dialChorusSend = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialChorusSend"));
    textChorusSend = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textChorusSend"));
    dialReverbSend = member<CPopupDial_vst_kelta_keltb>(root, QStringLiteral("dialReverbSend"));
    textReverbSend = member<CTextSlider_vst_kelta_keltb>(root, QStringLiteral("textReverbSend"));
    for (int n = 1; n <= 6; ++n) {
        // Object names count from 1 and the arrays from 0: n = 1 stores ledCtrlSet1 at index 0, n
        // = 6 stores ledCtrlSet6 at index 5.
        const auto at = static_cast<std::size_t>(n - 1);
        ledCtrlSet[at] = member<CExpress>(root, QStringLiteral("ledCtrlSet%1").arg(n));
        labelCtrlSet[at] = member<CExpress>(root, QStringLiteral("labelCtrlSet%1").arg(n));
        btnQuickSetup[at] = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("btnQuickSetup%1").arg(n));
    }
    usbIOMode = member<CVPopup_vst_kelta_keltb>(root, QStringLiteral("usbIOMode"));
    labelAudioConnection = member<CExpress>(root, QStringLiteral("labelAudioConnection"));
    labelDirectMonitor1 = member<CExpress>(root, QStringLiteral("labelDirectMonitor1"));
    labelDirectMonitor2 = member<CExpress>(root, QStringLiteral("labelDirectMonitor2"));
    btnDirectMonitor1 = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("btnDirectMonitor1"));
    btnDirectMonitor2 = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("btnDirectMonitor2"));
    btnLocal = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("btnLocal"));
    labelLocal = member<CExpress>(root, QStringLiteral("labelLocal"));
    midiMonitorSw = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("midiMonitorSw"));
    labelMidiThru = member<CExpress>(root, QStringLiteral("labelMidiThru"));
    midiThruSw = member<COnOffButton_vst_kelta_keltb>(root, QStringLiteral("midiThruSw"));
}

} // namespace MainEditor_vst_kelta_keltb
