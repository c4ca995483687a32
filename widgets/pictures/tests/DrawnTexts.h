#pragma once

// Every string a window draws, with the rectangle it takes on the window:
// the window is painted once more onto a device that only records its text
// items, so the strings come from the widgets' own painting, whichever
// widget class and painting code draws them. The rectangles then measure
// the ink of a grab of the same window (TextInk).
#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CGraphEdit.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegion>
#include <QStringList>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace DrawnTexts {

struct Text {
    QString text;
    QRect place; // on the window
    QFont font;
};

class Recorder : public QPaintEngine {
public:
    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Text> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath |
                             QPaintEngine::DirtyClipEnabled)) {
            // The clip a widget's painting starts with is its visible
            // region; a text outside it is not seen.
            m_clipped = state.isClipEnabled() && state.clipOperation() != Qt::NoClip;
            const QRectF clip = !state.clipRegion().isEmpty() ? QRectF(state.clipRegion().boundingRect())
                                                              : state.clipPath().boundingRect();
            m_clip = m_transform.mapRect(clip).toAlignedRect();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        QRect place = m_transform.mapRect(box).toAlignedRect();
        if (m_clipped)
            place = place.intersected(m_clip);
        if (!place.isEmpty())
            texts.push_back({item.text(), place, item.font()});
    }

private:
    QTransform m_transform;
    QRect m_clip;
    bool m_clipped = false;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<Text>& texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    mutable Recorder m_engine;
};

// The texts of the shown elements below window, which a widget draws from
// their buffers: where each text's glyphs stand inside its element.
inline void addElementTexts(QWidget& window, std::vector<Text>& texts)
{
    for (const CExpress* element : window.findChildren<CExpress*>()) {
        const QWidget* parent = qobject_cast<const QWidget*>(element->parent());
        if (parent == nullptr || !element->isVisible() || !parent->isVisibleTo(&window) ||
            element->text().trimmed().isEmpty() || !element->foregroundColor().isValid())
            continue;
        const QRect area(QPoint(0, 0), element->geometry().size());
        const QFont font = NS_Utilities_vst_kelta_keltb::fittedStandIn(element->font(), element->text(), area.width());
        const QRect glyphs =
            QFontMetrics(font).boundingRect(area, static_cast<int>(element->alignment()), element->text()) & area;
        if (!glyphs.isEmpty())
            texts.push_back({element->text(),
                             glyphs.translated(parent->mapTo(&window, element->geometry().topLeft())), font});
    }
}

// Paints the face of a widget of one of Kinds, the double-buffered classes
// that draw text into their buffers, onto painter; false for other widgets.
template <class... Kinds> bool paintFace(QWidget& widget, QPainter& painter)
{
    const auto paintAs = [&]<class Kind>(Kind* kind) {
        if (kind != nullptr)
            kind->repaintScreenPrimitive(painter);
        return kind != nullptr;
    };
    return (paintAs(qobject_cast<Kinds*>(&widget)) || ...);
}

// The texts the shown buffered widgets below window draw into their faces,
// where each stands on the window and is not hidden by a sibling.
inline void addFaceTexts(QWidget& window, std::vector<Text>& texts)
{
    RecordingDevice device(window.size());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->visibleRegion().isEmpty())
            continue;
        const QPoint origin = widget->mapTo(&window, QPoint(0, 0));
        QPainter painter(&device);
        painter.setClipRect(widget->visibleRegion().boundingRect().translated(origin));
        painter.translate(origin);
        painter.setFont(widget->font());
        painter.setPen(widget->palette().color(widget->foregroundRole()));
        paintFace<CTextSlider_vst_kelta_keltb, CVPopup_vst_kelta_keltb, CLabelDisplay_vst_kelta_keltb,
                  COnOffButton_vst_kelta_keltb, CRadioButton_vst_kelta_keltb, CPluralButtons_vst_kelta_keltb,
                  CGraphEdit_vst_kelta_keltb, CSpinButton_vst_kelta_keltb, CKeyboard_vst_kelta_keltb,
                  CDial_vst_kelta_keltb>(*widget, painter);
    }
    for (Text& text : device.texts())
        texts.push_back(std::move(text));
}

