#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/NotifierRow.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A row or column of on/off buttons in one widget, button i bound to the
// i-th address of a ";"-separated list (the mute switches of the parts, the
// element switches of a voice). A click toggles one button; dragging from it
// gives every button crossed the state the click produced, so a fast drag
// leaves no gaps. Bound, every user change writes every button's state
// (one undo step per press-to-release, framed by the memory API's event
// filter); model changes arrive through one notifier per button. Unbound,
// the states change locally and onOffChanged() reports each change.
//
// Addresses beyond buttonCount, and buttons beyond the address list, are
// neither written nor refreshed. GUI thread only; process() acts only on a
// copy request on the GUI thread (model changes come through the notifiers).
#ifdef Q_MOC_RUN
class CPluralButtons : public QWidget, public TMemProxy
#else
class WIDGETS_EXPORT CPluralButtons_vst_kelta_keltb : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
                                                      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    KELTA_BOUND_PROPERTIES
    KELTA_BOUND_UNDO_LIST_PROPERTY
    Q_PROPERTY(QPixmap buttonImage READ buttonImage WRITE setButtonImage)
    Q_PROPERTY(int buttonCount READ buttonCount WRITE setButtonCount)
    Q_PROPERTY(int subImages READ subImages WRITE setSubImages)
    Q_PROPERTY(QPoint startButtonPoint READ startButtonPoint WRITE setStartButtonPoint)
    Q_PROPERTY(int buttonInterval READ buttonInterval WRITE setButtonInterval)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical)

public:
    using Notifier = Widgets_vst_kelta_keltb::NotifierRow::Notifier;

    explicit CPluralButtons_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPluralButtons_vst_kelta_keltb() override;

    QString undoNamedAddressList() const { return m_binding.undoNamedAddressList(); }
    QPixmap buttonImage() const { return m_buttonImage; }
    void setButtonImage(const QPixmap& image) { m_buttonImage = image; }
    int buttonCount() const { return m_buttonCount; }
    void setButtonCount(int count) { m_buttonCount = count; }
    int subImages() const { return m_subImages; }
    void setSubImages(int count) { m_subImages = count; }
    QPoint startButtonPoint() const { return m_startButtonPoint; }
    void setStartButtonPoint(const QPoint& point) { m_startButtonPoint = point; }
    int buttonInterval() const { return m_buttonInterval; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }

    // Lays the buttonCount buttons out afresh, all off (bound: as the model
    // holds them), n apart: the gap between two buttons of a column, the
    // pitch of a row.
    void setButtonInterval(int n);
    // Sets one button (an index outside the buttons does nothing), or all.
    void setOn(bool on, int index);
    void setAllButtonOn(bool on);
    // Sets one state without writing or repainting.
    void setBoolArrayValue(int index, bool on);
    bool isOn(int index) const { return index >= 0 && index < m_states.size() && m_states[index]; }
    QRect buttonRect(int index) const { return m_rects.value(index); }
    // The band of the picture an on or off button shows; -1 without a picture.
    int imageIndex(int index) const;
    // Chooses the button of the information display from a point.
    void infoState(const QPoint& point);
    // Writes every button's state that has an address.
    void setValue();

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void setNamedAddress(const QString& list) override;
    void setUndoNamedAddressList(const QString& list) { m_binding.setUndoNamedAddressList(list); }
    KELTA_BOUND_OPTION_SLOTS
    void process(const quint8* data, int operation, quint32 extra) override;
    // A notifier heard a change: the states follow the model.
    void valueChange();

signals:
    void onOffChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool isBound() const { return m_binding.isBound() && m_bound; }
    // Buttons that have an address: the shorter of the two lists.
    int addressedCount() const;
    // The notifier of button i when it is bound to an address, else null.
    Notifier* addressedNotifier(int index) const;
    int buttonAt(const QPoint& point) const;
    // Sets a state; unbound, reports the change.
    void changeState(int index, bool on);
    // One step of drag painting.
    void setOnOffFlag(int index);
    void paintAlong(const QPoint& point);
    void readStates();
    void writeCopyRecords(QDataStream& stream);
    void updateInformation(const QPoint& point);
    void redraw();

    QPixmap m_buttonImage;
    int m_buttonCount = 0;
    int m_subImages = 0;
    QPoint m_startButtonPoint;
    int m_buttonInterval = 0;
    bool m_vertical = true;
    QList<QRect> m_rects;
    QList<bool> m_states;
    // The states the row was last drawn with: the same states draw the same row.
    QList<bool> m_drawnStates;
    Widgets_vst_kelta_keltb::NotifierRow m_notifiers;
    int m_onImageIndex = 0;
    int m_offImageIndex = 0;
    bool m_pressed = false;
    bool m_paintState = false;
    int m_previousIndex = 0;
    bool m_dragging = false;
    QPoint m_infoPosition{-1, -1};
    int m_lastIndex = -1;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CPluralButtons = CPluralButtons_vst_kelta_keltb;
