#include "widgets/frames/CExpress.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent filled white by its own painting, holding two overlapping
// elements: red at (0, 0, 20, 20) and blue at (10, 10, 20, 20).
class ElementsOnAParent : public testing::Test {
protected:
    class WhiteWidget : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
        }
    };

    void SetUp() override
    {
        parent.resize(40, 40);
        red->setGeometry({0, 0, 20, 20});
        red->setBackgroundColor(Qt::red);
        blue->setGeometry({10, 10, 20, 20});
        blue->setBackgroundColor(Qt::blue);
        parent.show();
    }

    QColor at(QPoint point) { return parent.grab().toImage().pixelColor(point); }

    WhiteWidget parent;
    CExpress* red = new CExpress(&parent);
    CExpress* blue = new CExpress(&parent);
};

} // namespace

TEST_F(ElementsOnAParent, LaterElementsArePaintedOverEarlierOnesAndRaiseAndLowerReorderThem)
{
    EXPECT_EQ(QColor(Qt::blue), at({15, 15}));
    EXPECT_EQ(QColor(Qt::red), at({5, 5}));
    EXPECT_EQ(QColor(Qt::white), at({35, 5}));
    red->raise();
    EXPECT_EQ(QColor(Qt::red), at({15, 15}));
    red->lower();
    EXPECT_EQ(QColor(Qt::blue), at({15, 15}));
}

TEST_F(ElementsOnAParent, AHiddenElementIsNotPaintedUntilShown)
{
    blue->hide();
    EXPECT_EQ(QColor(Qt::red), at({15, 15}));
    EXPECT_EQ(QColor(Qt::white), at({25, 25}));
    blue->show();
    EXPECT_EQ(QColor(Qt::blue), at({25, 25}));
}

TEST_F(ElementsOnAParent, AHueTurnsTheElementsPicture)
{
    red->setColorConversionHue(120);
    EXPECT_EQ(QColor(Qt::green), at({5, 5}));
}

namespace {

// An element that counts the times its face is drawn.
class CountingElement : public CExpress {
public:
    using CExpress::CExpress;
    int draws = 0;

protected:
    void draw(QPainter* painter) override
    {
        ++draws;
        CExpress::draw(painter);
    }
};

} // namespace

// A panel sets up its elements with many setters before it is shown, and
// sets them again with what they already show as the instrument's values
// come in: the face is drawn at the first paint, and again only when a
// setter changed what it shows.
TEST(AnElementsFace, IsDrawnWhenFirstPaintedAndAgainOnlyAfterAChange)
{
    QWidget parent;
    parent.resize(60, 30);
    auto* element = new CountingElement(&parent);
    element->setGeometry({0, 0, 60, 30});
    element->setBackgroundColor(Qt::black);
    element->setForegroundColor(Qt::white);
    element->setText(QStringLiteral("Volume"));
    element->setAlignment(Qt::AlignLeft);
    element->setTrim(true);
    element->setColorConversionHue(0);
    EXPECT_EQ(0, element->draws) << "nothing is drawn before the parent is painted";

    parent.show();
    const QImage first = parent.grab().toImage();
    EXPECT_EQ(1, element->draws);

    element->setText(QStringLiteral("Volume"));
    element->setBackgroundColor(Qt::black);
    element->setGeometry({0, 0, 60, 30});
    EXPECT_EQ(first, parent.grab().toImage());
    EXPECT_EQ(1, element->draws) << "setters that change nothing draw nothing";

    element->setText(QStringLiteral("Pan"));
    element->setText(QStringLiteral("Cutoff"));
    EXPECT_NE(first, parent.grab().toImage());
    EXPECT_EQ(2, element->draws) << "two changes before a paint draw once";
}

namespace {

QPixmap filled(QColor colour)
{
    QPixmap picture(20, 20);
    picture.fill(colour);
    return picture;
}

} // namespace

// A panel's elements await their backgrounds: an element not painted in the
// first frame (hidden, or on a parent not shown) makes none, one painted
// makes it once, and the last background given is the one shown.
TEST(AnAwaitedBackground, IsMadeOnlyWhenTheElementIsPaintedOrAskedForIt)
{
    enum Step { AwaitRed, GiveGreenNow, AwaitGreen, Hide, ShowParent, ShowElement, AskForIt, Repaint };
    struct Case {
        std::vector<Step> steps;
        int redMade;
        QColor shown; // at the element once the steps ran; invalid: the parent's white
        const char* reason;
    };
    const Case cases[] = {
        {{AwaitRed}, 0, {}, "a parent never shown makes no picture"},
        {{AwaitRed, Hide, ShowParent}, 0, QColor(Qt::white), "a hidden element makes no picture"},
        {{AwaitRed, Hide, ShowParent, ShowElement}, 1, QColor(Qt::red), "a hidden element, once shown, draws it"},
        {{AwaitRed, ShowParent, Repaint}, 1, QColor(Qt::red), "made once, not again at a later paint"},
        {{AwaitRed, AskForIt, ShowParent}, 1, QColor(Qt::red), "asked for before the paint, made once"},
        {{AwaitRed, GiveGreenNow, ShowParent}, 0, QColor(Qt::green), "a picture given now replaces it unmade"},
        {{AwaitRed, AwaitGreen, ShowParent}, 0, QColor(Qt::green), "a later awaited picture replaces it"},
        {{GiveGreenNow, ShowParent, AwaitRed, Repaint}, 1, QColor(Qt::red),
         "awaited on a shown element, it replaces the drawn picture at the next paint"},
    };
    for (const Case& c : cases) {
        int redMade = 0;
        QWidget parent;
        parent.setAutoFillBackground(true);
        parent.setPalette(QPalette(Qt::white));
        parent.resize(40, 40);
        auto* element = new CExpress(&parent);
        element->setGeometry({10, 10, 20, 20});
        for (Step step : c.steps) {
            switch (step) {
            case AwaitRed:
                element->setBackgroundAtPaint([&redMade] {
                    ++redMade;
                    return filled(Qt::red);
                });
                break;
            case GiveGreenNow: element->setBackgroundPixmap(filled(Qt::green)); break;
            case AwaitGreen: element->setBackgroundAtPaint([] { return filled(Qt::green); }); break;
            case Hide: element->hide(); break;
            case ShowParent: parent.show(); break;
            case ShowElement: element->show(); break;
            case AskForIt:
                EXPECT_EQ(QColor(Qt::red), element->property("backgroundPixmap").value<QPixmap>().toImage().pixelColor(5, 5))
                    << c.reason;
                break;
            case Repaint: parent.repaint(); break;
            }
        }
        QCoreApplication::processEvents();
        if (parent.isVisible())
            EXPECT_EQ(c.shown, parent.grab().toImage().pixelColor(20, 20)) << c.reason;
        EXPECT_EQ(c.redMade, redMade) << c.reason;
    }
}

