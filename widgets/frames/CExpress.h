#pragma once

#include "widgets_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A window-less element on its parent widget: a background colour, a
// background picture and one line of text in a rectangle of the parent.
// It draws into a buffer of its own (recoloured by the hue) and paints it on
// the parent after the parent has painted itself: the first element whose
// event filter sees the parent's paint event lets the parent paint, then
// paints every visible element the event's region touches, in the parent's
// child order (later ones on top; raise() and lower() change that order).
// A setter only stores and marks the buffer stale when the value differs,
// and asks for a repaint only while the element is not hidden;
// the buffer is drawn again when the element is next painted, so an element
// is drawn once however many setters ran before it was first shown. Without
// a parent the setters only store. GUI thread only.
class WIDGETS_EXPORT CExpress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QRect geometry READ geometry WRITE setGeometry)
public:
    explicit CExpress(QWidget* parent = nullptr);
    ~CExpress() override;

    QSize sizeHint() const { return {200, 50}; }
    QSize minimumSizeHint() const { return {0, 0}; }

    QColor backgroundColor() const { return m_backgroundColor; }
    QColor foregroundColor() const { return m_foregroundColor; }
    // The background, made now if it is still awaited.
    QPixmap backgroundPixmap() const;
    QString text() const { return m_text; }
    Qt::Alignment alignment() const { return m_alignment; }
    bool trim() const { return m_trim; }
    QString trimLabel() const { return m_trimLabel; }
    QRect geometry() const { return m_geometry; }
    QFont font() const;
    int colorConversionHue() const { return m_hue; }
    // The buffer as last drawn (null until the element was first painted).
    const QPixmap& buffer() const { return m_buffer; }

    void setBackgroundColor(const QColor& color);
    void setForegroundColor(const QColor& color);
    void setBackgroundPixmap(const QPixmap& pixmap);
    // The background that picture makes, made when the element next draws
    // its buffer: an element never painted (hidden, or on a parent never
    // shown) draws none. A later background given either way replaces it.
    void setBackgroundAtPaint(std::function<QPixmap()> picture);
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    void setTrim(bool trim);
    void setTrimLabel(const QString& label);
    void setGeometry(const QRect& geometry);
    void setFont(const QFont& font);
    void setColorConversionHue(int hue);
    // Showing or hiding repaints the element's place; the visibility it has asks for no repaint.
    virtual void setVisible(bool visible);
    bool isHidden() const { return !m_visible; }
    bool isVisible() const;
    // Moves the element to another parent widget (or none).
    void setParent(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void update();
    void repaint();
    void show();
    void hide();
    void raise();
    void lower();

protected:
    // Paints the content in element coordinates.
    virtual void draw(QPainter* painter);

private:
    // Stores a change of value: marks the buffer stale and asks the parent to update.
    template <typename T> void change(T& member, const T& value);
    // Draws the buffer (at the next paint of a stale element).
    void rebuild();
    // Makes the awaited background, if any, the background.
    void takeAwaitedBackground() const;
    void paintElements(QEvent* event);
    // Re-attaches the parent's elements with this one first (lower) or last.
    void reorder(bool last);

    QPointer<QWidget> m_parent;
    bool m_painting = false;
    bool m_dirty = true;
    bool m_visible = true;
    QRect m_geometry;
    QFont m_font;
    bool m_fontSet = false;
    QPixmap m_buffer;
    QColor m_backgroundColor;
    QColor m_foregroundColor;
    // The background awaited, made when the buffer is next drawn or the
    // background asked for; while it is awaited the buffer is stale. Both
    // change in a const getter, which hands out the background made.
    mutable QPixmap m_backgroundPixmap;
    mutable std::function<QPixmap()> m_awaitedBackground;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    bool m_trim = false;
    QString m_trimLabel;
    int m_hue = 0;
};
