#pragma once

#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets/popups/DrumRows.h"
#include "widgets_export.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMemProxy.h"

#include <QColor>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

class CVPopup_vst_kelta_keltb;
class CVPopupPrivateSpin;

// The list window of a value popup: a popup window over the popup at its
// popupGeometry whose rows show the values like a drum, the current one in
// the selection row over the popup's select rectangle, with an optional
// category column. A click on a row picks its value and closes the list; a
// click on a category picks the group's first value; the pointer resting on
// an arrow scrolls (after 300 ms, then every 100 ms, one undo step per run);
// the wheel steps one value. Every step goes through the popup, which
// answers with select(). Bound to the popup's address without observing it:
// its copy records are the popup's. An empty list draws no rows and ignores
// select(). GUI thread only.
class WIDGETS_EXPORT CVPopupPrivatePopup_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QWidget>,
      public MemAPI_vst_kelta_keltb::TMemProxy {
public:
    // Hover, press and arrow-look indexes: 0.. a row of the item column,
    // the arrows below, categoryRow(i) the category row i.
    static constexpr int kNone = -1;
    static constexpr int kItemUp = -2;
    static constexpr int kItemDown = -3;
    static constexpr int kCategoryUp = -4;
    static constexpr int kCategoryDown = -5;
    static constexpr int categoryRow(int i) { return -6 - i; }
    enum Direction { noDirection = 0, upward = 1, downward = 2 };
    static constexpr int kFirstScrollMs = 300;
    static constexpr int kScrollMs = 100;
    static constexpr int kWheelFlashMs = 100;

    explicit CVPopupPrivatePopup_vst_kelta_keltb(CVPopup_vst_kelta_keltb* popup);
    ~CVPopupPrivatePopup_vst_kelta_keltb() override;

    // Lays the list out for an opening and places the window.
    void initialize(const QStringList& items, int current, CVPopupPrivateSpin* spin, bool openFromSpin,
                    bool containsSelectRect);
    void assignServer(MemAPI_vst_kelta_keltb::IMemAPI* memapi, short serverChannel,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress& single,
                      const MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress& complete);
    // The popup reports a new current index.
    void select(int index);

    void categoryChange(int group);
    void focusChange(const QPoint& point);
    void focusRemove();
    void repeatOperation();
    void clickOperation();
    void stopScroll();
    void stepUp();
    void stepDown();
    void stepUpCategory();
    void stepDownCategory();
    void setDirection(Direction direction) { m_direction = direction; }

    const QStringList& items() const { return m_items; }
    const QStringList& categories() const { return m_categories; }
    int currentIndex() const { return m_current; }
    int hoverIndex() const { return m_hover; }
    int arrowLook() const { return m_arrowLook; }
    int firstCategoryRow() const { return m_firstCategoryRow; }
    int direction() const { return m_direction; }
    const Widgets_vst_kelta_keltb::DrumRows& rows() const { return m_rows; }
    QRect itemRect() const { return m_itemRect; }
    QRect itemUpRect() const { return m_itemUpRect; }
    QRect itemDownRect() const { return m_itemDownRect; }
    QRect categoryRect() const { return m_categoryRect; }
    QRect spinRect() const { return m_spinRect; }
    // The rectangle of row r of the item column.
    QRect rowRect(int r) const;
    bool isScrolling() const { return m_scrollTimer != 0; }
    bool itemUpShown() const;
    bool itemDownShown() const;

    void connectMemAPI() override {}
    void process(const quint8* data, int operation, quint32 extra) override
    {
        m_binding.process(data, operation, extra);
    }
    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int pitch() const { return m_rowHeight + m_spacing; }
    int count() const { return static_cast<int>(m_items.size()); }
    bool hasCategories() const { return !m_categories.isEmpty(); }
    bool categoryUpShown() const;
    bool categoryDownShown() const;
    int visibleCategoryRows() const { return m_visibleCategoryRows; }
    // The arrow look the hover index gives, kNone unless that arrow can act.
    int lookFor(int hover) const;
    // Moves the popup to index and has it emit selected().
    void choose(int index, Direction direction);
    void startScroll();
    void killTimer(int& id);
    void refreshFace();
    void layOut(bool containsSelectRect);
    void drawCategories(QPainter& painter);
    void drawItems(QPainter& painter);
    void drawArrow(QPainter& painter, const QRect& rect, const QPixmap& image, bool pressed);
    void copyRecords(QDataStream& stream);

    QPointer<CVPopup_vst_kelta_keltb> m_popup;
    QPointer<CVPopupPrivateSpin> m_spin;
    QStringList m_items;
    QStringList m_categories;
    QList<int> m_groupOf;
    QRect m_itemRect;
    QRect m_itemUpRect;
    QRect m_itemDownRect;
    QRect m_categoryRect;
    QRect m_categoryUpRect;
    QRect m_categoryDownRect;
    QRect m_spinRect;
    int m_rowHeight = 0;
    int m_spacing = 1;
    bool m_openFromSpin = false;
    bool m_linePhase = false;
    Widgets_vst_kelta_keltb::DrumRows m_rows;
    int m_visibleCategoryRows = 0;
    int m_firstCategoryRow = 0;
    int m_categoryOffset = 0;
    int m_current = 0;
    int m_hover = kNone;
    int m_press = kNone;
    int m_arrowLook = kNone;
    int m_flashTimer = 0;
    int m_scrollTimer = 0;
    int m_scrollInterval = 0;
    bool m_firstStep = false;
    int m_direction = noDirection;
    QMetaObject::Connection m_editEnd;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
