// Pictures of the oscillator-and-pitch and filter pages as the user sees
// them, bound to the instrument: a normal voice in mixing mode and a drum
// voice in voice mode. Written to PART_PAGE_GALLERY when that is set.
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"
#include "addons/maineditor/element/pitchfilter/tests/ElementPageFixture.h"
#include "addons/maineditor/partcommon/tests/PartPageGallery.h"

#include <functional>

namespace {

using namespace PitchFilter_vst_kelta_keltb;

struct PitchFilterGalleryPage {
    const char* name;
    std::function<std::unique_ptr<CElementEditor_vst_kelta_keltb>(PartPageWindow*)> make;
    QPoint envelopeArea; // inside the envelope frame that a drum key hides
};

template <class Page> PitchFilterGalleryPage galleryPage(const char* name, QPoint envelopeArea)
{
    return {name, [](PartPageWindow* window) { return std::make_unique<Page>(window); }, envelopeArea};
}

TEST(PitchFilterGallery, BothPagesDrawThemselvesForANormalVoiceAndADrumKey)
{
    PartCommonTest::PartPageInstrument instrument;
    PartCommonTest::RecordingPartPageWindow window;
    const PitchFilterGalleryPage pages[] = {
        galleryPage<ElementOscillatorPitch>("oscillator", {30, 235 + 140}),
        galleryPage<ElementFilterTypeFEG>("filter", {30, 235 + 140})};
    for (const PitchFilterGalleryPage& kind : pages) {
        QImage pictures[2];
        for (const bool drum : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (drum ? " drum" : " normal"));
            instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, drum ? 0 : 1);
            const auto page = kind.make(&window);
            page->initialize(instrument.memapi.get());
            page->setPartElement(0, 2);
            page->setVoiceType(drum);
            pictures[drum] = PartCommonTest::pictureOfShownPage(*page);
            PartCommonTest::keepInGallery(pictures[drum], PartCommonTest::modeAndVoiceFileName(kind.name, drum));
        }
        EXPECT_NE(pictures[0].pixel(kind.envelopeArea), pictures[1].pixel(kind.envelopeArea))
            << kind.name << ": a drum key shows no envelope knobs";
    }
}

} // namespace
