/*
 * Builds a page with a bound column of buttons and an unbound name editor. The switch values are
 * named in the memory first, the column then gets their addresses as one list, and the assign call
 * comes last, once the page is complete.
 */
#include "widgets/gallery/ListsGalleryPage.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/gallery/GalleryPictures.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QStringList>
#include <QWidget>

namespace Widgets_vst_kelta_keltb {

QWidget* makeListsGalleryPage(GalleryMemory& memory)
{
    auto* page = new QWidget;
    page->resize(240, 200);

    constexpr int kMutes = 8;
    QStringList addresses;
    for (int i = 0; i < kMutes; ++i) {
        addresses << QStringLiteral("00GalleryMute/Switch%1").arg(i);
        memory.name(addresses.back(), 2, static_cast<short>(i), i == 2 || i == 5 ? 1 : 0);
    }
    auto* mutes = new CPluralButtons(page, "muteButtons");
    // A button is 12 high with an interval of 8, so the pitch is 20 and button 7 starts at 8 + 7 *
    // 20 = 148.
    mutes->setGeometry(10, 10, 20, 8 + kMutes * 20);
    mutes->setButtonImage(bandStrip({20, 12}, {Qt::darkGray, Qt::yellow}));
    mutes->setButtonCount(kMutes);
    mutes->setSubImages(2);
    mutes->setStartButtonPoint({0, 8});
    mutes->setVertical(true);
    mutes->setButtonInterval(8);
    mutes->setNamedAddress(addresses.join(QLatin1Char(';')));

    auto* name = new CNameEditor(page, "nameEditor");
    name->setGeometry(60, 10, 160, 24);
    name->setMaxLength(20);
    name->setText(QStringLiteral("Gallery"));

    memory.assign(*page);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
