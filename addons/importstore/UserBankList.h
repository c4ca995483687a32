#pragma once

// The locations of the storable voice banks as a library list: one folder
// per bank, one row per location with the name of the voice stored there
// and its number. The import and store windows' lists build on it; each
// keeps, per row, the bank and number it stands for (row k of the list is
// entry k). It relays the list's selectChanged(), carries the context menu
// "All &Open" / "All C&lose" and gives the list the keyboard focus when
// shown. GUI thread only.

#include "addons/common/librarylist/CLibraryList.h"

#include "import_store_addon_export.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class COnOffButton_vst_kelta_keltb;
class CScrollBar_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace ImportStore_vst_kelta_keltb {

class CUserBankEventFilter;

class IMPORT_STORE_ADDON_EXPORT UserBankList : public QWidget {
    Q_OBJECT
public:
    // memapi: not owned, may be null (the list then stays empty).
    UserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi);
    ~UserBankList() override;

    CLibraryList_vst_kelta_keltb* list() const { return m_list; }
    // The location of a row; false for a row outside the list or a
    // negative number.
    bool getVoiceBankNumber(int item, unsigned* bank, int* number) const;
    // The same for the row under the list's cursor.
    bool getCurrentVoiceBankNumber(unsigned* bank, int* number) const;

signals:
    void selectChanged();

public slots:
    void allOpen();
    void allClose();
    void scrollUpdate();

protected:
    struct VoiceProgram {
        unsigned bank = 0;
        int number = 0;
    };

    // The list's fixed size, with the folder buttons and the scroll bar
    // to its right, bound to it.
    void addScrollControls(int listWidth);
    // Appends a row for (bank, number) in the bank's folder: the voice's
    // name from its entry, then number texts (the first is the number's).
    void addBankItem(const QString& bankName, unsigned bank, int number, const QString& entry,
                     const QStringList& moreTexts);
    J7RIMemAPI_vst_kelta_keltb* memapi() const { return m_memapi; }
    void showEvent(QShowEvent* event) override;

    COnOffButton_vst_kelta_keltb* buttonFolderUp = nullptr;
    COnOffButton_vst_kelta_keltb* buttonFolderDown = nullptr;
    CScrollBar_vst_kelta_keltb* scrollBar = nullptr;

private:
    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
    QPointer<CLibraryList_vst_kelta_keltb> m_list;
    CUserBankEventFilter* m_filter = nullptr;
    QList<VoiceProgram> m_items;
};

// What both user-bank lists take from the memory API: bank → number → entry.
using UserBankVoiceList = QMap<unsigned, QMap<unsigned, QString>>;

} // namespace ImportStore_vst_kelta_keltb
