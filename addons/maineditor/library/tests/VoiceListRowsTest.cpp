/*
 * Builds the rows of the voice library's two views from a fake catalog and checks their order,
 * folders, columns and selection groups. The tests fill the catalog's texts by bank and number,
 * pass them to categoryViewRows or bankViewRows, and look rows up again with voiceRow. The helpers
 * that format a number and split a "code:name" text are checked first, because the row texts
 * depend on both.
 */
#include "addons/maineditor/library/VoiceListRows.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Category names as the memory API gives them, for the codes the tests use.
class VoiceListRowsCatalog : public VoiceCatalog {
public:
    VoiceTexts voiceTexts() const override { return texts; }
    bool bankName(unsigned bank, QString& name) const override
    {
        // A false answer leaves the name untouched and makes the bank view drop the whole bank.
        if (unnamedBanks.contains(bank))
            return false;
        name = QString("Bank %1").arg(bank);
        return true;
    }
    QString categoryName(unsigned main) const override
    {
        // A category code holds the main category in its upper part and the sub category in its
        // low four bits: 35 is 2 * 16 + 3, so main 2 and sub 3, shown as "Organ" and "Synth".
        return main == 2 ? "Organ" : main == 1 ? "Keyboard" : main == 0 ? "Acoustic Piano" : "No Assign";
    }
    QString subCategoryName(unsigned main, unsigned sub) const override
    {
        return main == 2 && sub == 3 ? "Synth" : QString("Sub %1-%2").arg(main).arg(sub);
    }
    bool favorite(unsigned bank, unsigned number) const override { return bank == 9 && number == 1; }

    VoiceTexts texts;
    QSet<unsigned> unnamedBanks;
};

} // namespace

TEST(VoiceListRowsTest, NumbersShowTheirPlaceAndBankLetter)
{
    // Numbers count from 0 but are shown from 1, in banks of 16 places: 16 is shown as 17 and is
    // the first place of letter B, while 127 is 7 * 16 + 15, so H-16.
    const std::vector<std::pair<unsigned, QString>> cases = {
        {0, "1  (A-01)"}, {15, "16  (A-16)"}, {16, "17  (B-01)"}, {127, "128  (H-16)"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(voiceNumberText(number), text) << number;
}

TEST(VoiceListRowsTest, TheCategoryCodeBeforeTheFirstColonPlacesAVoice)
{
    struct Case {
        QString text;
        std::optional<unsigned> category;
        QString name;
    };
    // The code ends at the first colon and the name starts after the last one, so "mid" is lost. A
    // prefix that is no number still gives category 0, while a text without a colon has no
    // category.
    const std::vector<Case> cases = {
        {"35:Name", 35u, "Name"}, {"Plain", std::nullopt, "Plain"},
        {"x1:Odd", 0u, "Odd"},    {"16:mid:Last", 16u, "Last"},
        {"35:", 35u, ""},
    };
    for (const Case& c : cases) {
        const VoiceText split = splitVoiceText(c.text);
        EXPECT_EQ(split.category, c.category) << c.text.toStdString();
        EXPECT_EQ(split.name, c.name) << c.text.toStdString();
    }
}

TEST(VoiceListRowsTest, TheViewsGroupByCategoryAndByBank)
{
    VoiceListRowsCatalog catalog;
    // Bank 9 covers the odd texts: one without a category, one with a code but an empty name, and
    // two sharing code 35 so that their order can be seen.
    catalog.texts[9] = {{0, "35:Drawbar"}, {1, "Plain"}, {2, "16:Rhodes"}, {3, "35:"}};
    catalog.texts[0] = {{5, "35:Jazz"}};
    catalog.texts[15] = {{0, "Kit"}};
    catalog.texts[16] = {{0, "33:Mix"}};
    catalog.unnamedBanks = {15};

    // Five rows remain of the seven texts, because "Plain" and "Kit" carry no category code and
    // have no folder in this view.
    const QList<VoiceListRow> categories = categoryViewRows(catalog, catalog.texts);
    QList<VoiceProgram> order;
    for (const VoiceListRow& row : categories)
        order.append(row.voice);
    // Code 16 before 33 before 35; within 35 by bank, then number.
    EXPECT_EQ(order, (QList<VoiceProgram>{{9, 2}, {16, 0}, {0, 5}, {9, 0}, {9, 3}}));
    const VoiceListRow& drawbar = categories[3];
    EXPECT_EQ(drawbar.folder, "Organ");
    EXPECT_EQ(drawbar.texts, (QStringList{"Synth", "Bank 9", "1  (A-01)"}));
    // The empty name stays empty here, whereas the bank view shows "---" for the same voice.
    EXPECT_EQ(categories[4].name, "");
    EXPECT_FALSE(categories[1].checkable); // a mixing voice has no favourite box

    // Rows run by bank, then number: row 0 is bank 0, rows 1 to 4 are bank 9 and row 5 is the
    // mixing bank.
    const QList<VoiceListRow> banks = bankViewRows(catalog, catalog.texts);
    ASSERT_EQ(banks.size(), 6); // bank 15 has no name and is left out
    EXPECT_EQ(banks[0].folder, "Bank 0");
    EXPECT_FALSE(banks[0].folderFlag);
    EXPECT_EQ(banks[1].texts, (QStringList{"1  (A-01)", "Organ", "Synth"}));
    EXPECT_TRUE(banks[1].folderFlag);
    // Without a category code both category columns fall back to dashes, but the voice keeps its
    // row.
    EXPECT_EQ(banks[2].texts, (QStringList{"2  (A-02)", "---", "---"}));
    EXPECT_TRUE(banks[2].favorite);
    EXPECT_EQ(banks[4].name, "---");
    EXPECT_FALSE(banks[5].checkable);
}

// The list keeps a multiple selection inside one group.
TEST(VoiceListRowsTest, DrumVoicesFormTheirOwnSelectionGroupInTheBankView)
{
    VoiceListRowsCatalog catalog;
    catalog.texts[9] = {{0, "A"}};
    catalog.texts[13] = {{0, "GM Kit"}};
    catalog.texts[14] = {{0, "Kit"}};
    catalog.texts[15] = {{0, "User Kit"}};
    catalog.texts[16] = {{0, "Mix"}};
    QList<int> groups;
    for (const VoiceListRow& row : bankViewRows(catalog, catalog.texts))
        groups.append(row.group);
    // Banks 13, 14 and 15 share group 1, while banks 9 and 16 share group 0 although the drum
    // banks lie between them.
    EXPECT_EQ(groups, (QList<int>{0, 1, 1, 1, 0}));
}

TEST(VoiceListRowsTest, ARebuiltViewFindsTheCurrentVoiceByBankAndNumber)
{
    VoiceListRowsCatalog catalog;
    catalog.texts[9] = {{0, "35:A"}, {1, "35:B"}, {2, "35:C"}};
    const QList<VoiceListRow> before = categoryViewRows(catalog, catalog.texts);
    EXPECT_EQ(voiceRow(before, {9, 2}), 2);
    // A new voice sorts in before it: the old row index now holds another voice.
    catalog.texts[0] = {{7, "35:New"}};
    const QList<VoiceListRow> after = categoryViewRows(catalog, catalog.texts);
    EXPECT_EQ(voiceRow(after, {9, 2}), 3);
    // A voice that is not in the view gives -1, so the result must be checked before it is used as
    // an index.
    EXPECT_EQ(voiceRow(after, {12, 0}), -1);
}
