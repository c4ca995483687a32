// The main editor's tables of pictures: every row drawn so that a person
// reads it, every button with its words or symbol, and no path named by
// two of the tables.
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/modebar/ModeSyncPictures.h"
#include "addons/maineditor/pages/EditFlagPictures.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/tree/TreePictures.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using Pictures_vst_kelta_keltb::PictureTable;

struct EditorTable {
    const char* owner;
    PictureTable rows;
};

const EditorTable tables[] = {
    {"mixers", MainEditor_vst_kelta_keltb::MixerPictures::pictureRows()},
    {"keyboard panel", MainEditor_vst_kelta_keltb::KeyboardPictures::pictureRows()},
    {"part pages", PartCommon_vst_kelta_keltb::PagePictures::pictureRows()},
    {"pitch and filter pages", PitchFilter_vst_kelta_keltb::PitchFilterPictures::pictureRows()},
    {"effect pages", MainEditor_vst_kelta_keltb::EffectPictures::pictureRows()},
    {"trees", MainEditor_vst_kelta_keltb::TreePictures::pictureRows()},
    {"libraries", LibraryPictures::pictureRows()},
    {"mode bar", MainEditor_vst_kelta_keltb::ModeSyncPictures::pictureRows()},
    {"pages' edit flags", EditFlagPictures::pictureRows()},
};

TEST(EditorPictures, EveryTableDrawsPicturesAPersonCanRead)
{
    for (const EditorTable& table : tables) {
        SCOPED_TRACE(table.owner);
        PictureChecks::expectTableReadable(table.rows);
    }
}

// The windows' buttons, theirs and the common ones (the libraries' scroll
// and folder buttons among them), each show their words or symbol.
TEST(EditorPictures, EveryButtonShowsItsWordsOrSymbol)
{
    for (const EditorTable& table : tables) {
        SCOPED_TRACE(table.owner);
        PictureChecks::expectButtonWordsFit(table.rows);
    }
    SCOPED_TRACE("common");
    PictureChecks::expectButtonWordsFit(Pictures_vst_kelta_keltb::commonPictures());
}

TEST(EditorPictures, NoPathIsNamedByTwoTables)
{
    QSet<QString> seen;
    for (const EditorTable& table : tables)
        for (const auto& row : table.rows) {
            const QString path = QString::fromLatin1(row.path);
            EXPECT_FALSE(seen.contains(path)) << row.path << " again in the " << table.owner;
            seen.insert(path);
        }
}

} // namespace
