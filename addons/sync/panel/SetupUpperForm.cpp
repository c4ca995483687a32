/*
 * Builds the panel's widgets at fixed pixel places and gives them their first labels. setupUi()
 * works from the outer frame inwards with small helpers that create a widget and give it its look,
 * and ends with retranslateUi(), which fills the popups. The widgets are kept in the form's
 * pointer members, which the panel class uses once setupUi() has run. Places are relative to the
 * parent, so moving a background moves all that lies on it.
 */
#include "addons/sync/panel/SetupUpperForm.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QStackedWidget>

namespace SyncInit_vst_kelta_keltb {

using DialogLooks::placed;

namespace {

const char* const Context = "setupUpper";

QFont formFont()
{
    QFont font(QStringLiteral("SOREL VJ font 8"), 6, 50);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// parent may be null for a page that a stack takes over afterwards; the caller then has to add it
// there to give it an owner.
CBgFrame_vst_kelta_keltb* background(QWidget* parent, const char* name, QRect geometry, const char* picture)
{
    auto* frame = placed<CBgFrame_vst_kelta_keltb>(parent, name, geometry);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setBackgroundPixmap(SyncPictures::picture(picture));
    return frame;
}

// Switch look: pushed on and off, two pictures.
COnOffButton_vst_kelta_keltb* switchButton(QWidget* parent, const char* name, QRect geometry)
{
    auto* button = placed<COnOffButton_vst_kelta_keltb>(parent, name, geometry);
    DialogLooks::switchLook(button);
    return button;
}

// Radio look.
CRadioButton_vst_kelta_keltb* radio(QWidget* parent, const char* name, QRect geometry)
{
    auto* button = placed<CRadioButton_vst_kelta_keltb>(parent, name, geometry);
    DialogLooks::radioLook(button);
    return button;
}

// Port popup look.
CVPopup_vst_kelta_keltb* portPopup(QWidget* parent, const char* name, QRect geometry)
{
    auto* popup = placed<CVPopup_vst_kelta_keltb>(parent, name, geometry);
    popup->setFont(formFont());
    popup->setFocusPolicy(Qt::ClickFocus);
    popup->setOrientation(Qt::Horizontal);
    popup->setSpinImage(SyncPictures::picture(":/img/srdn_nsw_incdec.png"));
    popup->setProperty("trim", true);
    popup->setProperty("trimAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter)));
    popup->setProperty("popupOpacity", 1.0);
    // Text and spin buttons share the 124 by 17 pixels that the callers pass: 107 for the text and
    // 17 for the buttons. Another width needs both rectangles changed.
    popup->setProperty("selectRect", QRect(0, 3, 107, 11));
    popup->setProperty("spinRect", QRect(107, 0, 17, 17));
    popup->setProperty("textOffset", QPoint(2, 1));
    // The same sums as in smallPopup() for 13 items: 13 * 13 + 4 = 173 high, starting 6 * 13 = 78
    // above the popup.
    popup->setProperty("popupGeometry", QRect(-2, -78, 129, 173));
    popup->setPopupBackgroundPixmap(SyncPictures::picture(":/img/srdn_pdm_l.png"));
    popup->setItemUpImage(SyncPictures::picture(":/img/srdn_pdm_arw_up_l.png"));
    popup->setItemDownImage(SyncPictures::picture(":/img/srdn_pdm_arw_dow_l.png"));
    DialogLooks::listColours(popup);
    return popup;
}

CLabelDisplay_vst_kelta_keltb* directionText(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = placed<CLabelDisplay_vst_kelta_keltb>(parent, name, geometry);
    label->setFont(formFont());
    label->setForegroundColor(QColor(255, 255, 255));
    return label;
}

// Holds references to the form's pointer members, so that directionGroup() can set them for its
// caller. It lives for one call and owns nothing.
struct DirectionGroup {
    QFrame*& frame;
    CExpress*& label;
    CRadioButton_vst_kelta_keltb*& pc;
    COnOffButton_vst_kelta_keltb*& toggle;
    CRadioButton_vst_kelta_keltb*& vj;
};

void directionGroup(QWidget* parent, const DirectionGroup& group, const char* frameName, int y,
                    const char* label, const char* pc, const char* toggle, const char* vj)
{
    // The frame comes first because it is the parent of the rest. One frame for each group also
    // keeps the radios apart: Qt's auto-exclusive buttons go by parent, so in a shared frame a
    // choice for one item would undo that of another.
    group.frame = placed<QFrame>(parent, frameName, QRect(231, y, 125, 19));
    group.frame->setFrameShape(QFrame::NoFrame);
    group.frame->setFrameShadow(QFrame::Raised);
    // Made before the buttons and so stacked beneath them: it reaches from x 24 to 100, while the
    // buttons fill 0 to 45, 45 to 80 and 80 to 125.
    group.label = placed<CExpress>(group.frame, label, QRect(24, 1, 76, 17));
    group.pc = radio(group.frame, pc, QRect(0, 0, 45, 19));
    group.toggle = placed<COnOffButton_vst_kelta_keltb>(group.frame, toggle, QRect(45, 0, 35, 19));
    // Keeps no on or off state: the direction is held by the two radios, and the panel acts on
    // this button's pressed signal.
    group.toggle->setCheckable(false);
    group.toggle->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    group.toggle->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    group.vj = radio(group.frame, vj, QRect(80, 0, 45, 19));
    group.vj->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A short list beside its increment buttons: the device number, the MIDI
// service. Its open list shows that many items round the chosen one.
CVPopup_vst_kelta_keltb* smallPopup(QWidget* parent, const char* name, QRect geometry, int items)
{
    auto* popup = placed<CVPopup_vst_kelta_keltb>(parent, name, geometry);
    popup->setFont(formFont());
    popup->setFocusPolicy(Qt::ClickFocus);
    popup->setOrientation(Qt::Horizontal);
    popup->setProperty("popupOpacity", 1.0);
    popup->setSpinImage(SyncPictures::picture(":/img/srdn_nsw_incdec.png"));
    popup->setProperty("selectRect", QRect(0, 3, 37, 11));
    popup->setProperty("spinRect", QRect(37, 0, 17, 17));
    popup->setProperty("textOffset", QPoint(7, 1));
    const int itemHeight = 13;
    // 13 items give a height of 173 and a start 78 above the popup; 3 items give 43 and 13. The
    // halving drops the remainder, so an odd count has as many rows above the middle one as below
    // it.
    const int height = items * itemHeight + 4;
    popup->setProperty("popupGeometry", QRect(-2, -(items / 2) * itemHeight, 59, height));
    popup->setProperty("popupItems", items);
    popup->setPopupBackgroundPixmap(SyncPictures::picture(":/img/srdn_pdm_s.png"));
    popup->setItemUpImage(SyncPictures::picture(":/img/srdn_pdm_arw_up_s.png"));
    popup->setItemDownImage(SyncPictures::picture(":/img/srdn_pdm_arw_dow_s.png"));
    DialogLooks::listColours(popup);
    return popup;
}

} // namespace

void SetupUpperForm::setupUi(QFrame* frame)
{
    // A name the creator has already given is kept.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("setupUpper"));
    frame->resize(564, 300);
    frame->setFont(formFont());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);

    // Both alerts take the same rectangle, so no more than one may be shown at a time; the panel's
    // dataPortChanged() sees to that.
    lblMessage1 = placed<CExpress>(frame, "lblMessage1", QRect(78, 20, 406, 16));
    lblMessage1->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_txt_alert_setup.png"));
    lblMessage2 = placed<CExpress>(frame, "lblMessage2", QRect(78, 20, 406, 16));
    lblMessage2->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_txt_alert_2_setup.png"));
    // Covers the place of both alerts and, being made later, lies above them. It ends at y 50,
    // just short of the background that starts at 52.
    lblServiceProblem = placed<QLabel>(frame, "lblServiceProblem", QRect(20, 2, 524, 48));
    lblServiceProblem->setWordWrap(true);
    lblServiceProblem->setAlignment(Qt::AlignCenter);
    // Needed for the Window colour set below: a label does not fill its background with it by
    // default.
    lblServiceProblem->setAutoFillBackground(true);
    QFont problemFont = lblServiceProblem->font();
    problemFont.setFamily(QStringLiteral("DejaVu Sans"));
    problemFont.setPixelSize(11);
    lblServiceProblem->setFont(problemFont);
    QPalette problemColours = lblServiceProblem->palette();
    problemColours.setColor(QPalette::Window, QColor(0x7a, 0x1e, 0x1e));
    problemColours.setColor(QPalette::WindowText, Qt::white);
    lblServiceProblem->setPalette(problemColours);
    lblServiceProblem->hide();
    // The remaining widgets lie on this background, so their y counts from 52: btnMaster at 146
    // stands at 198 in the frame.
    setupUpperBackground =
        background(frame, "setupUpperBackground", QRect(0, 52, 564, 248), ":/img/srdn_bak_set_and_sync.png");

    stackPortTypeBackground =
        placed<QStackedWidget>(setupUpperBackground, "stackPortTypeBackground", QRect(149, 12, 329, 112));
    // Both pages are made without a parent, and addWidget() hands them to the stack, which then
    // owns them. The order of adding sets the page numbers, 0 for this one and 1 for the detail
    // page, which the panel uses to switch.
    usbBackground = background(nullptr, "usbBackground", QRect(0, 0, 329, 112), ":/img/srdn_bak_usb.png");
    lstUSBPort = portPopup(usbBackground, "lstUSBPort", QRect(61, 34, 124, 17));
    stackPortTypeBackground->addWidget(usbBackground);
    usbDetailBackground =
        background(nullptr, "usbDetailBackground", QRect(0, 0, 329, 112), ":/img/srdn_bak_usb_detail.png");
    lstInpPort1 = portPopup(usbDetailBackground, "lstInpPort1", QRect(61, 34, 124, 17));
    lstInpPort4 = portPopup(usbDetailBackground, "lstInpPort4", QRect(61, 76, 124, 17));
    lstOutPort1 = portPopup(usbDetailBackground, "lstOutPort1", QRect(200, 34, 124, 17));
    lstOutPort4 = portPopup(usbDetailBackground, "lstOutPort4", QRect(200, 76, 124, 17));
    stackPortTypeBackground->addWidget(usbDetailBackground);

    btnUsbDetail = switchButton(setupUpperBackground, "btnUsbDetail", QRect(101, 67, 41, 17));
    // The three sync rows are 42 pixels apart: buttons at 146, 188 and 230, direction frames one
    // pixel higher, and texts at 150, 192 and 234. A moved row needs all three changed.
    btnMaster = switchButton(setupUpperBackground, "btnMaster", QRect(101, 146, 41, 17));
    directionGroup(setupUpperBackground,
                   {MasterBackground, labelMasterDirection, btnMasterPC, btnMasterToggle, btnMasterVJ},
                   "MasterBackground", 145, "labelMasterDirection", "btnMasterPC", "btnMasterToggle",
                   "btnMasterVJ");
    btnCurrent = switchButton(setupUpperBackground, "btnCurrent", QRect(101, 188, 41, 17));
    btnVoice = switchButton(setupUpperBackground, "btnVoice", QRect(101, 230, 41, 17));
    directionGroup(setupUpperBackground,
                   {currentBackground, labelCurrentDirection, btnCurrentPC, btnCurrentToggle, btnCurrentVJ},
                   "currentBackground", 187, "labelCurrentDirection", "btnCurrentPC", "btnCurrentToggle",
                   "btnCurrentVJ");
    directionGroup(
        setupUpperBackground, {voiceBackground, labelVoiceDirection, btnVoicePC, btnVoiceToggle, btnVoiceVJ},
        "voiceBackground", 229, "labelVoiceDirection", "btnVoicePC", "btnVoiceToggle", "btnVoiceVJ");

    lstDeviceNumber = smallPopup(setupUpperBackground, "lstDeviceNumber", QRect(489, 46, 54, 17), 13);
    lstMidiService = smallPopup(setupUpperBackground, "lstMidiService", QRect(489, 94, 54, 17), 3);

    textMasterDirection =
        directionText(setupUpperBackground, "textMasterDirection", QRect(370, 150, 100, 10));
    textCurrentDirection =
        directionText(setupUpperBackground, "textCurrentDirection", QRect(370, 192, 100, 10));
    textVoiceDirection = directionText(setupUpperBackground, "textVoiceDirection", QRect(370, 234, 100, 10));
    btnAutoStart = switchButton(setupUpperBackground, "btnAutoStart", QRect(489, 188, 41, 17));

    // Has to follow the creation of the popups, as it sets labels on them. The connecting by name
    // also needs the finished object names.
    retranslateUi(frame);
    QMetaObject::connectSlotsByName(frame);
}

void SetupUpperForm::retranslateUi(QFrame*)
{
    // A single label leaves these popups with one entry until the port lists are loaded. Calling
    // this again puts that entry back in place of a loaded list, so the port preferences must then
    // be loaded again.
    for (CVPopup_vst_kelta_keltb* popup : {lstUSBPort, lstInpPort1, lstInpPort4, lstOutPort1, lstOutPort4}) {
        popup->setLabels(QCoreApplication::translate(Context, "No Assign"));
        // Port names often end in letters that a ligature mark would seem
        // to continue: three full stops, which every font draws.
        popup->setProperty("trimLabel", QStringLiteral("..."));
        popup->setUndoNamedAddressList(QString());
        popup->setNamedAddress(QString());
    }
    // The panel saves the popup's value and not the label, so a translation has to keep the number
    // and order of the entries.
    lstDeviceNumber->setLabels(
        QCoreApplication::translate(Context, "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16"));
    lstDeviceNumber->setNamedAddress(QString());
    // In the order of Transport_vst_kelta_keltb::MidiService.
    lstMidiService->setLabels(QCoreApplication::translate(Context, "Auto;JACK;ALSA"));
    lstMidiService->setNamedAddress(QString());
    lstMidiService->setToolTip(QCoreApplication::translate(
        Context, "The MIDI service the editor uses from its next start: Auto takes JACK while a JACK server "
                 "runs, else ALSA."));
}

} // namespace SyncInit_vst_kelta_keltb
