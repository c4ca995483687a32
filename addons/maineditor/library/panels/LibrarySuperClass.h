#pragma once

// The library panel: close, OK and cancel buttons, the category and bank
// switch, refresh, folder steps, scroll bar, search field and favourites
// switch around one list widget at a time, the Return and Enter shortcuts
// and the close protocol with the main window. GUI thread only.

#include "addons/maineditor/filters/ContextMenuLibrary.h"
#include "addons/maineditor/openers/LibraryPanel.h"

#include <QPointer>

class CBgFrame_vst_kelta_keltb;
class CExpress;
class CLibraryList_vst_kelta_keltb;
class CNameEditor_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CScrollBar_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;
class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace LibraryBases {

// The window's view of the panel. Its kind is fixed at construction.
class WindowSide : public MainEditor_vst_kelta_keltb::LibraryPanel {
public:
    WindowSide(QWidget* parent, MainEditor_vst_kelta_keltb::LibraryKind kind) : LibraryPanel(parent), m_kind(kind) {}
    MainEditor_vst_kelta_keltb::LibraryKind libraryKind() const final { return m_kind; }

private:
    const MainEditor_vst_kelta_keltb::LibraryKind m_kind;
};

// The context menus' view of the panel.
class MenuSide : public ContextMenuLibrary {
public:
    explicit MenuSide(Kind kind) : m_kind(kind) {}
    Kind libraryKind() const final { return m_kind; }

private:
    const Kind m_kind;
};

} // namespace LibraryBases

// The form's widgets, children of the panel.
struct LibraryForm {
    CExpress* background = nullptr;
    COnOffButton_vst_kelta_keltb* closeButton = nullptr;
    CExpress* label = nullptr;
    CBgFrame_vst_kelta_keltb* frameCategoryBankSelect = nullptr;
    CRadioButton_vst_kelta_keltb* buttonCategory = nullptr;
    CRadioButton_vst_kelta_keltb* buttonBank = nullptr;
    CBgFrame_vst_kelta_keltb* frameRefresh = nullptr;
    COnOffButton_vst_kelta_keltb* buttonRefresh = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFolderUp = nullptr;
    CScrollBar_vst_kelta_keltb* scrollBar = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFolderDown = nullptr;
    CNameEditor_vst_kelta_keltb* searchWord = nullptr;
    COnOffButton_vst_kelta_keltb* closeOK = nullptr;
    CBgFrame_vst_kelta_keltb* frameFavorite = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFavorite = nullptr;
    COnOffButton_vst_kelta_keltb* closeCancel = nullptr;
};

class MAIN_EDITOR_ADDON_EXPORT LibrarySuperClass_vst_kelta_keltb : public LibraryBases::WindowSide, public LibraryBases::MenuSide {
    Q_OBJECT

public:
    // mainWindow may be null: the panel then closes itself.
    LibrarySuperClass_vst_kelta_keltb(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow,
                                      MainEditor_vst_kelta_keltb::LibraryKind kind, ContextMenuLibrary::Kind menuKind);
    ~LibrarySuperClass_vst_kelta_keltb() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memApi) override;
    const LibraryForm& form() const { return m_form; }
    CLibraryList_vst_kelta_keltb* currentList() const { return m_currentList; }
    QWidget* inputShield() const { return m_inputShield; }

    // Context menu: the item under the global position becomes the cursor's.
    void selectGlobalPos(const QPoint& globalPos) override;
    bool canCopy() const override { return false; }
    bool canPaste() const override { return false; }
    bool canRename(const QPoint&) const override { return false; }
    bool canSaveVSTPreset() const override { return false; }

public slots:
    // Keeps the choice: commits the list's delayed row, then leaves.
    virtual void decideClose();
    // Leaves without committing.
    virtual void cancelClose();
    void externalClose() override;
    void cancel() override;
    void allOpen();
    void allClose();

protected slots:
    virtual void programChange(int index) = 0;
    void decision();
    void scrollUpdate();

protected:
    void connectListView();
    void disconnectListView();
    void setCurrentList(CLibraryList_vst_kelta_keltb* list) { m_currentList = list; }
    // Slides the panel out through the main window, or closes it.
    void slideClose();
    void installShortcut(const QString& key, const char* slot);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    MainEditorIEditorExtensions_vst_kelta_keltb* const m_mainWindow;
    J7RIMemAPI_vst_kelta_keltb* m_memApi = nullptr;
    LibraryForm m_form;

private:
    void buildForm();

    CLibraryList_vst_kelta_keltb* m_currentList = nullptr;
    QWidget* m_inputShield = nullptr;
    QList<QMetaObject::Connection> m_listConnections;
};
