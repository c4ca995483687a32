#pragma once

#include "widgets/binding/CursorService.h"
#include "widgets/dials/CDial.h"
#include "widgets/dials/CPopupDialChildPopup.h"
#include "widgets_export.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QRegularExpression>

// The knob the editor forms place on their pages: a press opens an enlarged
// copy of it (the popup knob, film strip popupImage) centred over the dial
// in its window. The knob grows out of the dial in 200 ms and, once open,
// is bound to the dial's parameter (or, for a dial without an address,
// coupled to it by signals) and shows the value's display text as a label.
// It shrinks back and hides when the pointer leaves its circle, on Escape,
// Return or Enter, on focus loss and when the dial hides; a linear drag
// (knob mode 2) keeps it open. GUI thread only.
#ifdef Q_MOC_RUN
class CPopupDial : public CDial
#else
class WIDGETS_EXPORT CPopupDial_vst_kelta_keltb : public CDial_vst_kelta_keltb
#endif
{
    Q_OBJECT
    Q_PROPERTY(bool popup READ popup WRITE setPopup)
    Q_PROPERTY(bool circlePopup READ circlePopup WRITE setCirclePopup)
    Q_PROPERTY(QPixmap popupImage READ popupImage WRITE setPopupImage)
    Q_PROPERTY(QRect popupLabelRect READ popupLabelRect WRITE setPopupLabelRect)
    Q_PROPERTY(QColor popupLabelColor READ popupLabelColor WRITE setPopupLabelColor)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QString replaceBefore READ replaceBefore WRITE setReplaceBefore)
    Q_PROPERTY(QString replaceAfter READ replaceAfter WRITE setReplaceAfter)

public:
    static constexpr int kAnimationMs = 200;

    explicit CPopupDial_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CPopupDial_vst_kelta_keltb() override;

    bool popup() const
    {
        return m_popup;
    }
    void setPopup(bool on)
    {
        m_popup = on;
    }
    bool circlePopup() const
    {
        return m_circlePopup;
    }
    void setCirclePopup(bool on)
    {
        m_circlePopup = on;
    }
    QPixmap popupImage() const
    {
        return m_popupImage;
    }
    void setPopupImage(const QPixmap& strip)
    {
        m_popupImage = strip;
    }
    QRect popupLabelRect() const
    {
        return m_labelRect;
    }
    void setPopupLabelRect(const QRect& rect)
    {
        m_labelRect = rect;
    }
    QColor popupLabelColor() const
    {
        return m_labelColor;
    }
    void setPopupLabelColor(const QColor& colour)
    {
        m_labelColor = colour;
    }
    QString trimLabel() const
    {
        return m_trimLabel;
    }
    void setTrimLabel(const QString& ellipsis)
    {
        m_trimLabel = ellipsis;
    }
    QString replaceBefore() const
    {
        return m_replaceBefore.pattern();
    }
    // A pattern is compiled once per process, not per label text.
    void setReplaceBefore(const QString& pattern);
    QString replaceAfter() const
    {
        return m_replaceAfter;
    }
    void setReplaceAfter(const QString& text)
    {
        m_replaceAfter = text;
    }

    // A label rectangle whose left lies right of its right or whose top lies below its bottom.
    bool labelSwitchedOff() const;
    // The knob's label: the value's text with the replacement made, trimmed
    // to the label rectangle; empty while the label is switched off.
    QString labelText() const;
    bool isPopupOpen() const
    {
        return m_popupOpen;
    }
    bool isAnimating() const
    {
        return m_animationTimer != 0;
    }
    // The enlarged knob; null before the first opening.
    CPopupDialChildPopup* child() const
    {
        return m_child;
    }

    // Opens or closes the enlarged knob (the dial's and the knob's handlers call it).
    void popupAction(bool open);
    // Pops the blank cursor of an opening in knob mode 2, if this dial pushed it.
    void releaseOpenCursor();
    void connectMemAPI() override;

public slots:
    void setPopupLabelText(const QString& text);
    void updateDial() override;

signals:
    void popupOpened(CPopupDial_vst_kelta_keltb* dial);
    void popupClosed(CPopupDial_vst_kelta_keltb* dial);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void openChild(QWidget* window);
    void setValueLinked(bool linked);
    void bindChild();

    bool m_popup = true;
    bool m_circlePopup = true;
    QPixmap m_popupImage;
    QRect m_labelRect;
    QColor m_labelColor;
    QString m_trimLabel = QStringLiteral("...");
    QRegularExpression m_replaceBefore;
    QString m_replaceAfter;

    // The display text of the value shown, before the replacement and trimming.
    QString m_valueText;
    int m_animationTimer = 0;
    QElapsedTimer m_animationClock;
    bool m_popupOpen = false;
    bool m_valueLinked = false;
    bool m_pressOpened = false;
    // The blank cursor pushed at an opening in knob mode 2.
    Widgets_vst_kelta_keltb::OverrideCursor m_openCursor;
    QPointer<CPopupDialChildPopup> m_child;
};
using CPopupDial = CPopupDial_vst_kelta_keltb;
