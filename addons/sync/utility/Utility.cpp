/*
 * Builds the hardware utility dialog in code and ties nearly all its value controls to system
 * parameters by named address, so those controls need no handlers here. Only the tuning frequency
 * is worked out in this file: each change of the tune dial rewrites a label in hertz. Construction
 * lays out the controls and fills that label; initialize() is a separate step, which uses the
 * memory interface to watch the online state. Any state but ready closes the dialog. The store
 * button stores the system data and then closes, while the close button and Escape only close.
 */
#include "addons/sync/utility/Utility.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <cmath>

namespace SyncInit_vst_kelta_keltb {

namespace {

using DialogLooks::placed;

constexpr int OnlineAndReady = ConsoleAddresses_vst_kelta_keltb::Online::Ready;

QFont utilityFont()
{
    return QFont(QStringLiteral("SOREL VJ font 8"), 6, 50);
}

// A control bound to the parameter of the named address.
template <class W> W* placed(QWidget* parent, const char* name, QRect geometry, const char* address)
{
    // Calls the three-argument placed() brought in from DialogLooks; the extra address argument
    // tells the two overloads apart, so this does not call itself.
    W* widget = placed<W>(parent, name, geometry);
    widget->setNamedAddress(QString::fromLatin1(address));
    return widget;
}

// A dial and a value field can be given the same address, as note shift and tune are; they have no
// connection to each other in this file and share only the parameter.
CPopupDial_vst_kelta_keltb* knob(QWidget* parent, const char* name, QRect geometry, const char* address)
{
    auto* dial = placed<CPopupDial_vst_kelta_keltb>(parent, name, geometry, address);
    dial->setFont(QFont(QStringLiteral("SOREL VJ font 7 Bold"), 5, 50));
    // Click focus keeps the dial out of the Tab order, though a mouse press still focuses it.
    dial->setFocusPolicy(Qt::ClickFocus);
    dial->setOrientation(Qt::Horizontal);
    // The number of sub-images belongs to the picture set on the next line, so the two have to
    // change together.
    dial->setnSubImages(121);
    dial->setCombinedImage(SyncPictures::picture(":/img/srdn_knb_l_center.png"));
    // Properties set by name are not checked when compiling: a misspelt name would quietly become
    // a new dynamic property and have no effect on the dial.
    dial->setProperty("disabledImageIndex", -1);
    dial->setProperty("tableId", 5);
    dial->setProperty("popupImage", SyncPictures::picture(":/img/srdn_knb_pop_up.png"));
    dial->setProperty("popupLabelRect", QRect(22, 76, 51, 12));
    dial->setProperty("popupLabelColor", QColor(Qt::white));
    return dial;
}

CTextSlider_vst_kelta_keltb* valueText(QWidget* parent, const char* name, QRect geometry, const char* address)
{
    auto* text = placed<CTextSlider_vst_kelta_keltb>(parent, name, geometry, address);
    text->setFont(utilityFont());
    text->setOrientation(Qt::Horizontal);
    text->setProperty("editable", true);
    text->setProperty("foregroundColor", DialogLooks::ValueTextColor);
    // Qt::Alignment is a flags type without a QVariant constructor of its own, so it is wrapped
    // with fromValue().
    text->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
    return text;
}

// size: the picture suffix of the list ("m", "s", "sm", "sm5"; "sm5" with the "sm" arrows).
CVPopup_vst_kelta_keltb* list(QWidget* parent, const char* name, QRect geometry, const char* address,
                              const char* size, QPoint textOffset)
{
    // The QByteArray makes this a comparison of characters; two plain char pointers would be
    // compared by address. So "sm5" takes the arrows of "sm", and "m" keeps its own.
    const char* arrows = QByteArray(size) == "sm5" ? "sm" : size;
    auto* popup = DialogLooks::valueList(parent, name, geometry, {size, arrows, -78, 173, 0, textOffset});
    popup->setNamedAddress(QString::fromLatin1(address));
    popup->setFont(utilityFont());
    return popup;
}

COnOffButton_vst_kelta_keltb* switchButton(QWidget* parent, const char* name, QRect geometry,
                                           const char* address)
{
    auto* button = placed<COnOffButton_vst_kelta_keltb>(parent, name, geometry, address);
    DialogLooks::switchLook(button);
    return button;
}

} // namespace

// setupUi() has to come first, because it creates the tune dial and the label that the connection
// and updateTune() use.
Utility_vst_kelta_keltb::Utility_vst_kelta_keltb(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    installShortcut(QStringLiteral("Escape"), SLOT(close()));
    connect(tune, &QAbstractSlider::valueChanged, this, &Utility_vst_kelta_keltb::updateTune);
    // valueChanged is emitted only on a change, so the label needs this call to show a frequency
    // from the start.
    updateTune();
}

void Utility_vst_kelta_keltb::setupUi()
{
    setObjectName(QStringLiteral("utility"));
    resize(1014, 655);
    setFont(utilityFont());
    setContextMenuPolicy(Qt::NoContextMenu);
    // The background covers the whole dialog from (0, 0) and is the parent of the controls below,
    // so their positions are also positions in the dialog.
    auto* background = placed<CBgFrame_vst_kelta_keltb>(this, "utilityBackground", QRect(0, 0, 1014, 655));
    background->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_hard_utility.png"));
    auto* close = placed<COnOffButton_vst_kelta_keltb>(background, "btnClose", QRect(77, 60, 21, 21));
    DialogLooks::pushLook(close, ":/img/srdn_nsw_close.png");
    knob(background, "noteShift", QRect(174, 183, 31, 31), "00kSystemParam8/kMasterNoteShift");
    auto* noteShiftText =
        valueText(background, "textNoteShift", QRect(203, 184, 28, 10), "00kSystemParam8/kMasterNoteShift");
    noteShiftText->setProperty("formatLabel", QStringLiteral("%.0f"));
    noteShiftText->setProperty("replaceBefore", QStringLiteral("semi$"));
    tune = knob(background, "tune", QRect(255, 183, 31, 31), "00kSystemParam16/kMasterTune");
    auto* tuneText =
        valueText(background, "textTune", QRect(284, 184, 38, 10), "00kSystemParam16/kMasterTune");
    tuneText->setProperty("useTableId", false);
    // The divisor 10 and the offset 1024 are the numbers that tuneFrequencyText() uses too; if
    // they change here alone, field and frequency label disagree.
    tuneText->setProperty("rangeDiv", 10);
    tuneText->setProperty("rangeOffset", -1024);
    tuneText->setProperty("formatLabel", QStringLiteral("%.1f"));
    // Kept as a member and given no address, because updateTune() writes its text.
    labelTuneFreq =
        placed<CLabelDisplay_vst_kelta_keltb>(background, "labelTuneFreq", QRect(336, 184, 60, 10));
    labelTuneFreq->setAlignment(Qt::Alignment(0x85));
    labelTuneFreq->setForegroundColor(DialogLooks::ValueTextColor);
    list(background, "powerOnMode", QRect(444, 180, 94, 17), "00kSystemParam8/kPowerOnMode", "m",
         QPoint(8, 1));
    list(background, "basicReceiveChannel", QRect(173, 281, 54, 17), "00kSystemParam8/kBasicReceiveChannel",
         "s", QPoint(7, 1));
    list(background, "basicTransmitChannel", QRect(173, 325, 54, 17), "00kSystemParam8/kBasicTransmitChannel",
         "s", QPoint(7, 1));
    list(background, "midiSync", QRect(358, 281, 72, 17), "00kSystemSeqParam8/kMidiSync", "sm", QPoint(8, 1));
    switchButton(background, "clockOut", QRect(361, 325, 41, 17), "00kSystemSeqParam8/kMidiClockOut");
    switchButton(background, "bankSelect", QRect(495, 281, 41, 17),
                 "00kSystemParam8/kReceiveTransmitBankSelect");
    switchButton(background, "programChange", QRect(495, 325, 41, 17),
                 "00kSystemParam8/kReceiveTransmitProgramChange");
    switchButton(background, "localControl", QRect(613, 281, 41, 17), "00kSystemParam8/kLocalSwitch");
    auto* reset = list(background, "controllerReset", QRect(740, 281, 72, 17),
                       "00kSystemParam8/kControllerReset", "sm5", QPoint(8, 1));
    reset->setProperty("popupGeometry", QRect(-2, -30, 77, 77));
    reset->setProperty("popupItems", 5);
    auto* store = placed<COnOffButton_vst_kelta_keltb>(background, "btnStore", QRect(451, 535, 41, 17));
    DialogLooks::pushLook(store, ":/img/srdn_nsw_set_store.png");

    // The local variable close hides the member function of that name in this method, so the slot
    // is written with its class.
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    connect(store, &QAbstractButton::clicked, this, &Utility_vst_kelta_keltb::accept);
    // Looks for children by object name, so it has to run after the controls exist and have their
    // names.
    QMetaObject::connectSlotsByName(this);
}

QString Utility_vst_kelta_keltb::tuneFrequencyText(int value)
{
    // The value counts tenths of a cent around 1024, and 1200 cents double the frequency. 1024
    // gives 440.0Hz, 2024 is 100 cents higher and gives 466.2Hz, and 0 is 102.4 cents lower and
    // gives 414.7Hz.
    const double frequency = 440.0 * std::pow(2.0, ((value - 1024) / 10.0) / 1200.0);
    return QString::asprintf("%.1fHz", frequency);
}

// Takes no argument and reads the dial itself, so that the constructor can call it as well as the
// dial's signal.
void Utility_vst_kelta_keltb::updateTune()
{
    labelTuneFreq->setText(tuneFrequencyText(tune->value()));
}

// Needs memapi() to be available. The slot is passed as text and looked up at run time, so
// renaming onlineChanged(int) or changing its parameter still compiles but breaks the
// notification.
void Utility_vst_kelta_keltb::initialize()
{
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb::Create(
        *memapi(), this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(onlineChanged(int)));
}

// Closes without storing, whichever state other than ready is reported.
void Utility_vst_kelta_keltb::onlineChanged(int state)
{
    if (state != OnlineAndReady)
        close();
}

// The one path in this class that stores; the request goes out before the dialog closes.
void Utility_vst_kelta_keltb::accept()
{
    memapi()->MAPI_storeSystem();
    close();
}

} // namespace SyncInit_vst_kelta_keltb
