#pragma once

// The list of the store-voice dialog: every location of the storable banks
// that take a voice of the kind of the current part's voice, with the name
// and categories of the voice stored there. When the part's voice lies in a
// listed bank the list opens with the cursor on its location. GUI thread
// only.

#include "addons/importstore/UserBankList.h"

namespace ImportStore_vst_kelta_keltb {

class IMPORT_STORE_ADDON_EXPORT StoreVoiceUserBankList final : public UserBankList {
    Q_OBJECT
public:
    static constexpr int ListWidth = 476;

    // Filled at once from the memory API (empty without one).
    StoreVoiceUserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi);

private:
    void fill();
};

} // namespace ImportStore_vst_kelta_keltb
