// The picture maker: a row of each kind drawn so that a person reads it
// (the table checks), captions from the pictures' names, the common table,
// a loaded picture winning over a drawn one, and each picture made once.
#include "widgets/pictures/PictureMaker.h"
#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include "widgets/binding/FilmStrip.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace {

using namespace Pictures_vst_kelta_keltb;
using K = PictureKind;

// Draws pictures from table rows written here and reads back from their pixels what a person would
// see: a pointer's angle, a handle's place, the share of pixels that change between states. In
// every picture the frames run downwards and the categories across, and cellOf cuts one out by
// dividing the row's size. The kinds table feeds the table checks and the scaled drawings, and
// kindRow lends single rows of it to the alpha test. The tests that count drawn pictures take the
// count first and compare with it, as earlier drawings may already be in it.
constexpr PictureLabel BackgroundLabels[] = {
    {LabelStyle::Heading, {4, 4, 120, 14}, "Filter"}, {LabelStyle::Caption, {4, 24, 60, 10}, "Cutoff"},
    {LabelStyle::Column, {70, 24, 60, 10}, "Volume"}, {LabelStyle::Group, {4, 40, 120, 40}, "EG"},
    {LabelStyle::KeyBed, {4, 84, 200, 30}, ""},
};
// The background row holds the address of this layout, and a constexpr table can hold only
// addresses of objects with static storage, so it must stay at namespace scope.
constexpr KeyBedLayout Keys{36, 60, {8, 30}, {6, 18}, 56};

// One row of every kind, as the tables use them.
constexpr std::array kinds{
    PictureRow{":/img/test/knob.png", {23, 2783}, 121, 1, K::Knob, 0xff8c8c92},
    PictureRow{":/img/test/centre_knob.png", {31, 3751}, 121, 1, K::CentreKnob, 0xff8c8c92},
    PictureRow{":/img/test/small_knob.png", {11, 231}, 21, 1, K::Knob, 0xff8c8c92},
    PictureRow{":/img/test/pointer_knob.png", {24, 744}, 31, 1, K::PointerKnob, 0xffdcdcdc},
    PictureRow{":/img/test/popup_knob.png", {95, 1140}, 12, 1, K::PopupKnob, 0xff8c8c92},
    PictureRow{":/img/test/fader.png", {52, 1152}, 128, 1, K::Fader, 0xffb4b4b8},
    PictureRow{":/img/test/upright_fader.png", {11, 430}, 10, 1, K::Fader, 0xffb4b4b8},
    PictureRow{":/img/test/handle.png", {7, 11}, 1, 1, K::Handle, 0xffb4b4b8},
    PictureRow{":/img/test/groove.png", {13, 1}, 1, 1, K::Handle, 0xffb4b4b8},
    PictureRow{":/img/test/button.png", {41, 68}, 4, 1, K::Button, 0xffcc3333, "Store"},
    PictureRow{":/img/test/chosen_button.png", {96, 22}, 2, 2, K::Button, 0xffcc3333, "Setup 1"},
    PictureRow{":/img/test/tiny_button.png", {9, 18}, 2, 1, K::Button, 0xffcc3333, "Too long to fit"},
    PictureRow{":/img/test/lamp.png", {18, 18}, 2, 2, K::Lamp, 0xffcc3333},
    PictureRow{":/img/test/tab.png", {28, 26}, 2, 1, K::Tab, 0xffcc3333, "All"},
    PictureRow{":/img/test/entry.png", {139, 34}, 2, 1, K::Entry, 0xff8a3a3a, "General"},
    PictureRow{":/img/test/spin.png", {34, 51}, 3, 2, K::Spin, 0xff8c8c92},
    PictureRow{":/img/test/rotary.png", {43, 240}, 6, 1, K::RotarySwitch, 0xffc8c8cd},
    PictureRow{":/img/test/slide.png", {35, 39}, 3, 1, K::SlideSwitch, 0xffc8c8cd},
    PictureRow{":/img/test/led.png", {3, 24}, 8, 1, K::Led, 0xffff2818},
    PictureRow{":/img/test/lit_led.png", {5, 5}, 1, 1, K::Led, 0xff33ccff},
    PictureRow{":/img/test/meter.png", {571, 105}, 3, 1, K::Meter, 0xffcc3333, "|Sending|Complete"},
    PictureRow{":/img/test/arrow.png", {13, 24}, 2, 1, K::Arrow, 0xffcc3333, "Up"},
    PictureRow{":/img/test/long_arrow.png", {76, 34}, 2, 1, K::Arrow, 0xffcc3333, "Right"},
    PictureRow{":/img/test/list_arrow.png", {107, 16}, 1, 1, K::Arrow, 0xffb4b4b8, "Down"},
    PictureRow{":/img/test/list.png", {129, 173}, 1, 1, K::ListRows, 0xff2a2a2e},
    PictureRow{":/img/test/plate.png", {95, 11}, 1, 1, K::Plate, 0xff101010},
    PictureRow{":/img/test/banner.png", {498, 13}, 1, 1, K::Banner, 0xff5a2a2a, "Insertion A"},
    PictureRow{":/img/test/words.png", {59, 93}, 3, 1, K::Words, 0xffe0e0e0, "1/16|1/8|1/4"},
    PictureRow{":/img/test/highlight.png", {801, 27}, 1, 1, K::Highlight, 0xff5a2a2a},
    PictureRow{":/img/test/background.png",
               {300, 120},
               1,
               1,
               K::Background,
               0xff262626,
               "",
               BackgroundLabels,
               &Keys},
    PictureRow{":/img/test/screen.png", {300, 60}, 1, 1, K::Screen, 0xff000000, "Please wait"},
    PictureRow{":/img/test/about.png", {1014, 655}, 1, 1, K::About, 0xff202024, "KELTA/KELTB Editor"},
    PictureRow{":/img/test/cursor.png", {16, 48}, 3, 1, K::Cursor, 0xffffffff, "X"},
    PictureRow{":/img/test/marker.png", {9, 45}, 5, 1, K::Marker, 0xff30c060},
    PictureRow{":/img/test/wire.png", {94, 74}, 1, 1, K::Wire, 0xff305070, "1"},
    PictureRow{":/img/test/folder.png", {15, 36}, 4, 1, K::Folder, 0xffb4b4b8},
    PictureRow{":/img/test/plain.png", {34, 47}, 1, 1, K::Plain, 0xaa141418},
};

