// The wave field's name and information text of an element row, over the
// instrument's bank and category names and the stored wave names of a test.
#include "addons/maineditor/element/scaleall/ElementWaveText.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace ElementScaleAll_vst_kelta_keltb;

// The instrument's bank and category names with stored wave names of bank
// 0; any other wave fails as an unknown one does.
class StoredWaveNames : public MemAPIWaveNames {
public:
    using MemAPIWaveNames::MemAPIWaveNames;
    int waveName(unsigned bank, unsigned number, QString* name) const override
    {
        if (bank != 0 || !stored.contains(number))
            return static_cast<int>(0x80000008);
        *name = stored.value(number);
        return 0;
    }
    QMap<unsigned, QString> stored;
};

TEST(ElementWaveText, NameAndInformationComeFromTheStoredName)
{
    PartCommonTest::PartPageInstrument instrument;
    StoredWaveNames names(*instrument.memapi);
    names.stored = {{123, "35:Abc"}, {1, "Plain"}, {2, "35:x:Last"}, {3, "abc:Q"}, {4, "272:High"}, {5, "<b>B</b>"}};
    QString category2;
    QString category0;
    ASSERT_EQ(names.categoryName(2, &category2), 0);
    ASSERT_EQ(names.categoryName(0, &category0), 0);
    struct Case {
        int bank;
        int number;
        int part;
        int element;
        QString name;
        QString information;
    };
    const Case cases[] = {
        {0, 123, 0, 2, "Abc", "Part1 - Element3\n  " + category2 + "\n  Preset : 123\n  Abc\n"},
        {0, 1, 15, 7, "Plain", "Part16 - Element8\n  --\n  Preset : 1\n  Plain\n"},
        {0, 2, 0, 0, "Last", "Part1 - Element1\n  " + category2 + "\n  Preset : 2\n  Last\n"},
        {0, 3, 0, 0, "Q", "Part1 - Element1\n  " + category0 + "\n  Preset : 3\n  Q\n"}, // no number: category 0
        {0, 4, 0, 0, "High", "Part1 - Element1\n  \n  Preset : 4\n  High\n"},          // category 17 has no name
        {0, 5, 0, 0, "<b>B</b>", "Part1 - Element1\n  --\n  Preset : 5\n  <b>B</b>\n"},
        {0, 9, 0, 0, "", "Part1 - Element1\n  --\n  Preset : 9\n  \n"},                // unknown wave
        {7, 9, 0, 0, "", "Part1 - Element1\n  --\n   : 9\n  \n"},                      // unknown bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ElementWaveText text = elementWaveText(names, c.bank, c.number, c.part, c.element);
        EXPECT_EQ(text.name, c.name);
        EXPECT_EQ(text.information, c.information);
    }
}

} // namespace
