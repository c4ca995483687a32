#pragma once

// The import dialog: copies voices of an editor document file into the
// instrument's user banks. The user opens a file, browses its voices by bank
// or by category (ImportList), picks voices or a bank and a place in the
// user banks (ImportUserBankList) and imports with the import button or by
// dragging onto the user banks. Each voice is written with
// MAPI_setBankVoiceParam, which also queues it for the instrument; a run
// ends by starting that transfer. A run checks and reads every voice before
// it writes any; a write that still fails ends the run as failed, and the
// voices written before it are sent all the same. The dialog shows no
// message boxes; a drag onto a user bank of the other kind (drum or not) is
// told why it is refused in a tool tip at the place. GUI thread only: reading and importing run on it under the wait
// cursor.

#include "import_store_addon_export.h"

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class CBgFrame_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class CNameEditor_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace ImportStore_vst_kelta_keltb {

class ImportList;
class ImportUserBankList;

inline constexpr char ImportFileFilter[] = "KELTA/KELTB Editor Files (*.v4e *.V4E)";

class IMPORT_STORE_ADDON_EXPORT Import_vst_kelta_keltb : public QFrame {
    Q_OBJECT
public:
    explicit Import_vst_kelta_keltb(QWidget* parent = nullptr);

    // Builds the two lists; once, when memapi() gives the memory API (or
    // none: the lists then stay empty).
    void initialize();

    // item: a voice of the import list's current view; target: a row of the
    // user-bank list. True when both resolve and the voice's bank and the
    // target's are of one kind (drum or not).
    bool canImport(int item, int target) const;
    // Why canImport refuses item at target, in words for the person: the two
    // banks are of different kinds. Empty when it does not refuse, or when
    // item or target do not resolve (nothing to tell about them).
    QString refusal(int item, int target) const;
    bool doImport(int item, int target);
    // Imports items to consecutive places from firstTarget on, within its bank.
    bool doImport(const QList<int>& items, int firstTarget);
    // Every voice of sourceItem's folder from the first place of targetItem's.
    bool doBankImport(int sourceItem, int targetItem);

    ImportList* importList() const { return m_importList; }
    ImportUserBankList* userBankList() const { return m_userBankList; }
    QString filePath() const { return m_filePath; }

    // The form, in order.
    CBgFrame_vst_kelta_keltb* importBackground = nullptr;
    COnOffButton_vst_kelta_keltb* btnClose = nullptr;
    COnOffButton_vst_kelta_keltb* btnFileOpen = nullptr;
    COnOffButton_vst_kelta_keltb* btnImport = nullptr;
    CNameEditor_vst_kelta_keltb* searchWord = nullptr;
    CRadioButton_vst_kelta_keltb* buttonCategory = nullptr;
    CRadioButton_vst_kelta_keltb* buttonBank = nullptr;
    CLabelDisplay_vst_kelta_keltb* lblFileName = nullptr;

public slots:
    void fileOpenClicked();
    void importClicked();
    void bankClicked();
    void categoryClicked();
    void bankClick();
    void categoryClick();
    void selectChanged();

protected:
    // The instrument memory API, asked at every use; none in this class.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const { return nullptr; }

private:
    // One voice ready to be written: checked, its data read.
    struct PreparedVoice {
        int target = 0;
        unsigned bank = 0;
        int number = 0;
        QByteArray data;
        QString entry;
        QString name;
    };

    void setupForm();
    void showView(int view);
    // The bank kinds (drum or not) of item's voice and of target; none when
    // either does not resolve.
    struct BankKinds {
        int source = 0;
        int target = 0;
    };
    std::optional<BankKinds> bankKinds(int item, int target) const;
    std::optional<PreparedVoice> prepare(int item, int target) const;
    bool write(J7RIMemAPI_vst_kelta_keltb& memapi, PreparedVoice& voice);

    QString m_filePath;
    QPointer<ImportList> m_importList;
    QPointer<ImportUserBankList> m_userBankList;
};

} // namespace ImportStore_vst_kelta_keltb