TEST(PictureMaker, EveryKindDrawsAPictureAPersonCanRead)
{
    // The check also wants each path to start with ":/img/", to be named once and to be absent
    // from the common table, so a row added to kinds must keep to that.
    PictureChecks::expectTableReadable(kinds);
}

TEST(PictureMaker, TheCommonPicturesCanBeRead)
{
    // expectTableReadable knows this table by its data pointer and then starts with no paths
    // taken; otherwise each common picture would count as named twice.
    PictureChecks::expectTableReadable(commonPictures());
}

// Where a cell shows its value, measured on its pixels: the angle
// (clockwise from the start at 7:30) or the place along the cell of the
// pixels the test picks.
using PixelTest = bool (*)(QRgb pixel);

// The bound of 228 lies above the light knob's body colour, 0xffdcdcdc with 220 in each channel,
// so that body is not taken for the pointer. The alpha bound leaves out the soft outer edge.
bool whitePointer(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 228 && qGreen(pixel) > 228 && qBlue(pixel) > 228;
}
// The faders' colour 0xffb4b4b8 has a qGray of 180, only a little above the bound of 170; a
// clearly darker row colour would need another bound.
bool lightHandle(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qGray(pixel) > 170;
}
// Wants red alone to be strong. The switches' own colour 0xffc8c8cd fails twice: its red of 200 is
// not above 200 and its green of 200 is not below 150. White fails on green and blue.
bool litMark(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 200 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

// The plain mean of the picked pixels' indices, each counting the same: (2, 3) and (4, 3) give (3,
// 3). With no pixel picked there is no centre, and the empty result also keeps the division from
// zero.
std::optional<QPointF> centreOf(const QImage& cell, PixelTest picked)
{
    double sx = 0;
    double sy = 0;
    int count = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (picked(cell.pixel(x, y))) {
                sx += x;
                sy += y;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    return QPointF(sx / count, sy / count);
}

// Turns the picked pixels' centre into degrees from the 7:30 position. A pointer straight up has
// an atan2 of 90 degrees and gives 225 - 90 = 135; one to the right gives 225; one to the lower
// right, at -45, gives 270, the end of a knob's usual turn.
std::optional<double> angleOf(const QImage& cell, PixelTest picked)
{
    const std::optional<QPointF> centre = centreOf(cell, picked);
    if (!centre)
        return std::nullopt;
    // Pixel indices start at 0, so the middle of a cell 23 wide is 11, not 11.5; half the width
    // would shift every angle a little.
    const double dx = centre->x() - (cell.width() - 1) / 2.0;
    // Rows count downwards while atan2 takes up as positive, so the difference is turned round.
    const double dy = (cell.height() - 1) / 2.0 - centre->y();
    double clockwise = 225.0 - std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    while (clockwise < -45)
        clockwise += 360;
    // The lower left, at -135 degrees, comes out as 360 and becomes 0 here. The cut lies straight
    // down, so a pointer a little before its start reads as slightly below 0 and not as nearly
    // 360, which would look like the far end.
    while (clockwise >= 315)
        clockwise -= 360;
    return clockwise;
}

// Along the cell: from the left, or from the bottom of an upright one.
std::optional<double> placeOf(const QImage& cell, PixelTest picked)
{
    const std::optional<QPointF> centre = centreOf(cell, picked);
    if (!centre)
        return std::nullopt;
    // An upright fader's cell of 11 by 43 gives 0 for its bottom row, y 42, and 42 for its top
    // row, so a rising handle gives rising numbers. A square cell is read from the left.
    return cell.width() >= cell.height() ? centre->x() : cell.height() - 1 - centre->y();
}

TEST(PictureMaker, AKnobsPointerAndAFadersHandleMoveOneWayWithTheFrame)
{
    const struct {
        PictureRow row;
        bool turns; // an angle, else a place along the cell
        PixelTest picked;
        double travel; // at least, from the first frame to the last
        const char* reason;
    } cases[] = {
        {{":/img/t/knob.png", {23, 2783}, 121, 1, K::Knob, 0xff8c8c92}, true, whitePointer, 240,
         "a page's knob: 121 frames a few degrees apart, each a step on"},
        {{":/img/t/centre.png", {31, 3751}, 121, 1, K::CentreKnob, 0xff8c8c92}, true, whitePointer, 240,
         "a knob whose middle is zero: its arc starts at the top, its pointer still at the left end"},
        {{":/img/t/small.png", {11, 231}, 21, 1, K::Knob, 0xff8c8c92}, true, whitePointer, 200,
         "the smallest knob: a pointer of a few pixels still turns"},
        {{":/img/t/light.png", {24, 744}, 31, 1, K::PointerKnob, 0xffdcdcdc}, true, whitePointer, 200,
         "a light body without a lit arc: the white pointer alone shows the value"},
        {{":/img/t/popup.png", {95, 1140}, 12, 1, K::PopupKnob, 0xff8c8c92}, true, whitePointer, 180,
         "the large knob over its value plate: measured from the cell's middle, above which it turns"},
        {{":/img/t/fader.png", {52, 1152}, 128, 1, K::Fader, 0xffb4b4b8}, false, lightHandle, 30,
         "a lying level fader: more frames than pixels, the handle never steps back"},
        {{":/img/t/upright.png", {11, 430}, 10, 1, K::Fader, 0xffb4b4b8}, false, lightHandle, 25,
         "an upright fader rises with its value"},
        {{":/img/t/rotary.png", {43, 240}, 6, 1, K::RotarySwitch, 0xffc8c8cd}, true, litMark, 240,
         "a rotary switch lights the mark of its position, left to right"},
        {{":/img/t/slide.png", {35, 39}, 3, 1, K::SlideSwitch, 0xffc8c8cd}, false, litMark, 12,
         "a slide switch's lever goes from the left end to the right one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const QImage picture = drawPicture(c.row);
        std::optional<double> first;
        // Lower than any angle or place, so the first frame always passes the step check.
        double previous = -1000;
        for (int frame = 0; frame < c.row.frames; ++frame) {
            const QImage cell = PictureChecks::cellOf(picture, c.row, frame);
            const std::optional<double> at = c.turns ? angleOf(cell, c.picked) : placeOf(cell, c.picked);
            // Without a value the lines below would read an empty optional, so the test ends here.
            ASSERT_TRUE(at.has_value()) << "frame " << frame << " shows no value";
            // Half a degree or pixel is allowed for rounding and soft edges. Frames may also share
            // a place: the lying fader has 128 of them in a cell 52 pixels wide.
            EXPECT_GE(*at, previous - 0.5) << "frame " << frame << " steps back";
            if (!first)
                first = at;
            // Keeps the highest reading, so small steps back cannot add up unseen: after 10.0 a
            // 9.6 passes, but a following 9.2 is still held against 10.0 and fails.
            previous = std::max(previous, *at);
        }
        // This is the highest reading less the first; the step check above holds the last frame
        // within 0.5 of that highest one.
        EXPECT_GE(previous - *first, c.travel) << "from the first frame to the last";
        if (c.turns) {
            // A pointer could turn far enough and yet begin at the wrong place; the travel alone
            // would not show that.
            EXPECT_LT(*first, 45) << "the first frame points at the start";
        }
    }
}

// Weighs each grey by its alpha but divides by all pixels, so clear ones count as black: a cell
// half opaque grey 200 and half clear gives 100. Only cells with the same clear parts compare
// fairly.
double meanGrey(const QImage& cell)
{
    double sum = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            sum += qGray(cell.pixel(x, y)) * qAlpha(cell.pixel(x, y)) / 255.0;
    return sum / (cell.width() * cell.height());
}

// The share of pixels whose grey differs by more than a person misses.
double visiblyChanged(const QImage& a, const QImage& b)
{
    // Red is looked at on its own because it makes up only 11 of 32 parts of qGray: a change of 30
    // in red alone moves the grey by about 10, under its bound of 12, but is over the bound of 24
    // for red. The second image is read at the first one's coordinates, so both must have one
    // size.
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 12 ||
                std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y))) > 24)
                ++changed;
    return double(changed) / (a.width() * a.height());
}

