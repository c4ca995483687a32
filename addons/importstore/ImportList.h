#pragma once

// The voices of the editor document the import dialog loaded, in a bank
// view and a category view: two library lists on a stack that share one
// scroll bar and two folder buttons. Item k of either view is voice k of the
// loaded list (both views add the voices in one order). The list answers
// the dialog's questions about a listed voice and starts drags of selected
// voices or of a bank folder (ImportDragPayload.h). GUI thread only; a drag
// runs in the platform's nested loop inside dragVoice().

#include "addons/importstore/ImportVoiceReader.h"

#include "import_store_addon_export.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class CLibraryList_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CScrollBar_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;
class QMimeData;
class QStackedWidget;

namespace ImportStore_vst_kelta_keltb {

class CImportEventFilter;

class IMPORT_STORE_ADDON_EXPORT ImportList : public QWidget {
    Q_OBJECT
public:
    enum ListView { BankView = 0, CategoryView = 1 };
    // The most names a drag picture shows.
    static constexpr int DragPictureRows = 15;

    // memapi: not owned, may be null (nothing can then be loaded).
    ImportList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi, ListView view);
    ~ImportList() override;

    // Replaces both views by the voices of the file; false, both views
    // without voices (the category view keeps its empty folders), when the
    // file cannot be read as an editor document.
    bool makeListFromFile(const QString& path);
    void setCurrentView(ListView view);
    ListView currentView() const { return m_view; }
    CLibraryList_vst_kelta_keltb* currentList() const { return getLibraryList(m_view); }
    CLibraryList_vst_kelta_keltb* getLibraryList(ListView view) const { return m_lists[view]; }
    const QList<ImportVoice>& voices() const { return m_voices; }
    QString filePath() const { return m_filePath; }

    // Lookups of a voice of the current view; false for an item outside it.
    bool getVoiceBankNumber(int item, unsigned* bank, int* number) const;
    bool getCurrentVoiceBankNumber(unsigned* bank, int* number) const;
    // Writes the content number (when the item exists) and answers whether
    // the voice can be imported (a user-bank voice).
    bool getVoiceContentNumber(int item, unsigned* content) const;
    bool getVoiceName(int item, QString* entry, QString* name) const;
    std::optional<QByteArray> getVoiceData(unsigned content) const;

    // The current view's library list's answers.
    int getCursorFolder() const;
    int getCursorItem() const;
    QList<int> getSelectItemList() const;
    QList<int> getFolderItemList(int item) const;

    // The drag payload of the selection (or, with none, of the bank folder
    // under the cursor in the bank view) and the first names to show; the
    // number of entries, 0 (and no data) when there is nothing to drag.
    int createMimeData(QMimeData** data, QStringList* names) const;

signals:
    void clickCategory();
    void clickBank();
    void selectChanged();

public slots:
    void scrollUpdate();
    void search(QString text);
    void dragVoice();
    void allOpen();
    void allClose();
    void doCategory();
    void doBank();

private:
    void setupForm();
    void addLibraryList(ListView view);
    void connectCurrentList(bool connecting);
    bool validItem(int item) const { return item >= 0 && item < m_voices.size(); }

    // The form.
    QStackedWidget* stack = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFolderUp = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFolderDown = nullptr;
    CScrollBar_vst_kelta_keltb* scrollBar = nullptr;

    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
    ListView m_view;
    QString m_filePath;
    QList<ImportVoice> m_voices;
    std::array<CLibraryList_vst_kelta_keltb*, 2> m_lists{};
    bool m_listConnected = false;
    CImportEventFilter* const m_filter;
};

// The drag picture of a list of names: one row per name, fading.
IMPORT_STORE_ADDON_EXPORT QPixmap importDragPicture(const QStringList& names);
// The alpha of drag-picture row (0-based): 192 down to 12 in 15 rows.
constexpr int importDragRowAlpha(int row)
{
    return (2880 - 192 * row) / 15;
}

} // namespace ImportStore_vst_kelta_keltb
