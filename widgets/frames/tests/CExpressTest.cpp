#include "widgets/frames/CExpress.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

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
