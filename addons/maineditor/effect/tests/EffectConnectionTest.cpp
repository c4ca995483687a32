// The routing diagram as the pages feed it: what each Type draws where,
// the ranges the slots accept, the knob frames and the insertion wiring,
// which follows the switch, the connection value and the part.
#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include "widgets/pictures/tests/CaptionPlacement.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QWidget>

namespace {

using MainEditor_vst_kelta_keltb::EffectConnection;
namespace Pictures = MainEditor_vst_kelta_keltb::EffectPictures;

QImage connectionPicture(const char* path)
{
    return Pictures::picture(QString::fromLatin1(path)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One cell of a strip: frame of `frames` stacked from top to bottom.
QImage connectionCell(const char* path, int frames, int frame)
{
    const QImage strip = connectionPicture(path);
    const int height = strip.height() / frames;
    return strip.copy(0, frame * height, strip.width(), height);
}

class EffectConnectionFixture : public ::testing::Test {
protected:
    QImage shownAt(QPoint at, QSize size) const
    {
        return diagram.backgroundPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(
            QRect(at, size));
    }
    // The picture stands at the place: every pixel it covers fully shows
    // it (its see-through pixels show what lies below).
    bool shows(QPoint at, const QImage& picture) const
    {
        const QImage shown = shownAt(at, picture.size());
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                if (shown.pixel(x, y) != picture.pixel(x, y))
                    return false;
                ++covered;
            }
        return covered > 0;
    }
    bool showsCell(QPoint at, const char* strip, int frames, int frame) const
    {
        return shows(at, connectionCell(strip, frames, frame));
    }
    bool showsLevelKnob(QPoint at, int frame) const
    {
        return showsCell(at, ":/img/editor/srdn_efc_knb_left.png", 21, frame);
    }
    bool showsWire(const char* wire) const
    {
        return shows({108, 13}, connectionPicture(wire));
    }

    QWidget page;
    EffectConnection diagram{&page};
};

TEST_F(EffectConnectionFixture, ThePartDiagramShowsEachElementsLampAndColouredArrow)
{
    diagram.setElementSw(3, true);
    diagram.setElementOut(3, 2);
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_EQ(diagram.size(), QSize(502, 94));
    EXPECT_TRUE(showsCell({32, 38}, ":/img/editor/srdn_efc_arw_blu_on.png", 2, 1));
    EXPECT_TRUE(showsCell({5, 37}, ":/img/editor/srdn_nsw_efc_lcd.png", 2, 1));
    EXPECT_TRUE(showsCell({5, 26}, ":/img/editor/srdn_nsw_efc_lcd.png", 2, 0));
    EXPECT_TRUE(showsCell({32, 27}, ":/img/editor/srdn_efc_arw_ore_off.png", 2, 1));

    diagram.setElementOut(2, 3);
    diagram.setElementOut4(1);
    EXPECT_TRUE(showsCell({32, 27}, ":/img/editor/srdn_efc_arw_ore_off.png", 2, 1));
    EXPECT_TRUE(showsCell({32, 38}, ":/img/editor/srdn_efc_arw_gre_on.png", 2, 1));
}

TEST_F(EffectConnectionFixture, LevelsOutsideTheRangeAreIgnoredAndHiddenOnesDrawnOnTheNextType)
{
    diagram.setType(EffectConnection::MultiCommon);
    const QImage before = diagram.backgroundPixmap().toImage();
    for (int outside : {200, -1, 128})
        diagram.setSendChorus(outside);
    diagram.setSendChorus(64);
    EXPECT_EQ(diagram.backgroundPixmap().toImage(), before);
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_TRUE(showsLevelKnob({243, 34}, 10));
    diagram.setSendChorus(-1);
    EXPECT_TRUE(showsLevelKnob({243, 34}, 10));
}

struct KnobFrameCase {
    int value;
    int frame;
};

TEST_F(EffectConnectionFixture, KnobFramesStepEverySixValuesWithTheCentreWide)
{
    diagram.setType(EffectConnection::ADInput);
    EXPECT_TRUE(showsCell({387, 34}, ":/img/editor/srdn_efc_knb_center.png", 21, 10));
    for (const KnobFrameCase& knob : {KnobFrameCase{0, 0}, KnobFrameCase{6, 0}, KnobFrameCase{7, 1},
                                      KnobFrameCase{61, 10}, KnobFrameCase{64, 10}, KnobFrameCase{67, 10},
                                      KnobFrameCase{122, 20}, KnobFrameCase{127, 20}}) {
        diagram.setChorusPan(knob.value);
        EXPECT_TRUE(showsCell({387, 34}, ":/img/editor/srdn_efc_knb_center.png", 21, knob.frame)) << knob.value;
        diagram.setReverbReturn(knob.value);
        EXPECT_TRUE(showsLevelKnob({363, 74}, knob.frame)) << knob.value;
    }
}

TEST_F(EffectConnectionFixture, TheVocoderWiringFollowsThePartZeroOrNot)
{
    diagram.setType(EffectConnection::PartNormal);
    diagram.setInsertionEffectSw(true);
    diagram.setEffectConnection(3);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_9.png"));
    diagram.setPart(5);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_9_off.png"));
    diagram.setPart(7);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_9_off.png"));
    diagram.setPart(0);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_9.png"));
}

TEST_F(EffectConnectionFixture, AConnectionWhileTheSwitchIsOffShowsTheOffWiringUntilSwitchedOn)
{
    diagram.setType(EffectConnection::PartDrum);
    diagram.setEffectConnection(2);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_4.png"));
    diagram.setInsertionEffectSw(true);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_2.png"));

    diagram.setType(EffectConnection::ADInput);
    diagram.setInsertionEffectSw(false);
    EXPECT_TRUE(shows({64, 7}, connectionPicture(":/img/editor/srdn_efc_lcd_wire_8.png")));
    diagram.setInsertionEffectSw(true);
    EXPECT_TRUE(shows({64, 7}, connectionPicture(":/img/editor/srdn_efc_lcd_wire_7.png")));

    diagram.setType(EffectConnection::FenlinkInput);
    const QImage fenlink = diagram.backgroundPixmap().toImage();
    diagram.setEffectConnection(1);
    diagram.setInsertionEffectSw(false);
    EXPECT_EQ(diagram.backgroundPixmap().toImage(), fenlink);
}

TEST_F(EffectConnectionFixture, AShorterDrumKeyNameLeavesNoTraceOfALongerOne)
{
    diagram.setType(EffectConnection::PartDrum);
    const QImage empty = shownAt({18, 5}, {18, 8});
    diagram.setDrumKeyName(QStringLiteral("C# 1 Kick Drum Long"));
    EXPECT_NE(shownAt({18, 5}, {18, 8}), empty);
    diagram.setDrumKeyName(QString());
    EXPECT_EQ(shownAt({18, 5}, {18, 8}), empty);
}

// The routing diagram's small knobs by the Type that draws them: the name
// each gives as its tool tip and the caption the part's normal diagram
// writes beside it.
struct DiagramKnobCase {
    EffectConnection::Type type;
    QPoint at;
    const char* name;
    const char* caption; // on the normal diagram; null: none
};

const DiagramKnobCase kDiagramKnobs[] = {
    {EffectConnection::PartNormal, {243, 34}, "Chorus Send", "Cho Send"},
    {EffectConnection::PartNormal, {243, 74}, "Reverb Send", "Rev Send"},
    {EffectConnection::PartNormal, {346, 54}, "Chorus To Reverb", "Cho>Rev"},
    {EffectConnection::PartNormal, {363, 34}, "Chorus Return", "Cho Rtn"},
    {EffectConnection::PartNormal, {363, 74}, "Reverb Return", "Rev Rtn"},
    {EffectConnection::PartNormal, {387, 34}, "Chorus Pan", "Cho Pan"},
    {EffectConnection::PartNormal, {387, 74}, "Reverb Pan", "Rev Pan"},
    // The drum diagram moves the sends and adds those of the key and the
    // insertion effect.
    {EffectConnection::PartDrum, {258, 34}, "Chorus Send", nullptr},
    {EffectConnection::PartDrum, {217, 67}, "Drum Key Reverb Send", nullptr},
    {EffectConnection::PartDrum, {230, 41}, "Ins Effect Chorus Send", nullptr},
    {EffectConnection::MultiCommon, {387, 74}, "Reverb Pan", nullptr},
};

TEST(EffectConnectionKnobs, EverySmallKnobIsNamedByItsToolTipAndOnThePartsDiagramByACaption)
{
    QWidget parent;
    EffectConnection diagram(&parent);
    const char* const normal = ":/img/editor/srdn_efc_bak_lcd_normal.png";
    std::span<const Pictures_vst_kelta_keltb::PictureLabel> labels;
    for (const Pictures_vst_kelta_keltb::PictureRow& row : Pictures::pictureRows())
        if (std::string_view(row.path) == normal)
            labels = row.labels;
    for (const DiagramKnobCase& knob : kDiagramKnobs) {
        SCOPED_TRACE(knob.name);
        diagram.setType(knob.type);
        EXPECT_EQ(diagram.knobNameAt(knob.at + QPoint(5, 5)), QString::fromLatin1(knob.name));
        if (knob.caption == nullptr)
            continue;
        const QImage drawn = diagram.grab().toImage();
        const QRect place(knob.at, QSize(11, 11));
        const auto label = CaptionPlacement::labelOf(labels, knob.caption);
        ASSERT_TRUE(label.has_value()) << "no caption";
        EXPECT_LE(CaptionPlacement::gapBetween(label->place, place), CaptionPlacement::Reach);
        EXPECT_FALSE(label->place.intersects(place)) << "the caption lies under the knob";
        EXPECT_TRUE(CaptionPlacement::showsWords(drawn, label->place)) << "the caption is not drawn";
        int nearest = 1000;
        const char* nearestText = "";
        for (const auto& other : labels)
            if (CaptionPlacement::gapBetween(other.place, place) < nearest) {
                nearest = CaptionPlacement::gapBetween(other.place, place);
                nearestText = other.text;
            }
        EXPECT_STREQ(nearestText, knob.caption) << "another caption is nearer";
    }
    // Between the knobs, none.
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_TRUE(diagram.knobNameAt({300, 10}).isEmpty());
    EXPECT_TRUE(diagram.knobNameAt({217 + 5, 67 + 5}).isEmpty()) << "a drum knob named on the normal diagram";
    // The widget's tool tip event shows the name under the pointer.
    parent.show();
    const QPoint onReturn(363 + 5, 34 + 5);
    QHelpEvent help(QEvent::ToolTip, onReturn, diagram.mapToGlobal(onReturn));
    QCoreApplication::sendEvent(&diagram, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Chorus Return"));
    QToolTip::hideText();
}

} // namespace
