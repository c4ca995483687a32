/*
 * Builds a row of four line graphs with fixed settings, each a child of its own white frame from
 * cell(), so the gallery memory passed in goes unused. The returned page has no parent: the caller
 * owns it, and deleting it deletes the frames and graphs.
 */
#include "widgets/gallery/LinesGalleryPage.h"

#include "widgets/frames/CBgFrame.h"
#include "widgets/gallery/GalleryPictures.h"
#include "widgets/lines/CDepth.h"
#include "widgets/lines/CFollow.h"
#include "widgets/lines/CVelocitySense.h"

#include <QWidget>

namespace Widgets_vst_kelta_keltb {

namespace {

constexpr QSize kGraphSize(113, 76);
const QColor kPartLineColour(226, 103, 226);

// A white stand-in for the page picture behind a graph, in the row's cell.
QWidget* cell(QWidget* page, int index)
{
    auto* frame = new CBgFrame(page, nullptr);
    // A cell is 113 wide with 10 between cells, so index 3 starts at 10 + 3 * 123 = 379 and ends
    // at 492, 10 short of the page's 502.
    frame->setGeometry(10 + index * 123, 10, kGraphSize.width(), kGraphSize.height());
    frame->setBackgroundPixmap(filledPicture(kGraphSize, Qt::white));
    return frame;
}

} // namespace

QWidget* makeLinesGalleryPage(GalleryMemory&)
{
    auto* page = new QWidget;
    page->resize(502, 96);

    auto* follow = new CFollow(cell(page, 0), "followGraph");
    follow->resize(kGraphSize);
    follow->centerNotePos(56);
    follow->sensitivityParam(60);

    auto* velocity = new CVelocitySense(cell(page, 1), "velocitySense");
    velocity->resize(kGraphSize);
    velocity->setLineColor(kPartLineColour);
    velocity->setOffsetLineColor(QColor(104, 164, 255));
    velocity->offsetDrawLinePos(20);
    velocity->offsetValue(64);
    velocity->depthValue(64);

    // std::tuple deduces const char* for both names, so the two entries have one type, as a braced
    // list in a range-for needs.
    for (const auto& [name, type, depth, index] :
         {std::tuple{"depthGraph1", 0, 127, 2}, std::tuple{"depthGraph2", 1, 0, 3}}) {
        auto* graph = new CDepth(cell(page, index), name);
        graph->resize(kGraphSize);
        graph->setLineColor(kPartLineColour);
        graph->setGraphType(type);
        graph->setDepthParam(depth);
    }
    return page;
}

} // namespace Widgets_vst_kelta_keltb
