// The picture maker: a row of each kind drawn so that a person reads it
// (the table checks), captions from the pictures' names, the common table,
// a loaded picture winning over a drawn one, and each picture made once.
#include "widgets/pictures/PictureMaker.h"
#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Pictures_vst_kelta_keltb;
using K = PictureKind;

constexpr PictureLabel BackgroundLabels[] = {
    {LabelStyle::Heading, {4, 4, 120, 14}, "Filter"}, {LabelStyle::Caption, {4, 24, 60, 10}, "Cutoff"},
    {LabelStyle::Column, {70, 24, 60, 10}, "Volume"}, {LabelStyle::Group, {4, 40, 120, 40}, "EG"},
    {LabelStyle::KeyBed, {4, 84, 200, 30}, ""},
};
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
    PictureChecks::expectTableReadable(kinds);
}

TEST(PictureMaker, TheCommonPicturesCanBeRead)
{
    PictureChecks::expectTableReadable(commonPictures());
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
    for (const auto& c : cases)
        EXPECT_EQ(captionFromName(QString::fromLatin1(c.path)), QString::fromUtf8(c.caption)) << c.reason;
}

TEST(PictureMaker, AFramesWordsAreItsPartOfTheCaption)
{
    const QString caption = QStringLiteral("|Sending|Complete");
    EXPECT_EQ(frameCaption(caption, 0), QString());
    EXPECT_EQ(frameCaption(caption, 1), QStringLiteral("Sending"));
    EXPECT_EQ(frameCaption(caption, 2), QStringLiteral("Complete"));
    EXPECT_EQ(frameCaption(caption, 3), QString()) << "no words beyond the last frame";
}

TEST(PictureMaker, APictureIsDrawnOnceAndSharedUnderBothFormsOfItsPath)
{
    const std::array table{PictureRow{":/img/test/once.png", {28, 22}, 2, 1, K::Button, 0xffcc3333, "Once"}};
    const DrawnPictures before = drawnPictures();
    const QPixmap first = picture(QStringLiteral(":/img/test/once.png"), table);
    const QPixmap again = picture(QStringLiteral(":img/test/once.png"), table);
    EXPECT_EQ(first.size(), QSize(28, 22));
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(drawnPictures().count, before.count + 1);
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
    EXPECT_EQ(picture(path, table).toImage().pixelColor(5, 5), QColor(1, 2, 3));
    EXPECT_EQ(drawnPictures().count, before.count) << "nothing drawn for loaded artwork";
    EXPECT_TRUE(picture(QStringLiteral(":/img/test/nobody_knows.png"), table).isNull());
    const std::array knowing{PictureRow{":/img/test/nobody_knows.png", {9, 18}, 2, 1, K::Lamp, 0xffcc3333}};
    EXPECT_EQ(picture(QStringLiteral(":/img/test/nobody_knows.png"), knowing).size(), QSize(9, 18))
        << "a path one table does not know is drawn from the table that knows it";
    EXPECT_TRUE(picture(QStringLiteral(":/img/common/srdn_nsw_close.png")).size() == QSize(21, 42))
        << "the common table answers without a table of the caller";
}

} // namespace
