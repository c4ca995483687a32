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

#include <span>
#include <vector>

namespace {

using MainEditor_vst_kelta_keltb::EffectConnection;
namespace Pictures = MainEditor_vst_kelta_keltb::EffectPictures;

// Both sides of a pixel comparison go through this one format, so QImage::pixel gives equal values
// for equal colours whatever format the resource was stored in.
QImage connectionPicture(const char* path)
{
    return Pictures::picture(QString::fromLatin1(path)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One cell of a strip: frame of `frames` stacked from top to bottom.
QImage connectionCell(const char* path, int frames, int frame)
{
    // Frames count from zero at the top. A strip 231 pixels high with 21 frames would give cells
    // of 11, and frame 10 would start at y 110. The division is whole, so a wrong frame count cuts
    // the cells in the wrong places.
    const QImage strip = connectionPicture(path);
    const int height = strip.height() / frames;
    return strip.copy(0, frame * height, strip.width(), height);
}

// Each test gets a fresh diagram, so every setter starts from the widget's own defaults. The
// checks read the background pixmap the diagram composes, which needs neither a shown window nor
// an event loop.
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
                // Only fully opaque pixels are compared. A half transparent one is blended with
                // what lies below and would differ even when the picture is in place.
                if (qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                if (shown.pixel(x, y) != picture.pixel(x, y))
                    return false;
                ++covered;
            }
        // A picture with no opaque pixel, a null one included, counts as not shown; otherwise the
        // loop would pass without having compared anything.
        return covered > 0;
    }
    bool showsCell(QPoint at, const char* strip, int frames, int frame) const
    {
        return shows(at, connectionCell(strip, frames, frame));
    }
    // Level knobs have 21 frames, 0 to 20. The chorus pan uses another strip with the same count,
    // so its checks call showsCell directly.
    bool showsLevelKnob(QPoint at, int frame) const
    {
        return showsCell(at, ":/img/editor/srdn_efc_knb_left.png", 21, frame);
    }
    // This place holds for the part diagrams. The audio input diagram draws its wiring at (64, 7)
    // and is checked there without this helper.
    bool showsWire(const char* wire) const
    {
        return shows({108, 13}, connectionPicture(wire));
    }

    // The page is declared first and so destroyed last: the diagram leaves its parent before the
    // parent goes, and is not deleted twice.
    QWidget page;
    EffectConnection diagram{&page};
};

TEST_F(EffectConnectionFixture, ThePartDiagramShowsEachElementsLampAndColouredArrow)
{
    // Switch and output are set before the Type, so the diagram has to keep them and draw them
    // once a part diagram is chosen. Elements count from zero and their rows stand 11 pixels
    // apart: element 2's lamp is at y 26, element 3's at y 37.
    diagram.setElementSw(3, true);
    diagram.setElementOut(3, 2);
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_EQ(diagram.size(), QSize(502, 94));
    EXPECT_TRUE(showsCell({32, 38}, ":/img/editor/srdn_efc_arw_blu_on.png", 2, 1));
    EXPECT_TRUE(showsCell({5, 37}, ":/img/editor/srdn_nsw_efc_lcd.png", 2, 1));
    EXPECT_TRUE(showsCell({5, 26}, ":/img/editor/srdn_nsw_efc_lcd.png", 2, 0));
    EXPECT_TRUE(showsCell({32, 27}, ":/img/editor/srdn_efc_arw_ore_off.png", 2, 1));

    // Element 2 is still off, so its new output leaves the same cell of the off strip in place.
    // setElementOut4 sets the output of the element with index 3, whose arrow changes from the blu
    // strip to the gre strip.
    diagram.setElementOut(2, 3);
    diagram.setElementOut4(1);
    EXPECT_TRUE(showsCell({32, 27}, ":/img/editor/srdn_efc_arw_ore_off.png", 2, 1));
    EXPECT_TRUE(showsCell({32, 38}, ":/img/editor/srdn_efc_arw_gre_on.png", 2, 1));
}

TEST_F(EffectConnectionFixture, LevelsOutsideTheRangeAreIgnoredAndHiddenOnesDrawnOnTheNextType)
{
    // MultiCommon draws no send knob, so even the accepted 64 must leave its picture unchanged.
    // The later switch to PartNormal shows that 64 was stored and that 200, -1 and 128 did not
    // disturb it.
    diagram.setType(EffectConnection::MultiCommon);
    const QImage before = diagram.backgroundPixmap().toImage();
    for (int outside : {200, -1, 128})
        diagram.setSendChorus(outside);
    diagram.setSendChorus(64);
    EXPECT_EQ(diagram.backgroundPixmap().toImage(), before);
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_TRUE(showsLevelKnob({243, 34}, 10));
    // Here the knob is on the diagram, so a refused value would be seen at once if it moved the
    // frame.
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
    // No pan has been set yet, so this checks that the knob starts at the centre frame.
    EXPECT_TRUE(showsCell({387, 34}, ":/img/editor/srdn_efc_knb_center.png", 21, 10));
    // The values sit on the edges of the steps: 6 is the last of frame 0 and 7 the first of frame
    // 1. The centre frame 10 takes the seven values 61 to 67. With six values for each frame after
    // it, frame 20 starts at 68 + 9 * 6 = 122.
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
    // Switch and connection stay the same for the whole test, so only setPart can change the wire,
    // and it must redraw without another setType. Going from 5 to 7 shows that parts other than
    // zero share the off picture.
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
    // The switch has not been set yet and counts as off. The connection 2 given meanwhile must be
    // kept, because switching on shows wire_2 without setting it again.
    diagram.setType(EffectConnection::PartDrum);
    diagram.setEffectConnection(2);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_4.png"));
    diagram.setInsertionEffectSw(true);
    EXPECT_TRUE(showsWire(":/img/editor/srdn_efc_lcd_wire_2.png"));

    // The switch is still on from the drum diagram, so it is turned off first to see both states.
    // This diagram has its own pair of wire pictures.
    diagram.setType(EffectConnection::ADInput);
    diagram.setInsertionEffectSw(false);
    EXPECT_TRUE(shows({64, 7}, connectionPicture(":/img/editor/srdn_efc_lcd_wire_8.png")));
    diagram.setInsertionEffectSw(true);
    EXPECT_TRUE(shows({64, 7}, connectionPicture(":/img/editor/srdn_efc_lcd_wire_7.png")));

    // This diagram follows neither the switch nor the connection: changing both must leave the
    // whole picture equal, not just the wiring's place.
    diagram.setType(EffectConnection::FenlinkInput);
    const QImage fenlink = diagram.backgroundPixmap().toImage();
    diagram.setEffectConnection(1);
    diagram.setInsertionEffectSw(false);
    EXPECT_EQ(diagram.backgroundPixmap().toImage(), fenlink);
}

TEST_F(EffectConnectionFixture, AShorterDrumKeyNameLeavesNoTraceOfALongerOne)
{
    diagram.setType(EffectConnection::PartDrum);
    // The blank area is taken before any name is drawn and serves as the reference. Clearing the
    // name must bring back exactly these pixels, so the name has to be drawn on a fresh
    // background, not over the previous one.
    const QImage empty = shownAt({18, 5}, {18, 8});
    diagram.setDrumKeyName(QStringLiteral("C# 1 Kick Drum Long"));
    EXPECT_NE(shownAt({18, 5}, {18, 8}), empty);
    diagram.setDrumKeyName(QString());
    EXPECT_EQ(shownAt({18, 5}, {18, 8}), empty);
}

// The routing diagram's small knobs: where each Type draws them, the name
// each gives as its tool tip and the caption its Type's background writes
// beside it.
struct KnobOnDiagram {
    // Top left corner in the diagram's coordinates; the knob covers KnobSide pixels each way from
    // here.
    QPoint at;
    const char* name;
    const char* caption;
};

// The returns, pans and the chorus to reverb, alike on every diagram.
constexpr KnobOnDiagram kCommonKnobs[] = {
    {{346, 54}, "Chorus To Reverb", "Cho>Rev"}, {{363, 34}, "Chorus Return", "Cho Rtn"},
    {{363, 74}, "Reverb Return", "Rev Rtn"},    {{387, 34}, "Chorus Pan", "Cho Pan"},
    {{387, 74}, "Reverb Pan", "Rev Pan"},
};
constexpr KnobOnDiagram kSendKnobs[] = {
    {{243, 34}, "Chorus Send", "Cho Send"},
    {{243, 74}, "Reverb Send", "Rev Send"},
};
// The drum diagram moves the sends and adds those of the key and the
// insertion effect, the knobs standing close together.
constexpr KnobOnDiagram kDrumKnobs[] = {
    {{217, 27}, "Drum Key Chorus Send", "Key Cho"},   {{217, 67}, "Drum Key Reverb Send", "Key Rev"},
    {{230, 41}, "Ins Effect Chorus Send", "Ins Cho"}, {{230, 81}, "Ins Effect Reverb Send", "Ins Rev"},
    {{258, 34}, "Chorus Send", "Cho Send"},           {{258, 74}, "Reverb Send", "Rev Send"},
};

struct DiagramCase {
    EffectConnection::Type type;
    const char* background;
    // A view of one of the static arrays above, which outlive it. It is empty for MultiCommon,
    // leaving the five common knobs alone.
    std::span<const KnobOnDiagram> sends; // beside the common knobs
};

const DiagramCase kDiagrams[] = {
    {EffectConnection::PartNormal, ":/img/editor/srdn_efc_bak_lcd_normal.png", kSendKnobs},
    {EffectConnection::PartDrum, ":/img/editor/srdn_efc_bak_lcd_drum.png", kDrumKnobs},
    {EffectConnection::ADInput, ":/img/editor/srdn_bak_lcd_adfenlink.png", kSendKnobs},
    {EffectConnection::FenlinkInput, ":/img/editor/srdn_efc_bak_lcd_mul_com.png", kSendKnobs},
    {EffectConnection::MultiCommon, ":/img/editor/srdn_bak_lcd_mul_com.png", {}},
};

// An odd side has a middle pixel, which is why the tests point at the corner plus (5, 5).
constexpr int KnobSide = 11;

// On the grabbed diagram, with its insertion wired: each knob's caption
// beside it, nearer to it than any other caption and over no knob, its words
// drawn and uncovered, no caption over another.
TEST(EffectConnectionKnobs, EverySmallKnobIsNamedByItsToolTipAndByACaptionBesideIt)
{
    QWidget parent;
    EffectConnection diagram(&parent);
    // One diagram walks through all the Types, so knobs or wiring left over from the Type before
    // would show up as well.
    for (const DiagramCase& shown : kDiagrams) {
        SCOPED_TRACE(shown.background);
        diagram.setType(shown.type);
        diagram.setInsertionEffectSw(true);
        diagram.setEffectConnection(1);
        // The grab holds all that is painted, wiring included, while the background is the bare
        // picture. Comparing the two tells whether something was painted over a caption.
        const QImage drawn = diagram.grab().toImage();
        const QImage background = connectionPicture(shown.background);
        const auto labels = CaptionPlacement::labelsOf(Pictures::pictureRows(), shown.background);
        std::vector<KnobOnDiagram> knobs(std::begin(kCommonKnobs), std::end(kCommonKnobs));
        knobs.insert(knobs.end(), shown.sends.begin(), shown.sends.end());
        // Equal counts also catch a caption that belongs to no knob: 7 with the two sends, 11 on
        // the drum diagram, 5 on MultiCommon.
        EXPECT_EQ(labels.size(), knobs.size()) << "a caption for every knob";
        for (const KnobOnDiagram& knob : knobs) {
            SCOPED_TRACE(knob.name);
            EXPECT_EQ(diagram.knobNameAt(knob.at + QPoint(5, 5)), QString::fromLatin1(knob.name));
            const QRect place(knob.at, QSize(KnobSide, KnobSide));
            const auto label = CaptionPlacement::labelOf(labels, knob.caption);
            // Fatal because the label is dereferenced next; it ends the whole test, so the
            // remaining diagrams are not looked at.
            ASSERT_TRUE(label.has_value()) << "no caption";
            EXPECT_LE(CaptionPlacement::gapBetween(label->place, place), CaptionPlacement::Reach);
            EXPECT_EQ(CaptionPlacement::nearestCaption(labels, place), knob.caption) << "another caption is nearer";
            // The knob itself is in this list too, so a caption may not lie over its own knob
            // either.
            for (const KnobOnDiagram& other : knobs)
                EXPECT_FALSE(label->place.intersects(QRect(other.at, QSize(KnobSide, KnobSide))))
                    << "the caption lies under " << other.name;
        }
        for (const auto& label : labels)
            EXPECT_TRUE(CaptionPlacement::showsWords(drawn, label.place)) << label.text << " is not drawn";
        CaptionPlacement::expectCaptionsDrawnApart(background, drawn, labels);
    }
    // Between the knobs, none.
    diagram.setType(EffectConnection::PartNormal);
    EXPECT_TRUE(diagram.knobNameAt({300, 10}).isEmpty());
    // This is the middle of the drum key's reverb send. The diagram showed drum knobs earlier, so
    // the lookup must go by the current Type.
    EXPECT_TRUE(diagram.knobNameAt({217 + 5, 67 + 5}).isEmpty()) << "a drum knob named on the normal diagram";
    // The widget's tool tip event shows the name under the pointer.
    parent.show();
    const QPoint onReturn(363 + 5, 34 + 5);
    // sendEvent delivers the event before it returns, so the tool tip's text can be read on the
    // next line without waiting.
    QHelpEvent help(QEvent::ToolTip, onReturn, diagram.mapToGlobal(onReturn));
    QCoreApplication::sendEvent(&diagram, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Chorus Return"));
    // The tool tip belongs to the whole application and would otherwise stay up for later tests.
    QToolTip::hideText();
}

} // namespace
