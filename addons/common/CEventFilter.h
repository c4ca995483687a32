#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <span>
#include <vector>

class QMenu;
namespace NS_Utilities_vst_kelta_keltb {
class CMenuStyle;
}

// The base of the context-menu filters. Installed on a widget (or a whole
// widget tree), it consumes every context-menu event it sees and opens a
// menu built from a table of rows: menu text ("&" marks the mnemonic; an
// empty text marks a separator), the receiver's slot in Qt's string form
// ("1doUndo()") and the shortcut text (empty for none). A subclass copies
// its table with setMenuList() in its constructor and decides per row
// whether it gets an action (isCreateAction) and whether that action is
// greyed out (isMaskMenu); its createMenu() opens the menu through
// showMenu(). Every other event passes untouched.
//
// While a menu runs (QMenu::exec's nested loop) further context-menu events
// are consumed without effect; the menu is made anew for each request,
// guarded against deletion during its loop and deleted after it closes.
// Each filter owns a menu style whose hue follows the editor's colour hue.
// GUI thread only.
class CEventFilter : public QObject {
    Q_OBJECT
public:
    // Text, slot, shortcut: pointers into a static table.
    using Row = std::array<const char*, 3>;
    enum RowField { RowText = 0, RowSlot = 1, RowShortcut = 2 };

    // target: the menus' parent and the receiver of their actions; not
    // owned, may be null or go away first.
    CEventFilter(QWidget* target, QObject* parent);
    ~CEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The menus take the hue (degrees) from their next opening on.
    void setColorConversionHue(int hue);
    int colorConversionHue() const;

    QWidget* target() const { return m_target; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const Row& row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    bool isMenuOpen() const { return m_menuOpen; }
    // Global position of the last menu request.
    QPoint menuPosition() const { return m_menuPosition; }

    // True while Qt has an active popup widget.
    static bool isActivePopupWidget();
    // The key sequence of a shortcut text: "Delete" anywhere in it is
    // removed and "Backspace" appended ("Ctrl+Delete" is Ctrl+Backspace).
    static QString menuShortcutText(const QString& shortcut);

protected:
    // True: the row's action is shown disabled.
    virtual bool isMaskMenu(QWidget* target, int row) = 0;
    // Opens the menu for a request at the global position.
    virtual void createMenu(const QPoint& globalPos) = 0;
    // True: the row gets an action.
    virtual bool isCreateAction(QWidget* target, int row) = 0;
    // Called with the menu position recorded, before the menu is filled.
    virtual void beforeMenu(const QPoint&) {}
    // Called after the menu closed when it still exists.
    virtual void afterMenu() {}

    // Copies the rows of a static table (the texts stay the table's).
    void setMenuList(std::span<const Row> rows);
    void clearList();
    // Runs the whole menu at globalPos with receiver (may be null) for the
    // actions; see the class comment.
    void showMenu(const QPoint& globalPos, QObject* receiver);
    // Adds an action per row that isCreateAction admits, a separator between
    // two shown actions that separator or hidden rows part, and greys out
    // the masked ones.
    void createMenuList(QMenu* menu, QObject* receiver);

private:
    QPointer<QWidget> m_target;
    std::vector<Row> m_rows;
    bool m_menuOpen = false;
    QPoint m_menuPosition;
    std::unique_ptr<NS_Utilities_vst_kelta_keltb::CMenuStyle> m_menuStyle;
};
