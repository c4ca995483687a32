#pragma once

// Reads the context menu that a user action opens: the probe waits for the
// active popup menu, records its lines, optionally triggers one of its
// actions, and closes it, so that the nested loop of QMenu::exec returns.
#include <QAction>
#include <QContextMenuEvent>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace MenuProbe {

// One line as the user sees it: "-" for a separator; a greyed action is
// marked by "(off)" after its text; a shortcut follows after a tab.
inline std::string lineOf(const QAction* action)
{
    if (action->isSeparator())
        return "-";
    std::string line = action->text().toStdString();
    if (!action->shortcut().isEmpty())
        line += "\t" + action->shortcut().toString().toStdString();
    if (!action->isEnabled())
        line += " (off)";
    return line;
}

struct Opened {
    bool shown = false;
    std::vector<std::string> lines;
    QWidget* parent = nullptr;
    QString font;
    int fontPixelSize = 0;
};

// Runs open (which should open a menu) and returns what the menu showed;
// triggers the action whose text is trigger, when given.
inline Opened openMenu(const std::function<void()>& open, const QString& trigger = {})
{
    Opened seen;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        poll.stop();
        seen.shown = true;
        seen.parent = menu->parentWidget();
        seen.font = menu->font().family();
        seen.fontPixelSize = menu->font().pixelSize();
        for (QAction* action : menu->actions()) {
            seen.lines.push_back(lineOf(action));
            if (!trigger.isEmpty() && action->text() == trigger)
                menu->setActiveAction(action);
        }
        if (!trigger.isEmpty() && menu->activeAction() != nullptr) {
            QAction* chosen = menu->activeAction();
            menu->close();
            chosen->trigger();
        } else {
            menu->close();
        }
    });
    poll.start();
    QTimer::singleShot(3000, [&] {
        if (auto* menu = QApplication::activePopupWidget())
            menu->close();
    });
    open();
    return seen;
}

// A right click at local on widget, as the user makes it, and the menu it
// opened.
inline Opened rightClick(QWidget* widget, const QPoint& local, const QString& trigger = {})
{
    return openMenu(
        [widget, local] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
            QApplication::sendEvent(widget, &event);
        },
        trigger);
}

} // namespace MenuProbe