TEST(PictureMaker, EveryStateOfAButtonLooksItsOwn)
{
    // The frame order of a button with four frames, used to name the cells compared below.
    constexpr int Off = 0, On = 1, Pressed = 2, Disabled = 3;
    const struct {
        PictureRow row;
        const char* reason;
    } cases[] = {
        {{":/img/t/push.png", {41, 68}, 4, 1, K::Button, 0xffcc3333, "Store"},
         "a push button: off, on, pressed and disabled"},
        {{":/img/t/grey.png", {60, 88}, 4, 1, K::Button, 0xff56565a, "Cancel"},
         "a button whose colour is as grey as the off face: lit, pressed and dimmed still differ"},
        {{":/img/t/toggle.png", {50, 40}, 2, 1, K::Button, 0xff3366cc, "Thru"}, "a toggle: off and on"},
        {{":/img/t/chosen.png", {96, 22}, 2, 2, K::Button, 0xffcc3333, "Setup 1"},
         "a button with a chosen look beside its plain one"},
        {{":/img/t/dot.png", {9, 36}, 4, 1, K::Button, 0xffcc3333, "Too long to fit"},
         "a button too small for its words shows a dot that lights"},
        {{":/img/t/tab.png", {28, 26}, 2, 1, K::Tab, 0xffcc3333, "All"}, "a tab: behind and in front"},
        {{":/img/t/entry.png", {139, 34}, 2, 1, K::Entry, 0xff8a3a3a, "General"}, "a list entry: chosen or not"},
        {{":/img/t/lamp.png", {18, 18}, 2, 2, K::Lamp, 0xffcc3333}, "a radio or check mark: off and ticked"},
        {{":/img/t/wave.png", {40, 40}, 2, 1, K::WaveShape, 0xffcc3333, "Saw"},
         "a wave button: its drawn wave stays, its face lights"},
        {{":/img/t/status.png", {80, 64}, 4, 1, K::Status, 0xff808080, "Offline|Waiting|Online|Sending"},
         "a status button: each status its own colour and words"},
        {{":/img/t/arrow.png", {13, 24}, 2, 1, K::Arrow, 0xffcc3333, "Up"}, "an arrow button: off and on"},
        {{":/img/t/spin.png", {34, 51}, 3, 2, K::Spin, 0xff8c8c92},
         "up and down arrows: neither, the upper or the lower pressed, lit or dimmed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const QImage picture = drawPicture(c.row);
        for (int category = 0; category < c.row.categories; ++category) {
            // Compares each pair of frames once, six pairs for four frames. In the "Store" button
            // a cell has 41 by 17 = 697 pixels, so a share of 0.08 means at least 56 that visibly
            // change.
            for (int a = 0; a < c.row.frames; ++a)
                for (int b = a + 1; b < c.row.frames; ++b)
                    EXPECT_GE(visiblyChanged(PictureChecks::cellOf(picture, c.row, a, category),
                                             PictureChecks::cellOf(picture, c.row, b, category)),
                              0.08)
                        << "states " << a << " and " << b << " of category " << category << " look alike";
        }
        // Only a button with four frames has the pressed and disabled looks; in a toggle of two
        // frames these indices would point below the picture. A status row has four frames too,
        // but they mean something else.
        if (c.row.kind == K::Button && c.row.frames == 4) {
            const auto grey = [&](int frame) { return meanGrey(PictureChecks::cellOf(picture, c.row, frame)); };
            EXPECT_LT(grey(Disabled), grey(Off)) << "the disabled look is dimmer than the off one";
            EXPECT_LT(grey(Pressed), grey(On)) << "the pressed look is darker than the on one";
        }
        // Compares only the first frame, with half the share asked of states: a lamp's cell of 9
        // by 9 pixels needs 4 of its 81 to change.
        if (c.row.categories > 1) {
            EXPECT_GE(visiblyChanged(PictureChecks::cellOf(picture, c.row, 0, 0),
                                     PictureChecks::cellOf(picture, c.row, 0, 1)),
                      0.04)
                << "the categories look different";
        }
    }
}

TEST(PictureMaker, CaptionsComeFromThePicturesNamesAndNeverAreTheName)
{
    const struct {
        const char* path;
        const char* caption;
        const char* reason;
    } cases[] = {
        {":/img/srdn_nsw_set_ok.png", "OK",
         "the family and type tokens go, the abbreviation becomes its word"},
        {":/img/srdn_nsw_set_cancel.png", "Cancel", "a word stays a word"},
        {":/img/srdn_nsw_close.png", "\u00d7", "a close button shows the cross"},
        {":/img/center/srdn_txt_inf_general_on.png", "General", "the state token goes"},
        {":/img/center/srdn_nsw_inf_tab_on_1.png", "Tab 1", "a number stays"},
        {":/img/common/srdn_pdm_arw_up_sm.png", "Up", "a trailing size token goes"},
        {":/img/srdn_arw_l_set.png", "Left", "a lone size-like token is the word it abbreviates"},
        {":/img/editor/srdn_nsw_efc_ins_a.png", "Effect Insertion A", "several abbreviations"},
        {":img/lower/srdn_nsw_midi_thru.png", "MIDI Thru", "a relative resource path"},
        {":/img/srdn_bak_enter.png", "Enter", "a background's name"},
    };
    // The expected words are read as UTF-8 because of the cross, which is not ASCII; the paths are
    // plain ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(captionFromName(QString::fromLatin1(c.path)), QString::fromUtf8(c.caption)) << c.reason;
}

TEST(PictureMaker, AFramesWordsAreItsPartOfTheCaption)
{
    // The leading bar makes the first part empty, so frame 0 has no words and "Sending" belongs to
    // frame 1. QString's equality does not tell null from empty, so the checks ask only that there
    // are no words.
    const QString caption = QStringLiteral("|Sending|Complete");
    EXPECT_EQ(frameCaption(caption, 0), QString());
    EXPECT_EQ(frameCaption(caption, 1), QStringLiteral("Sending"));
    EXPECT_EQ(frameCaption(caption, 2), QStringLiteral("Complete"));
    EXPECT_EQ(frameCaption(caption, 3), QString()) << "no words beyond the last frame";
}

// Finds a row by the characters of its path, since equal literals need not share an address. The
// path must stand in kinds exactly as written: the result of the search is dereferenced at once.
const PictureRow& kindRow(const char* path)
{
    return *std::find_if(kinds.begin(), kinds.end(),
                         [path](const PictureRow& row) { return std::string_view(row.path) == path; });
}

TEST(PictureMaker, OnlyPicturesThatCoverEveryPixelAreDrawnWithoutAlpha)
{
    // Whether each drawing paints its pixels as on a clear ground is
    // checked with the table (EveryKindDrawsAPictureAPersonCanRead).
    struct Case {
        PictureRow row;
        bool opaque;
        const char* reason;
    };
    // The ragged row is 35 high for 2 frames: each gets 17 whole lines, which cover 34 and leave
    // the last one bare. The plain entry row, 34 high, is covered whole. The see-through panel
    // differs from an opaque one only in its alpha of 0x80.
    const Case cases[] = {
        {kindRow(":/img/test/background.png"), true, "a background fills its panel"},
        {PictureRow{":/img/test/see_through.png", {300, 120}, 1, 1, K::Background, 0x80262626}, false,
         "a see-through panel colour leaves the ground showing"},
        {PictureRow{":/img/test/ragged.png", {139, 35}, 2, 1, K::Entry, 0xff8a3a3a, "General"}, false,
         "a row of cells that do not tile it leaves a line below them"},
        {kindRow(":/img/test/entry.png"), true, "an entry fills its row"},
        {kindRow(":/img/test/list_arrow.png"), true, "a list's scroll arrow stands on its dark row"},
        {kindRow(":/img/test/arrow.png"), false, "a button's arrow is drawn on nothing"},
        {kindRow(":/img/test/button.png"), false, "a button has round corners"},
        {kindRow(":/img/test/plain.png"), false, "a plain area may be see-through"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The two checks belong together: drawnOpaque says from the row alone what the image drawn
        // from it must then show in its format.
        EXPECT_EQ(drawnOpaque(c.row), c.opaque);
        EXPECT_EQ(drawPicture(c.row).hasAlphaChannel(), !c.opaque);
    }
}

TEST(PictureMaker, APictureIsDrawnOnceAndSharedUnderBothFormsOfItsPath)
{
    // No other test may ask for this path: a picture already made would not raise the count.
    const std::array table{PictureRow{":/img/test/once.png", {28, 22}, 2, 1, K::Button, 0xffcc3333, "Once"}};
    const DrawnPictures before = drawnPictures();
    const QPixmap first = picture(QStringLiteral(":/img/test/once.png"), table);
    // The same path without the slash after the colon must find the picture made a line above.
    const QPixmap again = picture(QStringLiteral(":img/test/once.png"), table);
    EXPECT_EQ(first.size(), QSize(28, 22));
    // An equal picture drawn a second time would have a cacheKey of its own; the same key shows
    // that both pixmaps share their data.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(drawnPictures().count, before.count + 1);
    // The size counts the whole strip of both frames at four bytes a pixel: 28 * 22 * 4 = 2464.
    EXPECT_EQ(drawnPictures().bytes, before.bytes + 28 * 22 * 4);
}

TEST(PictureMaker, ALoadedPictureWinsAndAnUnknownPathGivesNone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("artwork.png"));
    QImage artwork(28, 22, QImage::Format_ARGB32);
    artwork.fill(QColor(1, 2, 3));
    ASSERT_TRUE(artwork.save(path));
    const std::array table{PictureRow{"artwork", {28, 22}, 2, 1, K::Button, 0xffcc3333, "Drawn"}};
    const DrawnPictures before = drawnPictures();
    // PNG keeps colours without loss, so the loaded pixel can be compared exactly.
    EXPECT_EQ(picture(path, table).toImage().pixelColor(5, 5), QColor(1, 2, 3));
    EXPECT_EQ(drawnPictures().count, before.count) << "nothing drawn for loaded artwork";
    // This must come before the lookup with the knowing table: it shows that a path found nowhere
    // is not remembered as missing.
    EXPECT_TRUE(picture(QStringLiteral(":/img/test/nobody_knows.png"), table).isNull());
    const std::array knowing{PictureRow{":/img/test/nobody_knows.png", {9, 18}, 2, 1, K::Lamp, 0xffcc3333}};
    EXPECT_EQ(picture(QStringLiteral(":/img/test/nobody_knows.png"), knowing).size(), QSize(9, 18))
        << "a path one table does not know is drawn from the table that knows it";
    EXPECT_TRUE(picture(QStringLiteral(":/img/common/srdn_nsw_close.png")).size() == QSize(21, 42))
        << "the common table answers without a table of the caller";
}

} // namespace

