// Pictures of the element LFO and EQ page and the element amplitude page
// as the user sees them, bound to the instrument, for a normal and a drum
// voice, with what a person checks at named points. Written to
// PART_PAGE_GALLERY when that is set.
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/partcommon/tests/PartPageGallery.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <functional>
#include <memory>

namespace {

using namespace ElementPages_vst_kelta_keltb;
using PartCommon_vst_kelta_keltb::formControl;

struct ElementGalleryPage {
    const char* name;
    std::function<std::unique_ptr<CElementEditor_vst_kelta_keltb>(PartPageWindow*)> make;
    // A control inside the section a drum voice hides.
    const char* normalOnly;
    // A control shown for both voice types.
    const char* everyVoice;
};

template <class Page>
ElementGalleryPage galleryPage(const char* name, const char* normalOnly, const char* everyVoice)
{
    return {name, [](PartPageWindow* window) { return std::make_unique<Page>(window); }, normalOnly,
            everyVoice};
}

TEST(ElementPageGallery, EveryPageDrawsItselfForBothVoiceTypes)
{
    PartCommonTest::PartPageInstrument instrument;
    PartCommonTest::RecordingPartPageWindow window;
    instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0);
    const ElementGalleryPage pages[] = {
        galleryPage<ElementLFOEQ>("lfoeq", "lfoGraph", "lowGain"),
        galleryPage<ElementAmplitudeLevelPanAEG>("amplitude", "filterEG", "aegAttackTime")};
    for (const bool drum : {false, true}) {
        for (const ElementGalleryPage& kind : pages) {
            SCOPED_TRACE(kind.name);
            const auto page = kind.make(&window);
            page->initialize(instrument.memapi.get());
            page->setPartElement(0, 0);
            page->setVoiceType(drum);
            const QImage picture = PartCommonTest::pictureOfShownPage(*page);
            // The background stand-in shows at the top left, a control's strip where it sits.
            EXPECT_EQ(picture.pixelColor(2, 2), QColor(0x1e, 0x26, 0x33));
            auto* everyVoice = formControl<QWidget>(page.get(), kind.everyVoice);
            const QPoint centre = everyVoice->mapTo(page.get(), everyVoice->rect().center());
            EXPECT_NE(picture.pixelColor(centre), QColor(0x1e, 0x26, 0x33)) << kind.everyVoice << " is drawn";
            EXPECT_EQ(formControl<QWidget>(page.get(), kind.normalOnly)->isVisible(), !drum);
            PartCommonTest::keepInGallery(
                picture, QStringLiteral("element-%1-%2.png").arg(QLatin1String(kind.name), drum ? "drum" : "normal"));
        }
    }
}

} // namespace
