// The output buttons A, B and Thru beside the element switches of a part's
// effect page: each column named over its first button, the words drawn on
// the grabbed view and no control over them, for a normal and a drum voice.
#include "addons/maineditor/effect/EffectElementOutViews.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include "widgets/pictures/tests/CaptionPlacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

TEST(ElementOutputHeads, EachOutputColumnIsHeadedOverItsFirstButton)
{
    const struct {
        const char* view;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* picture;
        const char* firstRow; // the stem of the top row's buttons
    } cases[] = {
        {"normal voice", [] { return std::make_unique<EffectElementOutNormal>(nullptr); },
         ":/img/editor/srdn_bak_efc_out_par_com.png", "btnElementOut1"},
        {"drum voice", [] { return std::make_unique<EffectElementOutDrum>(nullptr); },
         ":/img/editor/srdn_bak_efc_out_drum.png", "btnElementOut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        const std::unique_ptr<QWidget> view = c.make();
        const QImage grabbed = view->grab().toImage();
        const QImage background =
            EffectPictures::picture(QString::fromLatin1(c.picture)).toImage().convertToFormat(grabbed.format());
        const std::span<const CaptionPlacement::PictureLabel> labels =
            CaptionPlacement::labelsOf(EffectPictures::pictureRows(), c.picture);
        const QByteArray a = QByteArray(c.firstRow) + "A";
        const QByteArray b = QByteArray(c.firstRow) + "B";
        const QByteArray thru = QByteArray(c.firstRow) + "Thru";
        const CaptionPlacement::Named named[] = {{a.constData(), "A"}, {b.constData(), "B"}, {thru.constData(), "Thru"}};
        CaptionPlacement::expectCaptionsBelong(*view, grabbed, background, labels, named);
    }
}

} // namespace