// The strings the window draws as it stands, in its coordinates.
inline std::vector<Text> drawnBy(QWidget& window)
{
    RecordingDevice device(window.size());
    window.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<Text> texts = std::move(device.texts());
    addElementTexts(window, texts);
    addFaceTexts(window, texts);
    const QRect inside = window.rect();
    // A sliver left by a clip shows no letter to read.
    std::erase_if(texts, [&](Text& text) {
        text.place &= inside;
        return text.place.width() < 3 || text.place.height() < 3;
    });
    return texts;
}

struct Measured {
    Text text;
    TextInk::Ink ink;
};

// Each string the window draws, measured on a grab of it.
inline std::vector<Measured> measure(QWidget& window)
{
    const QImage shot = window.grab().toImage();
    std::vector<Measured> measured;
    for (const Text& text : drawnBy(window))
        measured.push_back({text, TextInk::inkOnItsGround(shot, text.place)});
    return measured;
}

// The least readable of a window's strings, each that stands under 4.5:1,
// and each lettered one under 8 pixels of ink (leastInkOf).
struct Legibility {
    double lowestContrast = 21;
    int smallestInk = 1000;
    int texts = 0;
    QStringList dim;
    QStringList small;
};

// The least ink a lettered text stands: 8 pixels, the height of a capital
// read at that size. A text whose letters all stand lower than the font's
// capitals (small letters without ascenders, "measure", "arp sw", or with
// a face's short "t", "stereo") stands the same share of 8 pixels as its
// tallest letter is of a capital "H", by the glyphs' outlines: so it passes
// at every density as at 1x, where hinting rounds such a letter up to
// whole pixels that a fractional density's glyphs do not fill.
inline int leastInkOf(const Text& text)
{
    constexpr int Least = 8;
    QString letters;
    for (const QChar c : text.text)
        if (c.isLetterOrNumber())
            letters += c;
    const QRawFont font = QRawFont::fromFont(text.font);
    if (letters.isEmpty() || !font.isValid())
        return Least;
    const auto heightOf = [&font](quint32 glyph) { return -font.pathForGlyph(glyph).boundingRect().top(); };
    const QList<quint32> capital = font.glyphIndexesForString(QStringLiteral("H"));
    const qreal capitalHeight = capital.size() == 1 ? heightOf(capital.front()) : 0;
    qreal tallest = 0;
    for (const quint32 glyph : font.glyphIndexesForString(letters))
        tallest = std::max(tallest, heightOf(glyph));
    if (capitalHeight <= 0 || tallest <= 0)
        return Least;
    return std::min(Least, int(Least * tallest / capitalHeight + 0.01));
}

inline Legibility legibilityOf(QWidget& window)
{
    Legibility legibility;
    for (const Measured& m : measure(window)) {
        ++legibility.texts;
        legibility.lowestContrast = std::min(legibility.lowestContrast, m.ink.contrast);
        // A string of marks alone ("--", ":") has no letter height to stand.
        const bool lettered = std::any_of(m.text.text.begin(), m.text.text.end(),
                                          [](QChar c) { return c.isLetterOrNumber(); });
        if (lettered)
            legibility.smallestInk = std::min(legibility.smallestInk, m.ink.rows);
        const bool dim = m.ink.contrast < 4.5;
        const bool small = lettered && m.ink.rows < leastInkOf(m.text);
        if (dim || small)
            (dim ? legibility.dim : legibility.small) << QStringLiteral("\"%1\" at (%2,%3) %4x%5: %6:1, %7 px (%8 %9 px)")
                                     .arg(m.text.text)
                                     .arg(m.text.place.x())
                                     .arg(m.text.place.y())
                                     .arg(m.text.place.width())
                                     .arg(m.text.place.height())
                                     .arg(m.ink.contrast, 0, 'f', 1)
                                     .arg(m.ink.rows)
                                     .arg(m.text.font.family())
                                     .arg(m.text.font.pixelSize());
    }
    return legibility;
}

// One line for a screen: its texts, lowest contrast and smallest ink.
inline std::string summaryOf(const QString& screen, const Legibility& legibility)
{
    return QStringLiteral("%1: %2 texts, lowest contrast %3:1, smallest ink %4 px, %5 under 8 px")
        .arg(screen)
        .arg(legibility.texts)
        .arg(legibility.lowestContrast, 0, 'f', 1)
        .arg(legibility.smallestInk)
        .arg(legibility.small.size())
        .toStdString();
}

} // namespace DrawnTexts
