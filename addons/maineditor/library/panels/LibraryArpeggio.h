#pragma once

// The arpeggio library: every arpeggio type of the instrument, by category
// or by bank, with an "Off" row. A committed row assigns its type to one
// arpeggio slot (Sf1 to Sf6) of the part at once; OK keeps the last choice
// and flushes the undo history, Cancel writes the part back as it was when
// the library was bound. GUI thread only.

#include "addons/maineditor/library/panels/LibraryProgram.h"
#include "addons/maineditor/library/panels/PartSnapshot.h"

#include <QMap>

class MAIN_EDITOR_ADDON_EXPORT LibraryArpeggio : public LibraryProgram {
    Q_OBJECT

public:
    // Arpeggio ids from here on are user arpeggios, shown from number 1.
    static constexpr unsigned FirstUserId = 8192;

    LibraryArpeggio(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memApi) override;
    void bind(int part, int sf) override { setPartSF(part, sf); }
    // The arpeggio id of each row as added, per view.
    const QList<unsigned>& rowIds(int view) const { return view == BankView ? m_bankIds : m_categoryIds; }

public slots:
    void setPartSF(int part, int sf);
    void decideClose() override;
    void cancelClose() override;

protected slots:
    void programChange(int index) override;
    void refreshList() override;
    // The instrument's current slot changed: a shown library closes as by OK.
    void updateSF();

protected:
    void createCategoryList() override;
    void createBankList() override;

private:
    struct Row {
        unsigned id = 0;
        QString bankName;
        QString name;
        QString category;
        QString subCategory;
        QString number;
    };
    // The rows of the arpeggio list in id order; entries whose bank has no name are left out.
    QList<Row> listRows();
    int currentId() const;
    QString presetBankName() const;

    int m_part = 0;
    int m_sfIndex = 0;
    bool m_changed = false;
    short m_typeElement = -1;
    short m_typeParam = -1;
    PartSnapshot m_saved;
    QList<unsigned> m_categoryIds;
    QList<unsigned> m_bankIds;
};
