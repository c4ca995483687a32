#pragma once

// The voice library: the voices by category or by bank, favourites, and a
// committed row made the part's voice at once, so voices can be auditioned
// one after another; OK keeps the last, Cancel puts the part back as it was
// bound. Voices are dragged out of either view, dropped or pasted onto
// user banks of the bank view (copied, or reordered inside their bank),
// renamed in place, and user voices saved as presets. GUI thread only.

#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/library/panels/LibraryProgram.h"
#include "addons/maineditor/library/panels/PartSnapshot.h"

#include "widgets/nameeditor/CNameEditor.h"

#include <QDrag>
#include <QPointer>

#include <memory>

class QLabel;
class QMimeData;
class VoiceCatalog;
enum class VoiceDropOnto;

class MAIN_EDITOR_ADDON_EXPORT LibraryVoice_vst_kelta_keltb : public LibraryProgram {
    Q_OBJECT

public:
    LibraryVoice_vst_kelta_keltb(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow);
    ~LibraryVoice_vst_kelta_keltb() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memApi) override;
    void bind(int part, int) override { setPart(part, false); }
    void voiceChange(int bank, int number) override;

    // The rows of each view, parallel to the list's items.
    const QList<VoiceListRow>& rows(int view) const { return view == BankView ? m_bankRows : m_categoryRows; }
    int part() const { return m_part; }
    bool hasChanged() const { return m_changed; }
    bool voiceChangeWaiting() const { return m_voiceChangePending; }
    QLabel* busyLabel() const { return m_busyLabel; }
    CNameEditor_vst_kelta_keltb* nameEditor() const { return m_nameEditor; }

    // The payload of the selection, or of the bank folder under the cursor;
    // null when no voice could be read. Drag names go to names when given.
    std::unique_ptr<QMimeData> createMimeData(QStringList* names) const;
    // Applies a payload to the bank view at an item; copyOnly forbids a reorder.
    void setMimeData(const QMimeData* data, int index, bool copyOnly);
    // The drop action for a payload over a folder (its first item) or an item.
    std::optional<Qt::DropAction> folderDropAction(int index, const QMimeData* data) const;
    std::optional<Qt::DropAction> itemDropAction(int index, const QMimeData* data) const;

    bool canCopy() const override;
    bool canPaste() const override;
    bool canRename(const QPoint& globalPos) const override;
    bool canSaveVSTPreset() const override;

public slots:
    void setPart(int part, bool silent = false) override;
    void decideClose() override;
    void cancelClose() override;
    void cancel() override;
    void doCopy();
    void doPaste();
    void doRename(int index = -1);
    void doClearAllFavorites();
    void doSaveVSTPreset();
    void doFolderDrop(int index, const QMimeData* pMimeData);
    void doItemDrop(int index, const QMimeData* pMimeData);
    // Runs the drag of the selection or of the bank folder under the cursor.
    void dragVoice();

protected slots:
    void programChange(int index) override;
    void refreshList() override;
    void favoriteChangeCategory(int index, bool on);
    void favoriteChangeBank(int index, bool on);
    void nameEditorAbort();
    void nameEditorAccept();
    void voiceChangeRequest();

protected:
    void createCategoryList() override;
    void createBankList() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rewrites the rows of a view in place: folders, cursor and selection stay.
    void updateCategoryList();
    void updateBankList();
    using ViewRows = QList<VoiceListRow> (*)(const VoiceCatalog&, const VoiceTexts&);
    void updateInPlace(CLibraryList_vst_kelta_keltb* list, QList<VoiceListRow>& rows, ViewRows build);
    void setFavorite(const QList<VoiceListRow>& rows, int index, bool on);
    void rebuild(CLibraryList_vst_kelta_keltb* list, QList<VoiceListRow>& rows, const QList<VoiceListRow>& built,
                 bool keepCursorRow);
    // Makes the voice the part's voice; false when the part or bank does not allow it.
    bool changeVoice(unsigned bank, unsigned number);
    // Waits while a voice change runs or waits: true when the close was put off.
    bool putOffClose(void (LibraryVoice_vst_kelta_keltb::*close)());
    void storeFavorites();
    std::optional<VoicePayload> readPayload(const QMimeData* data) const;
    std::optional<Qt::DropAction> dropActionAt(int index, VoiceDropOnto onto, const QMimeData* data) const;
    // The main window's native id, which the payloads of this editor carry.
    qint64 ownWindowId() const;
    // The number of places of the bank as the bank view lists it.
    int bankPlaces(unsigned bank) const;
    const QList<VoiceListRow>* shownRows() const;
    void endRename();

    int m_part = -1;
    bool m_changed = false;
    mutable int m_renameIndex = -1;
    bool m_voiceChanging = false;
    bool m_voiceChangePending = false;
    VoiceProgram m_pending;
    bool m_favoritesChanged = false;
    PartSnapshot m_saved;
    QList<VoiceListRow> m_categoryRows;
    QList<VoiceListRow> m_bankRows;
    std::unique_ptr<VoiceCatalog> m_catalog;
    VoicePayloadOffer m_offer;
    QPointer<CNameEditor_vst_kelta_keltb> m_nameEditor;
    QPointer<QDrag> m_voiceDrag;
    QLabel* m_busyLabel = nullptr;
};
