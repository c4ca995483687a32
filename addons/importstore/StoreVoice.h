#pragma once

// The store-voice dialog: stores the voice of the current part into a
// location of a user bank, after the user may rename it. The list
// (StoreVoiceUserBankList) offers the locations of the banks that take the
// voice's kind; Store (the button, Return or Enter) stores at the chosen one
// and closes; Escape and the close button close without storing; a change
// of the instrument's mode closes it too. The Store button, framed by a
// blinking picture, shows only while a location is chosen and the part's
// voice is still of the kind it had at open. A store the memory API
// refuses keeps the dialog open, the edit flags and the undo history as
// they were, and shows the memory API's text for its result. GUI thread
// only.

#include "import_store_addon_export.h"

#include <QFrame>
#include <QPixmap>
#include <QPointer>

#include <array>

class CBgFrame_vst_kelta_keltb;
class CExpress;
class CNameEditor_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CScrollBar_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
} // namespace MemAPI_vst_kelta_keltb

namespace ImportStore_vst_kelta_keltb {

class StoreVoiceUserBankList;

class IMPORT_STORE_ADDON_EXPORT StoreVoice : public QFrame {
    Q_OBJECT
public:
    // The blinking frame's cycle: 20 ticks of 100 ms.
    static constexpr int BlinkSteps = 20;
    static constexpr int BlinkIntervalMs = 100;
    static constexpr int FadePictureCount = 9;

    explicit StoreVoice(QWidget* parent = nullptr);

    // Binds the name field, the notifiers and the list to the current part;
    // once, when memapi() gives the memory API (or none: the dialog is then
    // inert).
    void initialize();
    // Stores at the list's location; false (nothing stored, or the memory
    // API refused) keeps the dialog open.
    bool doStore();

    StoreVoiceUserBankList* bankList() const;
    int blinkStep() const { return m_step; }
    // The picture the frame shows at a step of the cycle (empty at 10).
    QPixmap blinkPicture(int step) const;
    CExpress* enterFrame() const { return frameEnter; }

    // The form, in order.
    CBgFrame_vst_kelta_keltb* storeBackground = nullptr;
    COnOffButton_vst_kelta_keltb* btnClose = nullptr;
    COnOffButton_vst_kelta_keltb* btnStore = nullptr;
    CNameEditor_vst_kelta_keltb* storeNameEdit = nullptr;

public slots:
    void selectChanged();
    void accept();
    void cancel();
    void allOpen();
    void allClose();

protected slots:
    void modeChanged();

protected:
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const { return nullptr; }
    void timerEvent(QTimerEvent* event) override;

private:
    void setupForm();
    void endNameEdit(bool commit);

    CExpress* frameEnter = nullptr;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_modeNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_typeNotifier = nullptr;
    QPointer<StoreVoiceUserBankList> m_bankList;
    int m_modeAtOpen = 0;
    int m_typeAtOpen = 0;
    int m_part = 0;
    int m_timerId = 0;
    int m_step = 0;
    QPixmap m_enterPicture;
    std::array<QPixmap, FadePictureCount> m_fadePictures;
};

} // namespace ImportStore_vst_kelta_keltb
