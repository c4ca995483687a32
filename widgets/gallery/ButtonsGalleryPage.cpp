/*
 * Builds an unparented page of buttons bound to two named values, and the caller takes over the
 * page. The addresses are given their values first, then each button is made a child of the page
 * and told its address, and the closing assign binds them in one pass.
 */
#include "widgets/gallery/ButtonsGalleryPage.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QWidget>

namespace Widgets_vst_kelta_keltb {

QWidget* makeButtonsGalleryPage(GalleryMemory& memory)
{
    auto* page = new QWidget;
    page->resize(240, 120);
    memory.name(QStringLiteral("00Gallery/Switch"), 1, 0, 1);
    memory.name(QStringLiteral("00Gallery/Mode"), 1, 1, 1);

    auto* onOff = new COnOffButton(page, "switch");
    onOff->setGeometry(10, 10, 30, 20);
    onOff->setnSubImages(2);
    onOff->setCombinedImage(bandStrip({30, 20}, {Qt::darkGray, Qt::green}));
    onOff->setNamedAddress(QStringLiteral("00Gallery/Switch"));

    // The radios share one address and differ in their on value, so the stored 1 matches the
    // middle one. Rows start at y 10, 35 and 60, 5 pixels apart.
    for (int value = 0; value < 3; ++value) {
        auto* radio = new CRadioButton(page);
        radio->setObjectName(QStringLiteral("radio%1").arg(value));
        radio->setOffState(filledPicture({40, 20}, Qt::darkGray));
        radio->setOnState(filledPicture({40, 20}, Qt::yellow));
        radio->setOnValue(value);
        radio->move(80, 10 + value * 25);
        radio->setNamedAddress(QStringLiteral("00Gallery/Mode"));
    }
    memory.assign(*page);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
