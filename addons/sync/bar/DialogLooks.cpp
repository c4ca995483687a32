#include "addons/sync/bar/DialogLooks.h"

#include "addons/sync/bar/SyncPictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/popups/CVPopup.h"

namespace SyncInit_vst_kelta_keltb::DialogLooks {

void switchLook(COnOffButton_vst_kelta_keltb* button, QSize size)
{
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    // The strip is cut when it is given: the frame count goes first.
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(":/img/srdn_nsw_set_off_on.png", size, 2));
}

void pushLook(COnOffButton_vst_kelta_keltb* button, QSize size, const char* picture)
{
    button->setCheckable(false);
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(picture, size, 2));
}

void radioLook(CRadioButton_vst_kelta_keltb* button, QSize size)
{
    button->setnSubImages(2);
    button->setCombinedImage(SyncPictures::picture(":/img/srdn_nsw_2_l.png", size, 2));
    button->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
}

void listColours(CVPopup_vst_kelta_keltb* popup)
{
    popup->setProperty("foregroundColor", QColor(255, 102, 102));
    popup->setProperty("popupForegroundColor", QColor(153, 153, 153));
    popup->setProperty("oddLineColor", QColor(31, 31, 31));
    popup->setProperty("evenLineColor", QColor(58, 58, 58));
    popup->setProperty("selectForegroundColor", QColor(255, 255, 255));
    popup->setProperty("selectBackgroundColor", QColor(255, 102, 102));
    popup->setProperty("focusForegroundColor", QColor(255, 255, 255));
    popup->setProperty("focusBackgroundColor", QColor(143, 67, 67));
}

} // namespace SyncInit_vst_kelta_keltb::DialogLooks
