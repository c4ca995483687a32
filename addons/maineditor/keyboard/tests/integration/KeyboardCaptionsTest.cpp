// The captions of the keyboard panel's audio and assignable-function
// controls as a person sees them on an X server: the words of each lie
// beside the control they name, nearer to it than to any other of those
// controls, and over none of them. The grabbed panel is kept as
// bin/../gallery/keyboard_captions.png.
#include "addons/maineditor/keyboard/KeyboardPictures.h"
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/CaptionPlacement.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

using namespace KeyboardPanelTest;
using CaptionPlacement::gapBetween;

// The smallest rectangle round the words drawn in the place; none where
// there are no words.
std::optional<QRect> inkOf(const QImage& grabbed, const QRect& place)
{
    const QRect ink = CaptionPlacement::wordsBox(grabbed, place);
    if (ink.isEmpty())
        return std::nullopt;
    return ink;
}

// How far apart two rectangles are across and down, summed: a control
// beside the words is nearer than one as far off but also below them.
int distance(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

std::optional<QRect> pictureCaption(std::string_view text)
{
    const auto labels = CaptionPlacement::labelsOf(MainEditor_vst_kelta_keltb::KeyboardPictures::pictureRows(),
                                                   ":/img/lower/srdn_bak_key.png");
    if (const auto label = CaptionPlacement::labelOf(labels, text))
        return label->place;
    return std::nullopt;
}

struct CaptionCase {
    const char* control;
    const char* label;   // the label widget carrying the words, or null for the background's caption
    const char* caption; // the background's caption when label is null
    const char* reason;
};

class KeyboardCaptions : public KeyboardPanelFixture {
protected:
    void SetUp() override
    {
        withParent = true;
        KeyboardPanelFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    void TearDown() override
    {
        stack.set(1, 7, 0, 0);
        KeyboardPanelFixture::TearDown();
    }
};

TEST_F(KeyboardCaptions, EachAudioAndFunctionSwitchHasItsCaptionBesideIt)
{
    const CaptionCase cases[] = {
        {"usbIOMode", "labelAudioConnection", nullptr, "the audio connection mode shows only a value"},
        {"btnDirectMonitor1", "labelDirectMonitor1", nullptr, "the label's words began far left of the switch"},
        {"btnDirectMonitor2", "labelDirectMonitor2", nullptr, "as the first direct-monitor row"},
        {"btnLocal", "labelLocal", nullptr, "the Local switch stood beside AF2"},
        {"btnAFunc1", nullptr, "AF1", "the caption must stay off the Local switch's column"},
        {"btnAFunc2", nullptr, "AF2", "the caption lay over the Local switch"},
    };
    stack.set(202, 3, 0, 2);
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    // Mode 0 names the rows "AD" and "Part", mode 1 "AD/Part" and "Part".
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        stack.set(1, 7, 0, mode);
        settle();
        const QImage grabbed = top.grab().toImage();
        if (mode == 0) {
            ASSERT_TRUE(grabbed.save(folder.filePath(QStringLiteral("keyboard_captions.png"))));
        }
        // A control is a widget; a label may be an element drawn by the panel.
        auto placeOf = [this](const char* name) -> std::optional<QRect> {
            if (const auto* widget = panel->findChild<QWidget*>(QLatin1String(name)))
                return widget->isVisible() ? std::optional(QRect(widget->mapTo(&top, QPoint(0, 0)), widget->size()))
                                           : std::nullopt;
            if (const auto* element = panel->findChild<CExpress*>(QLatin1String(name)))
                return element->isVisible() ? std::optional(element->geometry().translated(panel->mapTo(&top, QPoint(0, 0))))
                                            : std::nullopt;
            return std::nullopt;
        };
        for (const CaptionCase& c : cases) {
            SCOPED_TRACE(c.reason);
            const std::optional<QRect> control = placeOf(c.control);
            ASSERT_TRUE(control) << c.control << " is not shown";
            const std::optional<QRect> place = c.label != nullptr ? placeOf(c.label) : pictureCaption(c.caption);
            ASSERT_TRUE(place) << "no caption for " << c.control;
            const std::optional<QRect> ink = inkOf(grabbed, *place);
            ASSERT_TRUE(ink) << "the caption of " << c.control << " shows no words";
            const int own = distance(*ink, *control);
            EXPECT_LE(gapBetween(*ink, *control), CaptionPlacement::Reach)
                << "the caption stands away from " << c.control;
            for (const CaptionCase& other : cases) {
                const std::optional<QRect> otherPlace = placeOf(other.control);
                ASSERT_TRUE(otherPlace);
                EXPECT_FALSE(ink->intersects(*otherPlace)) << "the words lie under " << other.control;
                if (&other != &c) {
                    EXPECT_LT(own, distance(*ink, *otherPlace)) << "the caption is as near to " << other.control;
                }
            }
        }
    }
}

} // namespace

namespace {

// The EQ knobs' captions stand at one size: each begins with "EQ", whose
// capital E stands lower in a caption shrunk to fit its place.
TEST_F(KeyboardCaptions, TheEqKnobsCaptionsStandAtOneSize)
{
    stack.set(1, 7, 0, 0);
    settle();
    const QImage grabbed = top.grab().toImage();
    auto heightOf = [&](const char* name) {
        const auto* element = panel->findChild<CExpress*>(QLatin1String(name));
        EXPECT_NE(element, nullptr) << name;
        if (element == nullptr || !element->isVisible())
            return 0;
        const QRect place = element->geometry().translated(
            qobject_cast<QWidget*>(element->parent())->mapTo(&top, QPoint(0, 0)));
        const std::optional<QRect> words = inkOf(grabbed, place);
        if (!words)
            return 0;
        // The stem of the E: the words' first columns.
        const std::optional<QRect> capital =
            inkOf(grabbed, QRect(words->left(), place.top(), 2, place.height()));
        return capital ? capital->height() : 0;
    };
    const int low = heightOf("labelEQLow");
    ASSERT_GT(low, 0) << "the EQ page is not shown";
    for (const char* name : {"labelEQMidF", "labelEQMid", "labelEQHigh"}) {
        EXPECT_EQ(heightOf(name), low) << name;
    }
}

} // namespace