namespace {

// How far two pictures of one size lie apart to the eye: the mean over the
// pixels of the largest difference of a channel, alpha weighting colour.
double meanDifference(const QImage& a, const QImage& b)
{
    // Colours are multiplied by their alpha, so two clear pixels are equal whatever colour they
    // hide. Alpha is compared as well because opaque black and a clear pixel both have weighted
    // colours of 0, yet differ by 255 in alpha. Both images must have one size.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::max({std::abs(qRed(p) * qAlpha(p) - qRed(q) * qAlpha(q)) / 255,
                             std::abs(qGreen(p) * qAlpha(p) - qGreen(q) * qAlpha(q)) / 255,
                             std::abs(qBlue(p) * qAlpha(p) - qBlue(q) * qAlpha(q)) / 255,
                             std::abs(qAlpha(p) - qAlpha(q))});
        }
    return sum / (double(x.width()) * x.height());
}

// Whether a picture of twice the pixels is only the smaller one enlarged:
// every two by two block of it one colour.
bool onlyEnlarged(const QImage& picture)
{
    // Blocks start on even pixels, where the pixels of a 1x picture would land when doubled. A
    // last odd row or column has no full block and is left out. A flat picture counts as enlarged,
    // so the caller has to leave those out.
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb first = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != first || picture.pixel(x, y + 1) != first ||
                picture.pixel(x + 1, y + 1) != first)
                return false;
        }
    return true;
}

