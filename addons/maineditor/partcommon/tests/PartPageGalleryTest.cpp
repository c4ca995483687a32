// Pictures of the part pages as the user sees them, bound to the
// instrument, in mixing mode with a normal voice and in voice mode with a
// drum voice. Written to PART_PAGE_GALLERY when that is set.
#include "addons/maineditor/partcommon/tests/PartPageGallery.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <functional>
#include <memory>

namespace {

using namespace PartCommon_vst_kelta_keltb;

struct PartGalleryPage {
    const char* name;
    std::function<std::unique_ptr<CPartEditor_vst_kelta_keltb>(PartPageWindow*)> make;
};

template <class Page> PartGalleryPage galleryPage(const char* name)
{
    return {name, [](PartPageWindow* window) { return std::make_unique<Page>(window); }};
}

TEST(PartPageGallery, EveryPageDrawsItselfInBothModes)
{
    PartCommonTest::PartPageInstrument instrument;
    PartCommonTest::RecordingPartPageWindow window;
    const PartGalleryPage pages[] = {
        galleryPage<PartCommonGeneral>("general"), galleryPage<PartCommonArpeggiator>("arpeggiator"),
        galleryPage<PartCommonControlSet>("controlset"), galleryPage<PartCommonLFO>("lfo")};
    for (const bool voiceMode : {false, true}) {
        instrument.setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, voiceMode ? 0 : 1);
        for (const PartGalleryPage& kind : pages) {
            SCOPED_TRACE(kind.name);
            const auto page = kind.make(&window);
            page->initialize(instrument.memapi.get());
            page->setPart(0);
            page->setVoiceType(voiceMode); // voice mode shows a drum voice
            PartCommonTest::keepInGallery(PartCommonTest::pictureOfShownPage(*page),
                                          PartCommonTest::modeAndVoiceFileName(kind.name, voiceMode));
        }
    }
}

} // namespace
