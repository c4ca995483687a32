// Every picture the main window's pages, trees, mixers and panels stand on
// writes each of its captions once: a second caption of the same words
// names a control that already has one, or none. Only the captions of
// blocks drawn side by side (each effect's type and preset, each element's
// limits) repeat, once a block.
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/modebar/ModeSyncPictures.h"
#include "addons/maineditor/pages/EditFlagPictures.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/tree/TreePictures.h"

#include "widgets/pictures/PictureRow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureTable;

TEST(CaptionsOncePerPicture, NoPictureWritesACaptionTwice)
{
    const struct {
        const char* table;
        PictureTable rows;
    } tables[] = {
        {"effect", MainEditor_vst_kelta_keltb::EffectPictures::pictureRows()},
        {"pitch and filter", PitchFilter_vst_kelta_keltb::PitchFilterPictures::pictureRows()},
        {"keyboard", MainEditor_vst_kelta_keltb::KeyboardPictures::pictureRows()},
        {"library", LibraryPictures::pictureRows()},
        {"mixer", MainEditor_vst_kelta_keltb::MixerPictures::pictureRows()},
        {"mode bar", MainEditor_vst_kelta_keltb::ModeSyncPictures::pictureRows()},
        {"edit flags", EditFlagPictures::pictureRows()},
        {"part pages", PartCommon_vst_kelta_keltb::PagePictures::pictureRows()},
        {"trees", MainEditor_vst_kelta_keltb::TreePictures::pictureRows()},
    };
    const std::set<std::string> eachBlock{"Type", "Preset", "Note Limit", "Vel Limit"};
    for (const auto& table : tables)
        for (const Pictures_vst_kelta_keltb::PictureRow& row : table.rows) {
            std::map<std::string, int> written;
            for (const Pictures_vst_kelta_keltb::PictureLabel& label : row.labels)
                if (label.style == LabelStyle::Caption && !eachBlock.contains(label.text))
                    ++written[label.text];
            for (const auto& [text, times] : written)
                EXPECT_EQ(times, 1) << table.table << ": " << row.path << " writes \"" << text << "\" " << times
                                    << " times";
        }
}

} // namespace
