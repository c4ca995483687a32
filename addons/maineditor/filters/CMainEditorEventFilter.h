#pragma once

#include "addons/common/CEventFilter.h"
#include "addons/maineditor/filters/MainEditorMenuRows.h"

class ContextMenuWindow;

// The context-menu filters of the main window's places, all on the main
// window's row table (MainEditorMenuRows.h). A filter offers the rows of its
// place for the window's current area and mode and greys out the commands
// the window says cannot run; a right click may first select what lies
// under the mouse. Targets that are not the main window get no rows, except
// from CMainEditorEventFilter itself, which offers every row, enabled.
// Owned by whoever creates them. GUI thread only.
class CMainEditorEventFilter : public CEventFilter {
public:
    CMainEditorEventFilter(QWidget* target, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    CMainEditorEventFilter(QWidget* target, QObject* parent, MainEditorMenu::Place place);

    // The target as the main window, or null.
    ContextMenuWindow* window() const;
    // A right click's selection before its menu: called for a context-menu
    // event on a watched object while no menu runs.
    virtual void selectBeforeMenu(QObject*) {}
    // A right click on a radio or on/off button clicks it, telling the
    // window that the click comes from a context menu when asked to.
    void clickSelectButton(QObject* object, bool asContextSelection, bool onOffButtonsToo);

    bool isMaskMenu(QWidget* target, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* target, int row) override;
    void afterMenu() override;

private:
    MainEditorMenu::Place m_place;
};

// Every edit page that a tree opens, with all its widgets.
class CEditEventFilter : public CMainEditorEventFilter {
public:
    CEditEventFilter(QWidget* target, QObject* parent);
};

// The tree panels themselves: the rows of an edit page.
class CTreeOtherEventFilter : public CMainEditorEventFilter {
public:
    CTreeOtherEventFilter(QWidget* target, QObject* parent);
};

// The widgets of a page that takes the copy focus (the arpeggiator page):
// copy and paste are offered, and a right click on a radio button clicks it.
class CEditCopyableEventFilter : public CMainEditorEventFilter {
public:
    CEditCopyableEventFilter(QWidget* target, QObject* parent);

protected:
    void selectBeforeMenu(QObject* object) override;
};

// The window itself and the keyboard panel.
class CMixerOtherEventFilter : public CMainEditorEventFilter {
public:
    CMixerOtherEventFilter(QWidget* target, QObject* parent);
};

// The trees' radio buttons: a right click selects the button first.
class CTreeRadioEventFilter : public CMainEditorEventFilter {
public:
    CTreeRadioEventFilter(QWidget* target, QObject* parent);

protected:
    void selectBeforeMenu(QObject* object) override;
};
