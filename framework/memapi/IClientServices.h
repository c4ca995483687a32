#pragma once

class QDataStream;
class QMenu;
class QPoint;
class QRect;
class QString;
class QUuid;
class QWidget;

namespace MemAPI_vst_kelta_keltb {

class IUnknown;

// The services the editor shell offers to its add-ons and to the memory
// API, in their slot order. Results: 0 on success, 0x80000008 on failure,
// also for a missing out-pointer (nothing is written then). Every operation
// is for the GUI thread.
class IClientServices {
public:
    // The shell's main widget (null when there is none).
    virtual int CS_mainWidget(QWidget** widget) = 0;
    // The folder of the add-on whose add-on object addOn is.
    virtual int CS_modulePath(IUnknown* addOn, QString& path) = 0;
    // The add-on object of the add-on with that class id.
    virtual int CS_iUnk(const QUuid& addOnId, IUnknown** addOn) = 0;
    // For an editor above 0, its open window or null (and success); editor
    // 0 or below fails with null.
    virtual int CS_isEditorOpened(const QUuid& addOnId, int editor, QWidget** widget) = 0;
    // Re-parents the window to parent at point (a child of parent, or a
    // window of its own when parent is null), shown when asked.
    virtual int CS_reparent(QWidget* window, QWidget* parent, const QPoint& point, bool show) = 0;
    // Opens (or raises) the editor while the main widget is shown, placed
    // at rect when given; *widget is the editor's window.
    virtual int CS_openEditor(const QUuid& addOnId, int editor, QWidget** widget, const QRect* rect,
                              bool interactive) = 0;
    // Closes the window, or every editor window when it is null.
    virtual int CS_closeEditor(QWidget* window) = 0;
    // Reopens the editor windows saved when the interface was removed
    // (fromBuffer), else those read last or the default ones.
    virtual int CS_reopenDefaultEditors(bool fromBuffer) = 0;
    // The shell's menu of that title, and the first one of that menu id.
    virtual int CS_menuObject(const QString& title, QMenu** menu) = 0;
    virtual int CS_menuObjectFromID(int id, QMenu** menu) = 0;
    // The active editor window.
    virtual int CS_activeWindow(QWidget** window) = 0;
    // Has the MIDI port proxies read the system's ports again.
    virtual int CS_updatePortInformation() = 0;
    // Closes the top-level window that holds the main widget.
    virtual int CS_closeParent() = 0;
    // Opens the help document name + ".html" (the user's guide); always success.
    virtual int CS_showHelp(const QString& name) = 0;
    // Writes and reads the arrangement of the open editor windows.
    virtual int CS_saveViaStream(QDataStream& stream) = 0;
    virtual int CS_loadViaStream(QDataStream& stream) = 0;
    // The shell's document, as the shell's own type (an IUnknown).
    virtual IUnknown* CS_compInitialize() = 0;
    // The first non-null answer of the add-ons' GP_queryInterface.
    virtual void* CS_queryInterface(const QUuid& id) = 0;

protected:
    ~IClientServices() = default;
};

} // namespace MemAPI_vst_kelta_keltb
