/*
 * Counts widgets and greys out a widget by laying a child over it that shows its picture. The
 * cover is found again by its object name alone, so that name must stay unique in the tree.
 */
#include "framework/utilities/WidgetTree.h"

#include "framework/utilities/PixmapHelpers.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// Shows or hides every widget child of w except the cover.
void setChildrenVisible(const QObjectList& children, bool visible)
{
    for (QObject* child : children)
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->objectName() != CoverWidgetName)
            widget->setVisible(visible);
}

void layCover(QWidget* w, QWidget* cover, const QObjectList& children)
{
    if (!cover) {
        cover = new QWidget(w);
        cover->setObjectName(CoverWidgetName);
    }
    // A new child widget counts as hidden until it is shown, so it passes this test too.
    if (!cover->isHidden())
        return;
    cover->setGeometry(0, 0, w->width(), w->height());
    QPixmap picture;
    // Taken before the children are hidden below; later the picture would lack them.
    createDisabledImage(w, &picture);
    QPalette palette = cover->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    cover->setPalette(palette);
    cover->setAutoFillBackground(true);
    cover->show();
    setChildrenVisible(children, false);
}

} // namespace

int numberOfWidgets(QWidget* w)
{
    if (!w)
        return static_cast<int>(QApplication::allWidgets().size());
    return 1 + static_cast<int>(w->findChildren<QWidget*>().size());
}

void hideShowWidgets(bool cover, QWidget* w, bool discard)
{
    if (!w)
        return;
    // Listed before a new cover is made; an old one may be in the list and is skipped by name.
    const QObjectList children = w->children();
    QWidget* existing = w->findChild<QWidget*>(CoverWidgetName);
    if (discard) {
        delete existing;
        if (cover)
            w->deleteLater();
        else
            w->show();
        // The list may still hold the deleted cover, so it must not be walked any more.
        return;
    }
    if (cover) {
        layCover(w, existing, children);
        return;
    }
    if (existing)
        existing->hide();
    setChildrenVisible(children, true);
}

QWidget* checkForSystemLimit(QWidget* w, const char*, bool)
{
    return w;
}

} // namespace NS_Utilities_vst_kelta_keltb
