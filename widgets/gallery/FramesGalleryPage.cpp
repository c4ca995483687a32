/*
 * Builds an unparented page of two coloured strips and a focus frame with a text inside. Nothing
 * is bound, so the memory argument stays unnamed.
 */
#include "widgets/gallery/FramesGalleryPage.h"

#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/gallery/GalleryPictures.h"

#include <QWidget>

namespace Widgets_vst_kelta_keltb {

QWidget* makeFramesGalleryPage(GalleryMemory&)
{
    auto* page = new QWidget;
    page->resize(240, 120);
    // Both strips get the same red picture and differ in the hue passed, 0 or 120.
    for (const auto& [name, hue, x] : {std::tuple{"redStrip", 0, 10}, std::tuple{"turnedStrip", 120, 90}}) {
        auto* strip = new CBgFrame(page, name);
        strip->setGeometry(x, 10, 60, 20);
        strip->setBackgroundPixmap(filledPicture({60, 20}, Qt::red));
        strip->setColorConversionHue(hue);
    }
    auto* focus = new CFocusFrame(page, "focusFrame");
    focus->setGeometry(10, 50, 140, 40);
    // The frame is the parent, so (5, 5) is relative to it and lands at (15, 55) on the page.
    auto* label = new CExpress(focus);
    label->setObjectName(QStringLiteral("framesLabel"));
    label->setGeometry(QRect(5, 5, 120, 24));
    label->setBackgroundColor(Qt::white);
    label->setForegroundColor(Qt::black);
    label->setText(QStringLiteral("Frames"));
    return page;
}

} // namespace Widgets_vst_kelta_keltb
