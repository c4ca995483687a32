#pragma once

// The wave library: every wave of the instrument, by category or by bank.
// A committed row sets the element's wave bank and number at once; OK
// keeps the last choice as one undo step back to the wave the element had,
// Cancel writes the part's voice and edit flag back. GUI thread only.

#include "addons/maineditor/library/panels/LibraryProgram.h"

class MAIN_EDITOR_ADDON_EXPORT LibraryWave : public LibraryProgram {
    Q_OBJECT

public:
    struct WaveProgram {
        unsigned bank = 0;
        unsigned number = 0;
        bool operator==(const WaveProgram&) const = default;
    };

    LibraryWave(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow);

    void bind(int part, int element) override { setPartElement(part, element); }
    const QList<WaveProgram>& rowWaves(int view) const
    {
        return view == BankView ? m_bankPrograms : m_categoryPrograms;
    }

public slots:
    void setPartElement(int part, int element);
    void decideClose() override;
    void cancelClose() override;

protected slots:
    void programChange(int index) override;
    void refreshList() override;

protected:
    void createCategoryList() override;
    void createBankList() override;

private:
    struct Row {
        WaveProgram wave;
        QString bankName;
        QString name;
        QString category;
        QString number;
    };
    QList<Row> listRows() const;
    WaveProgram currentWave() const;
    // Fills the category or the bank view with its rows.
    void fill(CLibraryList_vst_kelta_keltb* list, QList<WaveProgram>& programs, bool byCategory);

    int m_part = 0;
    int m_element = 0;
    bool m_changed = false;
    int m_savedEditFlag = 0;
    int m_savedWaveSelect = 0;
    int m_savedWaveNumber = 0;
    QByteArray m_savedVoice;
    QList<WaveProgram> m_categoryPrograms;
    QList<WaveProgram> m_bankPrograms;
};
