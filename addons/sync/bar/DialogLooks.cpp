/*
 * Gives the widgets of the add-on's dialogs a common appearance and builds the ready-made ones.
 * The functions that return a widget create it through placed(), which names and positions it, and
 * then apply pictures, triggers and colours; the look functions can also be used alone on a widget
 * that a form already has. No state is kept here. The order of the setter calls matters where a
 * picture is cut into frames.
 */
#include "addons/sync/bar/DialogLooks.h"

#include "addons/sync/bar/SyncPictures.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/popups/CVPopup.h"

namespace SyncInit_vst_kelta_keltb::DialogLooks {

// Leaves the checkable setting as the widget has it, unlike pushLook and checkLook, which set it
// themselves.
void switchLook(COnOffButton_vst_kelta_keltb* button)
{
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    // The strip is cut when it is given: the frame count goes first.
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(":/img/srdn_nsw_set_off_on.png"));
}

void pushLook(COnOffButton_vst_kelta_keltb* button, const char* picture)
{
    button->setCheckable(false);
    // Two frames must be set before the picture, for the same reason as in switchLook; checkLook
    // and radioLook keep this order too.
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(picture));
}

void checkLook(COnOffButton_vst_kelta_keltb* button)
{
    button->setCheckable(true);
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(":/img/srdn_nsw_2_l.png"));
}

// The new button is a child of parent, which deletes it; the caller must not. The same holds for
// the other functions here that return a widget.
COnOffButton_vst_kelta_keltb* pushButton(QWidget* parent, const char* name, QRect geometry,
                                         const char* picture)
{
    auto* button = placed<COnOffButton_vst_kelta_keltb>(parent, name, geometry);
    pushLook(button, picture);
    return button;
}

COnOffButton_vst_kelta_keltb* checkBox(QWidget* parent, const char* name, QRect geometry)
{
    auto* box = placed<COnOffButton_vst_kelta_keltb>(parent, name, geometry);
    checkLook(box);
    return box;
}

CPluralButtons_vst_kelta_keltb* checkRow(QWidget* parent, const char* name, QRect geometry, int count,
                                         int interval)
{
    auto* row = placed<CPluralButtons_vst_kelta_keltb>(parent, name, geometry);
    // Takes the focus on a click but is passed over by the Tab key.
    row->setFocusPolicy(Qt::ClickFocus);
    row->setButtonImage(SyncPictures::picture(":/img/srdn_nsw_2_l.png"));
    row->setButtonCount(count);
    row->setSubImages(2);
    row->setStartButtonPoint(QPoint(3, 3));
    row->setVertical(false);
    // Lays the buttons out: the count, picture and start point go first.
    row->setButtonInterval(interval);
    return row;
}

void radioLook(CRadioButton_vst_kelta_keltb* button)
{
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(":/img/srdn_nsw_2_l.png"));
    button->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
}

// The colours are set by property name, which the compiler cannot check: with a misspelt name
// setProperty only adds a dynamic property and the widget keeps its old colour.
void listColours(CVPopup_vst_kelta_keltb* popup)
{
    popup->setProperty("foregroundColor", ValueTextColor);
    popup->setProperty("popupForegroundColor", QColor(153, 153, 153));
    popup->setProperty("oddLineColor", QColor(31, 31, 31));
    popup->setProperty("evenLineColor", QColor(58, 58, 58));
    popup->setProperty("selectForegroundColor", QColor(255, 255, 255));
    popup->setProperty("selectBackgroundColor", QColor(255, 102, 102));
    popup->setProperty("focusForegroundColor", QColor(255, 255, 255));
    popup->setProperty("focusBackgroundColor", QColor(143, 67, 67));
}

// The rectangles follow from the width. For a list 100 wide, the text area is 83 wide, the spin
// buttons take the 17 from x = 83 on, and the popup runs from x = -2 over 105 pixels. The heights
// in the looks centre the popup on a list 17 high: -78 + 173 / 2 and -30 + 77 / 2 both give 8.5.
CVPopup_vst_kelta_keltb* valueList(QWidget* parent, const char* name, QRect geometry, const ListLook& look)
{
    auto* popup = placed<CVPopup_vst_kelta_keltb>(parent, name, geometry);
    const int w = geometry.width();
    popup->setOrientation(Qt::Horizontal);
    popup->setProperty("popupOpacity", 1.0);
    popup->setSpinImage(SyncPictures::picture(":/img/srdn_nsw_incdec.png"));
    popup->setProperty("selectRect", QRect(0, 3, w - 17, 11));
    popup->setProperty("spinRect", QRect(w - 17, 0, 17, 17));
    popup->setProperty("textOffset", look.textOffset);
    popup->setProperty("popupGeometry", QRect(-2, look.popupTop, w + 5, look.popupHeight));
    if (look.popupItems != 0)
        popup->setProperty("popupItems", look.popupItems);
    // QByteArray makes the joining with + possible. Popup and arrows have separate suffixes
    // because looks share arrows: LookL5 takes srdn_pdm_l5.png for the popup but
    // srdn_pdm_arw_up_l.png for the arrow.
    const QByteArray suffix(look.suffix);
    const QByteArray arrows(look.arrows);
    popup->setPopupBackgroundPixmap(
        SyncPictures::picture(QByteArray(":/img/srdn_pdm_" + suffix + ".png").constData()));
    popup->setItemUpImage(
        SyncPictures::picture(QByteArray(":/img/srdn_pdm_arw_up_" + arrows + ".png").constData()));
    popup->setItemDownImage(
        SyncPictures::picture(QByteArray(":/img/srdn_pdm_arw_dow_" + arrows + ".png").constData()));
    listColours(popup);
    return popup;
}

// Works on its own copy: "A;B" comes back as "A,B" and the caller's string is unchanged. The
// result is for display, since it may differ from the real name.
QString labelSafe(QString name)
{
    return name.replace(QLatin1Char(';'), QLatin1Char(','));
}

// Replaces within each entry and neither drops nor joins any, so the indexes stay valid, also for
// empty names.
QStringList labelSafe(QStringList names)
{
    for (QString& name : names)
        name = labelSafe(name);
    return names;
}

} // namespace SyncInit_vst_kelta_keltb::DialogLooks