// Kinds drawn only in rectangles on whole pixels, which look the same
// enlarged: lamps, plates, highlights and the meter's empty bar.
bool inWholePixels(PictureKind kind)
{
    return kind == K::Led || kind == K::Plate || kind == K::Highlight || kind == K::Meter;
}

} // namespace

// On a scaled desktop every kind is drawn at the screen's pixels: a film
// strip cut by its own pixels gives each frame whole and in its place (the
// first, a middle and the last one look as at 1x, scaled down), and the
// drawing holds the finer detail of the larger size rather than 1x pixels
// enlarged.
TEST(PictureMaker, EveryKindIsDrawnAtTheScreensRatioWithItsFramesInPlace)
{
    for (const PictureRow& row : kinds) {
        SCOPED_TRACE(row.path);
        const QImage plain = drawPicture(row);
        for (const qreal ratio : {1.5, 2.0}) {
            SCOPED_TRACE(ratio);
            const QImage dense = drawPicture(row, ratio);
            ASSERT_FALSE(dense.isNull());
            EXPECT_EQ(dense.devicePixelRatio(), ratio);
            EXPECT_EQ(dense.hasAlphaChannel(), plain.hasAlphaChannel());
            const int frames = std::max(1, row.frames);
            const int categories = std::max(1, row.categories);
            const Widgets_vst_kelta_keltb::FilmStrip strip(QPixmap::fromImage(dense), frames, categories);
            // A strip of 121 frames is checked at 0, 60 and 120, where a cutting error that adds
            // up from frame to frame shows most. A row with one frame checks frame 0 three times.
            for (const int frame : {0, frames / 2, frames - 1})
                for (int category = 0; category < categories; ++category) {
                    const QImage small = PictureChecks::cellOf(plain, row, frame, category);
                    const QImage cell = strip.cell(frame, category).toImage();
                    ASSERT_FALSE(cell.isNull());
                    // At 1.5 a cell need not have whole pixels: the small knob's 11 become 16.5,
                    // and a cut of 16 or 17 gives 10.67 or 11.33, both within the half pixel
                    // allowed.
                    EXPECT_NEAR(cell.width() / ratio, small.width(), 0.5);
                    EXPECT_NEAR(cell.height() / ratio, small.height(), 0.5);
                    // Brings the dense cell to the 1x cell's size, as meanDifference compares
                    // pixel by pixel.
                    const QImage down = cell.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    const double apart = meanDifference(down, small);
                    // A coarse bound, out of 255, that catches a cell with quite other content;
                    // the loop below tells neighbouring frames apart.
                    EXPECT_LT(apart, 48.0) << "frame " << frame << " of category " << category
                                           << " is not the 1x frame";
                    for (int other = 0; other < frames; ++other) {
                        const QImage another = PictureChecks::cellOf(plain, row, other, category);
                        // Frames that look the same at 1x are left out: the cell is equally far
                        // from both, so the strict comparison could never hold.
                        if (other != frame && meanDifference(another, small) > 0)
                            EXPECT_LT(apart, meanDifference(down, another))
                                << "frame " << frame << " of category " << category << " looks like frame " << other;
                    }
                    // Only at 2.0 does a 1x pixel become a whole block of two by two, which
                    // onlyEnlarged looks for. Flat cells, such as the blank of a font strip, look
                    // the same however they are drawn.
                    if (ratio == 2.0 && !inWholePixels(row.kind) && !PictureChecks::isFlat(small)) {
                        EXPECT_FALSE(onlyEnlarged(cell))
                            << "frame " << frame << " of category " << category << " is the 1x frame enlarged";
                    }
                }
        }
    }
}
