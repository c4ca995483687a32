/*
 * Gives an editor under test a real Qt shell window to attach to, behind the IClientServices
 * interface. The constructor puts a main widget and three filled menus into one QMainWindow, and
 * that window owns them all. The service calls for the main widget and for a menu by title hand
 * out these same objects, so a test can find an entry by title and position and see what the
 * editor did to it. Help requests are collected by name, and many other calls answer 0 without
 * doing anything.
 */
#pragma once

// The shell's services as the main editor's tests need them: a shell
// window with the File, Edit and Bulk menus of the product's add-ons, a
// main widget inside it, and a record of the help documents asked for.

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <memory>

namespace MainEditorTest {

// The entries of the shell's menus with every add-on of the product loaded;
// an empty text is a separator.
inline const QStringList fileEntries{"&New",     "&Open...", "&Save",  "Save &As...", "",
                                     "&Import...", "",       "&Setup...", "&Hardware Utility...",
                                     "&VSTi Setup..."};
// Entries are reached by position and separators count, so "&Copy" is at 3 and "&Mixing Compare"
// at 13. Inserting or removing a line, even an empty one, shifts each position after it.
inline const QStringList editEntries{"&Undo",
                                     "&Redo",
                                     "",
                                     "&Copy",
                                     "&Paste",
                                     "",
                                     "&Initialize Current Mixing...",
                                     "I&nitialize Current Part Voice...",
                                     "",
                                     "Store Global",
                                     "Store Mixing",
                                     "&Store Voice...",
                                     "",
                                     "&Mixing Compare",
                                     "&Voice Compare",
                                     "",
                                     "MI&DI Reset"};
inline const QStringList bulkEntries{"&Data Sync..."};

class FakeClientServices : public MemAPI_vst_kelta_keltb::IClientServices {
public:
    FakeClientServices() : FakeClientServices(std::make_unique<QMainWindow>()) {}
    // The main widget in the given window, as the page puts it in its wrapper.
    explicit FakeClientServices(std::unique_ptr<QMainWindow> window) : shell(std::move(window))
    {
        // Made as a child of the shell window, which has to be non-null here; the window deletes
        // it.
        mainWidget = new QWidget(shell.get());
        shell->setCentralWidget(mainWidget);
        addMenu("&File", fileEntries);
        addMenu("&Edit", editEntries);
        addMenu("&Bulk", bulkEntries);
    }

    QMenu* addMenu(const QString& title, const QStringList& entries)
    {
        QMenu* menu = shell->menuBar()->addMenu(title);
        for (const QString& entry : entries) {
            // A separator is an action of the menu like any other, which keeps an entry's index in
            // the list equal to its position in the menu.
            if (entry.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(entry);
        }
        return menu;
    }
    // Compares the whole text with its ampersand: "&File" finds the menu, "File" gives null.
    QMenu* menu(const QString& title) const
    {
        for (QAction* action : shell->menuBar()->actions())
            if (action->menu() != nullptr && action->text() == title)
                return action->menu();
        return nullptr;
    }
    // The title has to name a menu that exists and the position has to lie within it, as neither
    // is checked. For example, entry("&Edit", 4) is "&Paste".
    QAction* entry(const QString& title, int position) const { return menu(title)->actions().at(position); }

    // Follows the result convention of the interface: 0 for success, MemAPI_Failure for a null
    // output pointer.
    int CS_mainWidget(QWidget** widget) override
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = mainWidget;
        return 0;
    }
    // Reports success but leaves the output argument as the caller passed it. The other calls
    // below that just return 0 do the same with theirs.
    int CS_modulePath(MemAPI_vst_kelta_keltb::IUnknown*, QString&) override { return 0; }
    int CS_iUnk(const QUuid&, MemAPI_vst_kelta_keltb::IUnknown**) override { return 0; }
    int CS_isEditorOpened(const QUuid&, int, QWidget**) override { return 0; }
    int CS_reparent(QWidget*, QWidget*, const QPoint&, bool) override { return 0; }
    int CS_openEditor(const QUuid&, int, QWidget**, const QRect*, bool) override { return 0; }
    int CS_closeEditor(QWidget*) override { return 0; }
    int CS_reopenDefaultEditors(bool) override { return 0; }
    // An unknown title both writes null and returns failure, so a caller may test either one; a
    // null output pointer fails before anything is written.
    int CS_menuObject(const QString& title, QMenu** out) override
    {
        if (out == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *out = menu(title);
        return *out != nullptr ? 0 : MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }
    // The menus here are known by title only, so a lookup by number fails and does not touch the
    // output.
    int CS_menuObjectFromID(int, QMenu**) override { return MemAPI_vst_kelta_keltb::MemAPI_Failure; }
    int CS_activeWindow(QWidget**) override { return 0; }
    int CS_updatePortInformation() override { return 0; }
    int CS_closeParent() override { return 0; }
    // Names are appended in the order of the calls, and a repeated request is kept as a second
    // entry.
    int CS_showHelp(const QString& name) override
    {
        helpShown << name;
        return 0;
    }
    int CS_saveViaStream(QDataStream&) override { return 0; }
    int CS_loadViaStream(QDataStream&) override { return 0; }
    MemAPI_vst_kelta_keltb::IUnknown* CS_compInitialize() override { return nullptr; }
    void* CS_queryInterface(const QUuid&) override { return nullptr; }

    // The one owner of the widgets: when it goes, the menus and the main widget go with it, which
    // is why mainWidget is a plain pointer.
    std::unique_ptr<QMainWindow> shell;
    QWidget* mainWidget = nullptr;
    QStringList helpShown;
};

} // namespace MainEditorTest
