/*
 * Creates the widgets and helpers that the import and store forms have in common. The button and
 * scroll bar makers return widgets owned by the parent passed in, so callers keep plain pointers
 * and must not delete them while the parent lives. Pictures are fetched by importStorePicture()
 * from the strip descriptions.
 */
#include "addons/importstore/ImportStoreForms.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/pixmapsliders/CScrollBar.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>

namespace ImportStore_vst_kelta_keltb {

QFont importStoreDragFont()
{
    QFont font = EditorWindows_vst_kelta_keltb::plainFont(QStringLiteral("SOREL VJ font 7 Reg"));
    // A size in pixels, unlike one in points, doesn't change with the screen's resolution.
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

COnOffButton_vst_kelta_keltb* makeStripButton(QWidget* parent, const QRect& geometry, const QString& name,
                                              const ImportStorePicture& strip)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    button->setGeometry(geometry);
    // The one name serves both screen readers and the tooltip, so it should be text fit to show
    // the user.
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCheckable(false);
    button->setProperty("nSubImages", strip.subImages);
    button->setCombinedImage(importStorePicture(strip));
    return button;
}

COnOffButton_vst_kelta_keltb* makeFolderButton(QWidget* parent, const QRect& geometry, const QString& name,
                                               const ImportStorePicture& strip)
{
    COnOffButton_vst_kelta_keltb* button = makeStripButton(parent, geometry, name, strip);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

CScrollBar_vst_kelta_keltb* makeListScrollBar(QWidget* parent, const QRect& geometry, const QString& name)
{
    auto* bar = new CScrollBar_vst_kelta_keltb(parent);
    bar->setGeometry(geometry);
    bar->setAccessibleName(name);
    bar->setFocusPolicy(Qt::ClickFocus);
    // With this policy the bar leaves a right click to its parent widget and shows no menu of its
    // own.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setOrientation(Qt::Vertical);
    bar->setScrollUpImage(importStorePicture(ScrollUpPicture));
    bar->setScrollDownImage(importStorePicture(ScrollDownPicture));
    bar->setHandleUpperImage(importStorePicture(HandleUpperPicture));
    bar->setHandleLowerImage(importStorePicture(HandleLowerPicture));
    bar->setHandleCenterImage(importStorePicture(HandleCenterPicture));
    bar->setHandleGapImage(importStorePicture(HandleGapPicture));
    return bar;
}

// The slot text must carry Qt's SLOT() prefix, as in "1close()". The connection is looked up by
// name at run time, so a misspelt slot still compiles and leaves a shortcut that does nothing but
// log a warning.
void installWindowShortcut(QWidget* window, const QString& keys, const char* slot)
{
    auto* action = new QAction(window);
    action->setShortcut(QKeySequence(keys));
    QObject::connect(action, SIGNAL(triggered()), window, slot);
    // Being the action's parent isn't enough: the shortcut works only once the action has been
    // added to a widget.
    window->addAction(action);
}

// Qt keeps override cursors on a stack, so nested objects are fine as long as each push is matched
// by one pop. The constant m_shown makes the destructor take the same branch as the constructor,
// also on an early return.
WaitCursor::WaitCursor(bool shown) : m_shown(shown)
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ImportStore_vst_kelta_keltb
