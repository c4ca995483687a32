#pragma once

#include "utilities_export.h"

#include <QObject>
#include <QPoint>

class QFrame;
class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// Builds a group of widgets in a new borderless frame, item after item in
// lines of perLine items: rows when horizontal is set (items advance right,
// lines down), columns otherwise. A subclass makes the items; each is placed
// after the previous one with the gaps, and the frame takes the size of the
// lines. A perLine below 1 keeps all items in one line.
class UTILITIES_EXPORT CGridLayout : public QObject {
    Q_OBJECT
public:
    explicit CGridLayout(QObject* parent = nullptr);

    // The group from the layout's own settings; a null parent becomes the
    // layout's parent object when that is a widget.
    QFrame* createGroup(QWidget* parent);
    QFrame* createGroup(QWidget* parent, const QPoint& origin, int kind, int count, int perLine, int hGap,
                        int vGap, bool horizontal, const QPoint& start);

signals:
    // For every item number, also when the factory made none.
    void widgetCreated(QWidget* widget);

protected:
    // Makes item number (from 1) as a child of frame, normally at *position
    // (which it may move); null for none.
    virtual QWidget* createItem(QWidget* frame, QPoint* position, int number, int kind) = 0;

    QPoint m_origin;
    int m_kind = 0;
    int m_itemCount = 0;
    int m_itemsPerLine = 1;
    int m_horizontalGap = 0;
    int m_verticalGap = 0;
    bool m_horizontal = true;
    QPoint m_start;
};

} // namespace NS_Utilities_vst_kelta_keltb
