/*
 * Builds a page with two popups that share one look from makePopup and differ in where their value
 * comes from. The first is given labels and a value directly. The second is given only an address,
 * whose value is named in the memory beforehand; the assign call at the end binds it.
 */
#include "widgets/gallery/PopupsGalleryPage.h"

#include "widgets/gallery/GalleryPictures.h"
#include "widgets/popups/CVPopup.h"

#include <QWidget>

namespace Widgets_vst_kelta_keltb {

namespace {

// A popup with the page's look; its list opens six rows above and below.
CVPopup* makePopup(QWidget& page, const char* name, QPoint at)
{
    using P = PopupsPagePoints;
    auto* popup = new CVPopup(&page);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setGeometry(QRect(at, QSize(136, 20)));
    // setProperty looks the name up at run time, so a misspelt one still compiles and merely
    // returns false, leaving the intended property unset.
    popup->setProperty("selectRect", P::selectRect);
    popup->setProperty("spinRect", P::spinRect);
    popup->setProperty("spinImage", bandStrip({32, 16}, {P::spinColour, Qt::cyan, Qt::magenta}));
    // Rows are 17 high: the list starts 6 * 17 = 102 above the popup's top and is 13 * 17 + 4 =
    // 225 high.
    popup->setProperty("popupGeometry", QRect(0, -6 * 17, 136, 13 * 17 + 4));
    popup->setProperty("backgroundColor", P::selectColour);
    popup->setProperty("foregroundColor", QColor(Qt::white));
    popup->setProperty("popupBackgroundColor", QColor(10, 10, 20));
    popup->setProperty("selectBackgroundColor", P::selectColour);
    popup->setProperty("selectForegroundColor", QColor(Qt::white));
    popup->setProperty("evenLineColor", QColor(40, 40, 48));
    popup->setProperty("oddLineColor", QColor(50, 50, 60));
    popup->setProperty("popupForegroundColor", QColor(Qt::lightGray));
    popup->setProperty("focusBackgroundColor", QColor(70, 90, 160));
    popup->setProperty("focusForegroundColor", QColor(Qt::white));
    return popup;
}

} // namespace

QWidget* makePopupsGalleryPage(GalleryMemory& memory)
{
    auto* page = new QWidget;
    page->resize(300, 80);

    CVPopup* effect = makePopup(*page, "effectType", {10, 10});
    effect->setProperty("categorySplit", QStringLiteral(":"));
    effect->setLabels(QStringLiteral("Reverb:Hall;Reverb:Room;Delay:Echo;Thru"));
    // Labels count from 0, so 1 picks Reverb:Room, of which the part after the split is shown.
    effect->setValue(1);

    memory.name(QStringLiteral("00Gallery/Level"), 3, 0, 64);
    CVPopup* level = makePopup(*page, "level", {10, 45});
    level->setNamedAddress(QStringLiteral("00Gallery/Level"));

    memory.assign(*page);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