namespace {

// The regions a widget is painted over.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

} // namespace

// A dialog's pulsing frame changes its picture every 100 ms, shown or
// hidden: a change of a hidden element paints nothing, a change of a shown
// one paints its own rectangle only. A marker widget beside it, updated
// after the change, is painted in the same pass as anything the change
// asked for.
TEST(AnElementsChange, PaintsItsOwnRectangleOnlyAndNothingWhileHidden)
{
    enum Change { Picture, Text, Colour };
    struct Case {
        bool hidden;
        Change change;
        const char* reason;
    };
    const Case cases[] = {
        {true, Picture, "the next picture of a hidden pulsing frame shows nothing new"},
        {true, Text, "a hidden element's text shows nothing new"},
        {true, Colour, "a hidden element's colour shows nothing new"},
        {false, Picture, "a shown frame's next picture repaints the frame, nothing around it"},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(80, 40);
        QWidget holder(&window);
        holder.setGeometry(0, 0, 40, 40);
        QWidget marker(&window);
        marker.setGeometry(60, 0, 10, 10);
        auto* element = new CExpress(&holder);
        const QRect frame(10, 10, 20, 20);
        element->setGeometry(frame);
        element->setBackgroundPixmap(filled(Qt::red));
        element->setVisible(!c.hidden);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const PaintedRegions holderPaints(holder);
        const PaintedRegions markerPaints(marker);
        switch (c.change) {
        case Picture: element->setBackgroundPixmap(filled(Qt::green)); break;
        case Text:
            element->setForegroundColor(Qt::white);
            element->setText(QStringLiteral("Store"));
            break;
        case Colour: element->setBackgroundColor(Qt::blue); break;
        }
        marker.update();
        QTRY_VERIFY_WITH_TIMEOUT(!markerPaints.regions.empty(), 20000);
        if (c.hidden) {
            EXPECT_TRUE(holderPaints.regions.empty()) << c.reason;
            continue;
        }
        EXPECT_FALSE(holderPaints.regions.empty()) << c.reason;
        for (const QRegion& region : holderPaints.regions)
            EXPECT_EQ(region.boundingRect() | frame, frame) << c.reason;
    }
}

// A shown element that moves (a caption placed before the first lit lamp)
// has its parent paint both its old and its new place, so that nothing of
// it stays where it stood; a hidden one that moves paints nothing.
TEST(AnElementThatMoves, PaintsTheOldPlaceAndTheNewOneWhileShown)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        QWidget window;
        window.resize(80, 40);
        QWidget holder(&window);
        holder.setGeometry(0, 0, 80, 40);
        auto* element = new CExpress(&holder);
        const QRect from(2, 2, 20, 10);
        const QRect to(50, 20, 20, 10);
        element->setGeometry(from);
        element->setBackgroundColor(Qt::red);
        element->setVisible(shown);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const PaintedRegions paints(holder);
        element->setGeometry(to);
        QCoreApplication::processEvents();
        QRegion painted;
        for (const QRegion& region : paints.regions)
            painted += region;
        if (!shown) {
            EXPECT_TRUE(painted.isEmpty());
            continue;
        }
        EXPECT_TRUE(painted.contains(from)) << "the old place keeps the element drawn";
        EXPECT_TRUE(painted.contains(to));
    }
}

// An element given a bitmap family of its own, as a drum key's name on the
// part tree is, writes in the family's stand-in: its capitals and digits
// stand 8 pixels of ink whatever small size the family was asked for in.
TEST_F(ElementsOnAParent, AnOwnBitmapFamilyIsWrittenInItsStandIn)
{
    for (const char* family : {"SOREL VJ font 7 Bold", "SOREL VJ font 7 Reg", "SOREL VJ font 8"}) {
        SCOPED_TRACE(family);
        QFont asked{QString::fromLatin1(family)};
        asked.setPixelSize(5);
        blue->setFont(asked);
        blue->setBackgroundColor(Qt::black);
        blue->setForegroundColor(Qt::white);
        blue->setAlignment(Qt::AlignCenter);
        blue->setGeometry({2, 2, 26, 12});
        blue->setText(QStringLiteral("C0"));
        const TextInk::Ink ink = TextInk::inkOf(parent.grab().toImage(), {2, 2, 26, 12}, qRgb(0, 0, 0));
        EXPECT_GE(ink.rows, 8);
        EXPECT_GE(ink.contrast, 4.5);
    }
}
