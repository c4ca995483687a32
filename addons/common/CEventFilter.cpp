#include "addons/common/CEventFilter.h"

#include "framework/utilities/MenuStyle.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

// In a row's shortcut text the delete key reads as the backspace key.
const QString deleteKeyName = QStringLiteral("Delete");
const QString backspaceKeyName = QStringLiteral("Backspace");

} // namespace

CEventFilter::CEventFilter(QWidget* target, QObject* parent)
    : QObject(parent), m_target(target), m_menuStyle(std::make_unique<NS_Utilities_vst_kelta_keltb::CMenuStyle>())
{
}

CEventFilter::~CEventFilter() = default;

bool CEventFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    if (m_menuOpen)
        return true;
    if (m_target != nullptr && m_target->window() != QApplication::activeWindow())
        m_target->window()->activateWindow();
    createMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void CEventFilter::setColorConversionHue(int hue)
{
    m_menuStyle->colorConversionHue = hue;
}

int CEventFilter::colorConversionHue() const
{
    return m_menuStyle->colorConversionHue;
}

bool CEventFilter::isActivePopupWidget()
{
    return QApplication::activePopupWidget() != nullptr;
}

QString CEventFilter::menuShortcutText(const QString& shortcut)
{
    if (!shortcut.contains(deleteKeyName))
        return shortcut;
    QString text = shortcut;
    text.remove(deleteKeyName);
    return text + backspaceKeyName;
}

void CEventFilter::setMenuList(std::span<const Row> rows)
{
    m_rows.assign(rows.begin(), rows.end());
}

void CEventFilter::clearList()
{
    m_rows.clear();
}

void CEventFilter::showMenu(const QPoint& globalPos, QObject* receiver)
{
    QPointer<QMenu> menu = new QMenu(m_target);
    m_menuOpen = true;
    NS_Utilities_vst_kelta_keltb::setMenuStyle(m_menuStyle.get(), menu.data());
    m_menuPosition = globalPos;
    beforeMenu(globalPos);
    createMenuList(menu, receiver);
    menu->exec(globalPos);
    m_menuOpen = false;
    if (menu != nullptr) {
        afterMenu();
        delete menu;
    }
}

void CEventFilter::createMenuList(QMenu* menu, QObject* receiver)
{
    bool separatorPending = false;
    for (int index = 0; index < rowCount(); ++index) {
        const Row& entry = row(index);
        if (QString(entry[RowText]).isEmpty()) {
            separatorPending = true;
            continue;
        }
        if (!isCreateAction(m_target, index))
            continue;
        auto* action = new QAction(QCoreApplication::translate("CEventFilter", entry[RowText]), menu);
        action->setShortcuts(NS_Utilities_vst_kelta_keltb::CMenuStyle::shortcutKeys(
            QKeySequence(menuShortcutText(QString(entry[RowShortcut])))));
        if (receiver != nullptr)
            connect(action, SIGNAL(triggered()), receiver, entry[RowSlot]);
        if (separatorPending && !menu->actions().isEmpty())
            menu->addSeparator();
        separatorPending = false;
        menu->addAction(action);
        if (isMaskMenu(m_target, index))
            action->setEnabled(false);
    }
}
