// Pictures of the element scale pages and the all-elements page as the
// user sees them, bound to the instrument, in mixing mode with a normal
// voice and in voice mode with a drum voice. Written to PART_PAGE_GALLERY
// when that is set.
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
#include "addons/maineditor/partcommon/tests/PartPageGallery.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace ElementScaleAll_vst_kelta_keltb;

struct ScaleAllGalleryPage {
    const char* name;
    std::function<std::unique_ptr<CPartEditor_vst_kelta_keltb>(PartPageWindow*)> make;
    // What a person sees on the picture.
    std::function<bool(const QImage&)> seen;
};

const QColor PageBackground(0x26, 0x26, 0x26);

// The graph's line crosses column 60 of the graph in the graph's hue
// (smoothed over two pixels).
std::function<bool(const QImage&)> graphLineIn(QColor colour)
{
    return [colour](const QImage& picture) {
        for (int y = 39; y < 39 + 80; ++y) {
            const QColor seen = picture.pixelColor(60, y);
            if (seen != PageBackground && seen.saturation() > 100 && std::abs(seen.hue() - colour.hue()) <= 5)
                return true;
        }
        return false;
    };
}

// Each element switch stands beside its row, off the background.
bool switchesBesideRows(const QImage& picture)
{
    for (int element = 0; element < ElementAll::RowCount; ++element)
        if (picture.pixelColor(14, 67 + 62 * element) == PageBackground ||
            picture.pixelColor(14, 67 + 62 * element + 31) != PageBackground)
            return false;
    return true;
}

TEST(ElementScaleAllGallery, EveryPageDrawsItselfInBothModes)
{
    PartCommonTest::PartPageInstrument instrument;
    PartCommonTest::RecordingPartPageWindow window;
    const ScaleAllGalleryPage pages[] = {
        {"filterscale", [](PartPageWindow* w) { return std::make_unique<ElementFilterScale>(w); },
         graphLineIn(QColor(104, 164, 255))},
        {"amplitudescale", [](PartPageWindow* w) { return std::make_unique<ElementAmplitudeScale>(w); },
         graphLineIn(QColor(255, 0, 0))},
        {"elementall", [](PartPageWindow* w) { return std::make_unique<ElementAll>(w); }, switchesBesideRows},
    };
    for (const bool voiceMode : {false, true}) {
        instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, voiceMode ? 0 : 1);
        for (const ScaleAllGalleryPage& kind : pages) {
            SCOPED_TRACE(kind.name);
            const auto page = kind.make(&window);
            page->initialize(instrument.memapi.get());
            page->setPart(0);
            page->setVoiceType(voiceMode); // voice mode shows a drum voice
            const QImage picture = PartCommonTest::pictureOfShownPage(*page);
            EXPECT_EQ(picture.pixelColor(5, 5), PageBackground);
            EXPECT_TRUE(kind.seen(picture));
            PartCommonTest::keepInGallery(picture, PartCommonTest::modeAndVoiceFileName(kind.name, voiceMode));
        }
    }
}

} // namespace
