/*
 * Sends mouse events, notifications and direct calls to the button row and compares its states
 * with the values and writes recorded by a fake memory API. The fixture's build() sets up a bound
 * column of sixteen buttons; tests call it again when they need fewer or more addresses or another
 * picture. Button i covers y = 8 + 24 * i and the eleven pixels below, which the pointer positions
 * and expected rectangles rest on. The last two tests use an unbound horizontal row without the
 * fixture.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"

#include "widgets/buttonrows/CPluralButtons.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace WidgetTest;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;

namespace {

constexpr short kMuteElement = 4;
constexpr int kButtons = 16;
constexpr int kButtonHeight = 12;
constexpr int kGap = 12;
constexpr int kTop = 8;
const QColor kOffColour(Qt::darkGray);
const QColor kOnColour(Qt::yellow);
const QColor kThirdColour(Qt::blue);

// A strip of bands kButtonHeight high: off, on, and a third colour.
QPixmap strip(int bands)
{
    QPixmap picture(20, kButtonHeight * bands);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor colours[] = {kOffColour, kOnColour, kThirdColour};
    // A fourth band repeats the off colour, so with four bands the third colour proves that band 2
    // was drawn.
    for (int band = 0; band < bands; ++band)
        painter.fillRect(0, band * kButtonHeight, 20, kButtonHeight, colours[band % 3]);
    return picture;
}

QString addressList(int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses << addressOf(QStringLiteral("Mute/Switch%1").arg(i));
    return addresses.join(QLatin1Char(';'));
}

// Where Qt must report the pointer for its hot spot to stand on row `row`
// of button i (the widget takes one pixel left and three up off the report).
QPoint onButton(int index, int row = kButtonHeight / 2)
{
    // For button 3 the report is y = 8 + 24 * 3 + 6 + 3 = 89; the widget sees 86, inside 80 to 91.
    // A row of 13 to 23 lands in the gap below the button.
    return QPoint(6, kTop + (kButtonHeight + kGap) * index + row + 3);
}

// A column of sixteen mute buttons as the mixer page lays it out, each
// bound to a parameter of its own (element 4, params 0 to 15), all off.
class ButtonColumn : public testing::Test {
protected:
    void SetUp() override { build(kButtons, 2); }

    // The address count may differ from the sixteen buttons, which stay fixed. The layout call
    // follows the other picture settings because it reads them, and the addresses are set before
    // the notifiers are looked up.
    void build(int addresses, int subImages)
    {
        column = std::make_unique<CPluralButtons>(nullptr, "muteButtons");
        column->setButtonImage(strip(subImages));
        column->setButtonCount(kButtons);
        column->setSubImages(subImages);
        column->setStartButtonPoint({0, kTop});
        column->setVertical(true);
        column->setButtonInterval(kGap);
        column->resize(20, kTop + kButtons * (kButtonHeight + kGap));
        column->setNamedAddress(addressList(addresses));
        // Values are put back to 0 because api outlives the column: a second build() in one test
        // would otherwise start with the buttons the first one left on.
        for (int i = 0; i < addresses; ++i) {
            api.name(addressOf(QStringLiteral("Mute/Switch%1").arg(i)), kMuteElement, static_cast<short>(i));
            api.values[{kMuteElement, static_cast<short>(i), 0}] = 0;
        }
        for (auto* notifier : column->findChildren<CSimpleNotifier*>())
            api.MAPI_assignServerChannel(notifier, 0);
        api.MAPI_assignServerChannel(column.get(), 0);
        column->show();
        // Cleared last, so that a test counts its own writes and none from the setup.
        api.writes.clear();
    }

    std::set<int> buttonsOn() const
    {
        std::set<int> on;
        for (int i = 0; i < kButtons; ++i) {
            if (column->isOn(i))
                on.insert(i);
        }
        return on;
    }

    // Reads the fake model, not the widget; the middle part of the key is the param, which equals
    // the button index here.
    std::set<int> paramsSetOn() const
    {
        std::set<int> on;
        for (auto it = api.values.begin(); it != api.values.end(); ++it) {
            if (it.value() != 0)
                on.insert(std::get<1>(it.key()));
        }
        return on;
    }

    // Releasing paints nothing, so the last point has to be reached by a move as well.
    void drag(int from, const std::vector<QPoint>& path)
    {
        QTest::mousePress(column.get(), Qt::LeftButton, {}, onButton(from));
        for (const QPoint& point : path)
            QTest::mouseMove(column.get(), point);
        QTest::mouseRelease(column.get(), Qt::LeftButton, {}, path.empty() ? onButton(from) : path.back());
    }

    QColor colourAt(int index) const
    {
        // onButton() adds the pointer offset, which has no place in a picture: it is taken off
        // again, giving (5, 14) for button 0.
        return column->grab().toImage().pixelColor(onButton(index) - QPoint(1, 3));
    }

    // Declared before the column, so it is destroyed after it and the column does not outlive the
    // API it was connected to.
    FakeMemAPI api;
    std::unique_ptr<CPluralButtons> column;
};

std::vector<QPoint> stepsDown(int from, int to)
{
    std::vector<QPoint> path;
    // Starts one below from, where the press already happened: 3 to 9 gives six moves.
    for (int i = from + 1; i <= to; ++i)
        path.push_back(onButton(i));
    return path;
}

} // namespace

struct DragCase {
    const char* name;
    int from;
    std::vector<QPoint> path;
    std::set<int> on;
};

TEST_F(ButtonColumn, ADragGivesEveryButtonItCrossesTheStateOfTheFirstClick)
{
    // The gap case is seen at y = 8 + 24 * 5 + 18 = 146, between the end of button 5 (139) and the
    // top of button 6 (152). The sideways case paints because x is ignored in a column; 1997 and
    // -43 fall to the last and first button.
    const std::vector<DragCase> cases = {
        {"button by button from 3 to 9", 3, stepsDown(3, 9), {3, 4, 5, 6, 7, 8, 9}},
        {"a jump from 3 straight to 9", 3, {onButton(9)}, {3, 4, 5, 6, 7, 8, 9}},
        {"a jump back up from 9 to 3", 9, {onButton(3)}, {3, 4, 5, 6, 7, 8, 9}},
        {"past the last button", 13, {QPoint(6, 2000)}, {13, 14, 15}},
        {"above the first button", 2, {QPoint(6, -40)}, {0, 1, 2}},
        {"sideways out of the column", 5, {onButton(6) + QPoint(300, 0)}, {5, 6}},
        {"into the gap below a button", 5, {onButton(5, kButtonHeight + kGap / 2)}, {5}},
    };
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.name);
        // A fresh column for each case: the press toggles, so a button left on would turn the drag
        // into switching off.
        build(kButtons, 2);
        this->drag(drag.from, drag.path);
        EXPECT_EQ(drag.on, buttonsOn());
        EXPECT_EQ(drag.on, paramsSetOn());
    }
}

TEST_F(ButtonColumn, EveryUserChangeWritesAllSixteenStates)
{
    QTest::mouseClick(column.get(), Qt::LeftButton, {}, onButton(3));
    ASSERT_EQ(16u, api.writes.size());
    EXPECT_EQ((std::set<int>{3}), paramsSetOn());

    api.writes.clear();
    // Row 14 of button 3 is seen at y = 94, past its last pixel (91) and before button 4 (104).
    QTest::mouseClick(column.get(), Qt::LeftButton, {}, onButton(3, kButtonHeight + 2));
    EXPECT_EQ(16u, api.writes.size()) << "a press on a gap writes every state again";
    EXPECT_EQ((std::set<int>{3}), paramsSetOn());
}

TEST_F(ButtonColumn, PressingAnOnButtonPaintsOff)
{
    column->setAllButtonOn(true);
    // The press turns button 4 off, and the jump to 7 carries that state over 5 and 6.
    drag(4, {onButton(7)});
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15}), paramsSetOn());
}

TEST_F(ButtonColumn, TheButtonsFollowTheModelWithoutWritingBack)
{
    api.values[{kMuteElement, 6, 0}] = 1;
    // The notifiers are children of the column in the order of the address list, so child 6
    // belongs to button 6.
    auto* notifier = column->findChildren<CSimpleNotifier*>().at(6);
    QSignalSpy changed(column.get(), &CPluralButtons::onOffChanged);
    notifier->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ((std::set<int>{6}), buttonsOn());
    EXPECT_EQ(1, changed.count());
    EXPECT_TRUE(api.writes.empty());
    EXPECT_EQ(kOnColour, colourAt(6));
}

TEST_F(ButtonColumn, ACopyRecordsEveryButtonsParameter)
{
    api.values[{kMuteElement, 2, 0}] = 1;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    column->process(reinterpret_cast<const quint8*>(&out), MemAPI_vst_kelta_keltb::kProcessCopy, 0);
    // Both streams share the buffer's position; without going back to the start, the reader would
    // begin at the end.
    buffer.seek(0);
    QDataStream in(&buffer);
    std::vector<std::pair<int, int>> records;
    while (!in.atEnd()) {
        const MemAPI_vst_kelta_keltb::TParamInfoReader record(&in);
        records.emplace_back(record.param, record.value);
    }
    ASSERT_EQ(16u, records.size());
    EXPECT_EQ(std::make_pair(2, 1), records[2]);
    EXPECT_EQ(std::make_pair(15, 0), records[15]);
}

TEST_F(ButtonColumn, OtherOperationsNeverWrite)
{
    for (int operation : {0, 1, 2, 4})
        column->process(nullptr, operation, 0);
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(ButtonColumn, ASecondAddressListReplacesTheNotifiersAndOnlyTheNewOnesWrite)
{
    column->setNamedAddress(addressList(4));
    const QList<CSimpleNotifier*> notifiers = column->findChildren<CSimpleNotifier*>();
    // The first sixteen notifiers must be gone at once, not just unused, or this lookup would find
    // them too.
    ASSERT_EQ(notifiers.size(), 4);
    for (auto* notifier : notifiers)
        api.MAPI_assignServerChannel(notifier, 0);
    column->setAllButtonOn(true);
    EXPECT_EQ(4u, api.writes.size());
}

TEST_F(ButtonColumn, AddressesBeyondTheButtonsAreIgnored)
{
    build(kButtons + 2, 2);
    column->setAllButtonOn(true);
    for (const auto& write : api.writes)
        EXPECT_LT(write.param, kButtons);
    EXPECT_EQ(static_cast<size_t>(kButtons), api.writes.size());
}

TEST_F(ButtonColumn, ButtonsWithoutAnAddressAreToggledButNeverWritten)
{
    build(4, 2);
    // The drag spans buttons 2 to 9, but with four addresses setValue() stops after button 3.
    drag(2, {onButton(9)});
    EXPECT_EQ((std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}), buttonsOn());
    EXPECT_EQ((std::set<int>{2, 3}), paramsSetOn());
}

TEST_F(ButtonColumn, TheInformationAddressIsTheButtonUnderThePointer)
{
    QTest::mouseMove(column.get(), onButton(3));
    auto addresses = column->getAddressList();
    ASSERT_EQ(1, addresses.size());
    EXPECT_EQ(3, addresses.front()->param);

    EXPECT_TRUE(column->m_informationShown);
    // Seen at y = 96, outside every button, though still inside the widget.
    QTest::mouseMove(column.get(), onButton(3, kButtonHeight + 4));
    EXPECT_FALSE(column->m_informationShown) << "the gap hides the information";
}

TEST_F(ButtonColumn, ADragEndingOnAButtonWithoutAnAddressGivesNoInformationAddress)
{
    build(4, 2);
    QTest::mousePress(column.get(), Qt::LeftButton, {}, onButton(1));
    QTest::mouseMove(column.get(), onButton(2));
    ASSERT_EQ(1, column->getAddressList().size());
    EXPECT_EQ(2, column->getAddressList().front()->param);
    QTest::mouseMove(column.get(), onButton(9));
    // The drag's last button is 9 and four buttons have addresses, so no notifier answers for it.
    EXPECT_TRUE(column->getAddressList().isEmpty());
    QTest::mouseRelease(column.get(), Qt::LeftButton, {}, onButton(9));
}

TEST_F(ButtonColumn, ASecondLayoutReplacesTheFirst)
{
    column->setOn(true, 5);
    column->setButtonInterval(kGap);
    EXPECT_EQ(QRect(0, kTop + 15 * (kButtonHeight + kGap), 20, kButtonHeight), column->buttonRect(15));
    EXPECT_EQ(QRect(), column->buttonRect(16));
    // The new layout starts with all buttons off; button 5 comes back because setOn() had written
    // it to the model.
    EXPECT_EQ((std::set<int>{5}), buttonsOn()) << "a bound row reads its states again";
}

TEST_F(ButtonColumn, SetOnOutsideTheButtonsDoesNothing)
{
    for (int index : {-1, kButtons, kButtons + 5})
        column->setOn(true, index);
    EXPECT_TRUE(buttonsOn().empty());
    EXPECT_TRUE(api.writes.empty());
}

struct BandCase {
    int subImages;
    QColor off, on;
};

TEST_F(ButtonColumn, OnAndOffButtonsShowTheirBandOfThePicture)
{
    // The on band by picture: 1 of 2, 2 of 3, 2 of 4, and 0 of 1, where on looks like off.
    const std::vector<BandCase> cases = {
        {2, kOffColour, kOnColour},
        {3, kOffColour, kThirdColour},
        {4, kOffColour, kThirdColour},
        {1, kOffColour, kOffColour},
    };
    for (const auto& band : cases) {
        SCOPED_TRACE(band.subImages);
        build(kButtons, band.subImages);
        column->setOn(true, 1);
        // Bound, setOn() writes but leaves the redraw to valueChange(), which a notifier has to
        // reach before the colours are compared.
        column->findChildren<CSimpleNotifier*>().at(1)->process(nullptr, 0, 0);
        EXPECT_EQ(band.off, colourAt(0));
        EXPECT_EQ(band.on, colourAt(1));
    }
}

TEST(ButtonRow, WithoutSubImagesNothingIsDrawnAndNothingDividesByZero)
{
    CPluralButtons row;
    row.setButtonImage(strip(2));
    row.setButtonCount(4);
    row.setSubImages(0);
    row.setVertical(false);
    row.setButtonInterval(26);
    row.resize(120, 30);
    EXPECT_EQ(-1, row.imageIndex(0));
    const QImage face = row.grab().toImage();
    // The paint routine returns before dividing by the band count, so the window background shows
    // where a button would be.
    EXPECT_EQ(row.palette().color(QPalette::Window), face.pixelColor(5, 5));
}

TEST(ButtonRow, UnboundTheRowReportsEveryChangeAndKeepsItsStates)
{
    CPluralButtons row;
    row.setButtonImage(strip(2));
    row.setButtonCount(8);
    row.setSubImages(2);
    row.setStartButtonPoint({3, 3});
    row.setVertical(false);
    row.setButtonInterval(26);
    EXPECT_EQ(QRect(3 + 26 * 7, 3, 20, kButtonHeight), row.buttonRect(7));

    row.setOn(true, 2);
    QSignalSpy changed(&row, &CPluralButtons::onOffChanged);
    row.setAllButtonOn(true);
    // Button 2 was already on and stays silent, leaving 8 - 1 = 7 signals; its own came before the
    // spy existed.
    EXPECT_EQ(7, changed.count()) << "one signal per button that changes";
    row.setBoolArrayValue(0, false);
    EXPECT_FALSE(row.isOn(0));
}
