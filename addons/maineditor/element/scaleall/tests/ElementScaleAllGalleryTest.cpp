// Pictures of the element scale pages and the all-elements page as the
// user sees them, bound to the instrument, in mixing mode with a normal
// voice and in voice mode with a drum voice. Written to PART_PAGE_GALLERY
// when that is set.
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
#include "addons/maineditor/element/scaleall/tests/RecordingElementAllWindow.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ElementScaleAll_vst_kelta_keltb;

struct GalleryPage {
    const char* name;
    std::function<std::unique_ptr<CPartEditor_vst_kelta_keltb>(ElementAllWindow*)> make;
    // A point of the picture and the colour a person sees there.
    QPoint at;
    QColor colour;
};

TEST(ElementScaleAllGallery, EveryPageDrawsItselfInBothModes)
{
    PartCommonTest::PartPageInstrument instrument;
    ElementScaleAllTest::RecordingElementAllWindow window;
    const QString folder = qEnvironmentVariable("PART_PAGE_GALLERY");
    const GalleryPage pages[] = {
        {"filterscale", [](ElementAllWindow* w) { return std::make_unique<ElementFilterScale>(w); }, {5, 5},
         QColor(0x26, 0x26, 0x26)},
        {"amplitudescale", [](ElementAllWindow* w) { return std::make_unique<ElementAmplitudeScale>(w); }, {5, 5},
         QColor(0x26, 0x26, 0x26)},
        {"elementall", [](ElementAllWindow* w) { return std::make_unique<ElementAll>(w); }, {5, 5},
         QColor(0x26, 0x26, 0x26)},
    };
    for (const bool voiceMode : {false, true}) {
        instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, voiceMode ? 0 : 1);
        for (const GalleryPage& kind : pages) {
            SCOPED_TRACE(kind.name);
            const auto page = kind.make(&window);
            page->initialize(instrument.memapi.get());
            page->setPart(0);
            page->setVoiceType(voiceMode); // voice mode shows a drum voice
            page->show();
            QTest::qWait(20);
            const QImage picture = page->grab().toImage();
            ASSERT_EQ(picture.size(), QSize(515, 540));
            EXPECT_EQ(picture.pixelColor(kind.at), kind.colour);
            if (!folder.isEmpty())
                picture.save(QDir(folder).filePath(QStringLiteral("%1-%2.png")
                                                       .arg(QLatin1String(kind.name),
                                                            voiceMode ? QStringLiteral("voice-drum")
                                                                      : QStringLiteral("mixing-normal"))));
        }
    }
}

} // namespace
