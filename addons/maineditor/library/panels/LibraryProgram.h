#pragma once

// A library with a category view and a bank view, switched by the form's
// two radio buttons; the chosen view is the library's saved state. Shows
// the refresh button only while the editor is online. GUI thread only.

#include "addons/maineditor/library/panels/LibrarySuperClass.h"

#include "console/midi/BulkType.h"

class MAIN_EDITOR_ADDON_EXPORT LibraryProgram : public LibrarySuperClass_vst_kelta_keltb {
    Q_OBJECT

public:
    enum View { NoView = 0, CategoryView = 1, BankView = 2 };

    using LibrarySuperClass_vst_kelta_keltb::LibrarySuperClass_vst_kelta_keltb;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memApi) override;
    void loadState(std::int32_t view) override;
    std::int32_t saveState() const override { return m_view; }
    int viewMode() const override { return m_view; }
    bool isOnline() const { return m_online; }
    CLibraryList_vst_kelta_keltb* categoryList() const { return m_categoryList; }
    CLibraryList_vst_kelta_keltb* bankList() const { return m_bankList; }

public slots:
    // Rebuilds the list of the view the radio buttons choose, narrowed by
    // the search word and the favourites switch.
    void updateListView() override;
    void doCategory();
    void doBank();

protected slots:
    virtual void refreshList() = 0;
    virtual void updateOnlineState(int state);
    // The end of a refresh's bulk request, whatever its outcome.
    void acquiredList();

protected:
    virtual void createCategoryList() = 0;
    virtual void createBankList() = 0;
    // Set by the subclass's constructor; the lists are the panel's children.
    void setLists(CLibraryList_vst_kelta_keltb* category, CLibraryList_vst_kelta_keltb* bank);
    // Asks the instrument for the user names of a kind behind the waiting
    // overlay; acquiredList() rebuilds the view when the bulk ends. A bulk
    // the memory API refuses ends the wait at once.
    void refreshByBulk(Bulk_vst_kelta_keltb::BulkType type);
    // The refresh button again, as the online state has it.
    void showRefreshButton();
    CLibraryList_vst_kelta_keltb* listOf(int view) const;

    int m_view = NoView;

private:
    bool m_online = false;
    CLibraryList_vst_kelta_keltb* m_categoryList = nullptr;
    CLibraryList_vst_kelta_keltb* m_bankList = nullptr;
};
