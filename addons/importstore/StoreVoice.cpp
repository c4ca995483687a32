/*
 * Runs the dialog that names the current voice and stores it to a user location. The constructor
 * builds the form and the blink pictures, while initialize() makes everything that needs the
 * memory API: the name binding, the bank list and two notifiers. Cursor moves and voice type
 * changes meet in selectChanged, which shows or hides the store button, and accept() takes that
 * visibility as permission to store. A successful store closes the dialog, as does a change of
 * mode.
 */
#include "addons/importstore/StoreVoice.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/ImportStoreAddresses.h"
#include "addons/importstore/ImportStoreForms.h"
#include "addons/importstore/StoreUserBankList.h"
#include "addons/importstore/StoreWarning.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/BitmapFonts.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QPainter>
#include <QTimerEvent>

namespace ImportStore_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

constexpr QPoint BankListPosition(79, 98);
const char* const ModeAddress = "00kEditorState/kModeOnHardwareSide";
const char* const VoiceNameAddress = "FEkVoiceCommon/kName";
const char* const VoiceTypeAddress = "FEkVoiceCommon/kType";

// The enter picture at (256 × (i + 1)) / 11 of 255 of its opacity.
QPixmap fadedPicture(const QPixmap& enter, int index)
{
    // Index 0 gives 23 of 255, about 9 percent, and index 4 gives 116, about 45 percent, so a
    // higher index is more opaque.
    const int grey = (256 * (index + 1)) / 11;
    QPixmap faded(enter.size());
    // The size is in device pixels, so the ratio must be copied as well; otherwise a picture of
    // ratio 2 would be drawn into only a quarter of the new one.
    faded.setDevicePixelRatio(enter.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(grey / 255.0);
    painter.drawPixmap(0, 0, enter);
    return faded;
}

} // namespace

StoreVoice::StoreVoice(QWidget* parent) : QFrame(parent, Qt::Dialog)
{
    setupForm();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // Both stay hidden until selectChanged finds a location to store to, and so for good if there
    // is no memory API.
    btnStore->hide();
    frameEnter->hide();
    connect(btnStore, &QPushButton::clicked, this, &StoreVoice::accept);
    installWindowShortcut(this, QStringLiteral("Escape"), SLOT(cancel()));
    // Qt tells the main Return key from the keypad's Enter, so both are bound.
    installWindowShortcut(this, QStringLiteral("Return"), SLOT(accept()));
    installWindowShortcut(this, QStringLiteral("Enter"), SLOT(accept()));
    m_timerId = startTimer(BlinkIntervalMs);
    m_enterPicture = importStorePicture(EnterPicture);
    // Made once here, so that a timer tick only has to choose a picture.
    for (int index = 0; index < FadePictureCount; ++index)
        m_fadePictures[std::size_t(index)] = fadedPicture(m_enterPicture, index);
}

void StoreVoice::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("storeSuperClass"));
    resize(1014, 655);
    setFont(formFont());
    setContextMenuPolicy(Qt::NoContextMenu);

    storeBackground = new CBgFrame_vst_kelta_keltb(this);
    storeBackground->setGeometry(0, 0, 1014, 655);
    storeBackground->setBackgroundPixmap(importStorePicture(StoreBackgroundPicture));

    btnClose = makeStripButton(storeBackground, QRect(77, 28, 21, 21), tr("Close"), ClosePicture);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Created before the store button so that it lies beneath it, with a margin of two pixels on
    // each side: 45 x 21 around 41 x 17.
    frameEnter = new CExpress(storeBackground);
    frameEnter->setObjectName(QStringLiteral("frameEnter"));
    frameEnter->setGeometry(QRect(254, 73, 45, 21));
    frameEnter->setBackgroundPixmap(importStorePicture(EnterPicture));
    btnStore = makeStripButton(storeBackground, QRect(256, 75, 41, 17), tr("Store"), StoreButtonPicture);

    storeNameEdit = new CNameEditor_vst_kelta_keltb(storeBackground);
    storeNameEdit->setAccessibleName(tr("Voice name"));
    storeNameEdit->setGeometry(118, 78, 128, 11);
    storeNameEdit->setTrancateMode(CNameEditor_vst_kelta_keltb::TrancateBothSpaces);
    storeNameEdit->setMaxLength(20);
    storeNameEdit->setBaseColor(QColor(0, 0, 0));
    storeNameEdit->setTextColor(QColor(255, 102, 102));
    storeNameEdit->setHighlightColor(QColor(0, 51, 153));
    storeNameEdit->setHighlightedTextColor(QColor(0, 255, 255));
    storeNameEdit->setFrame(false);
}

// Called by the window wrapper once its memapi() returns the instrument. The constructor could not
// do this work, as a virtual call made there does not reach the wrapper's override.
void StoreVoice::initialize()
{
    m_memapi = memapi();
    if (m_memapi == nullptr)
        return;
    m_modeNotifier =
        CSimpleNotifier_vst_kelta_keltb::Create(*m_memapi, this, QString::fromLatin1(ModeAddress), 0, SLOT(modeChanged()));
    // Kept to compare with later: a notification counts as a mode change only if the value differs
    // from this one.
    m_modeAtOpen = m_modeNotifier->getValue();
    // Read once. The name field, the type notifier and doStore all use this number, so selecting
    // another part while the dialog is open does not redirect the store.
    m_part = m_memapi->MAPI_getIndParam(Addresses::EditorState, Addresses::SelectPart, 0, false, nullptr);
    storeNameEdit->setNamedAddress(QString::fromLatin1(VoiceNameAddress));
    m_memapi->MAPI_assignServerPart(storeNameEdit, m_part);
    m_bankList = new StoreVoiceUserBankList(this, m_memapi);
    m_bankList->move(BankListPosition);
    m_bankList->show();
    connect(m_bankList.data(), &UserBankList::selectChanged, this, &StoreVoice::selectChanged);
    m_typeNotifier = CSimpleNotifier_vst_kelta_keltb::Create(*m_memapi, this, QString::fromLatin1(VoiceTypeAddress),
                                                             m_part, SLOT(selectChanged()));
    m_typeAtOpen = m_typeNotifier->getValue();
    // The list placed its cursor in its own constructor, before the signal was connected, so the
    // buttons have to be brought into line by hand.
    selectChanged();
}

StoreVoiceUserBankList* StoreVoice::bankList() const
{
    return m_bankList;
}

// Serves both the list's signal and the type notifier. The list was filled for the type the voice
// had at opening; once that differs, its locations no longer fit and storing is withdrawn until
// the type returns.
void StoreVoice::selectChanged()
{
    const bool storable = m_bankList != nullptr && m_bankList->list()->getCursorItem() >= 0 &&
                          m_typeNotifier != nullptr && m_typeNotifier->getValue() == m_typeAtOpen;
    btnStore->setVisible(storable);
    frameEnter->setVisible(storable);
}

// Ends the edit by keeping the typed name or dropping it; in both cases the keyboard focus moves
// from the name field to the dialog.
void StoreVoice::endNameEdit(bool commit)
{
    if (commit)
        storeNameEdit->finishEditing();
    else
        storeNameEdit->forceAbort();
    setFocus(Qt::OtherFocusReason);
}

// Return works in two stages: during a name edit it only commits the name, and a second press
// stores.
void StoreVoice::accept()
{
    if (storeNameEdit->isEditing()) {
        endNameEdit(true);
        return;
    }
    // The shortcuts arrive here even while the button is hidden, hence the test. If the store
    // fails the dialog stays open.
    if (btnStore->isVisible() && doStore())
        close();
}

// Escape also has two stages: the first press abandons a name edit, the next closes the dialog.
void StoreVoice::cancel()
{
    if (storeNameEdit->isEditing()) {
        endNameEdit(false);
        return;
    }
    close();
}

void StoreVoice::modeChanged()
{
    if (m_modeNotifier == nullptr || m_modeNotifier->getValue() == m_modeAtOpen)
        return;
    // A half-typed name is dropped before closing, not committed.
    if (storeNameEdit->isEditing())
        endNameEdit(false);
    close();
}

void StoreVoice::allOpen()
{
    if (m_bankList != nullptr)
        m_bankList->allOpen();
}

void StoreVoice::allClose()
{
    if (m_bankList != nullptr)
        m_bankList->allClose();
}

// Stores to the location under the list's cursor and returns true only on success. Without a
// memory API, a list or a current location it returns false with no message; a failed store shows
// a warning first.
bool StoreVoice::doStore()
{
    unsigned bank = 0;
    int number = 0;
    if (m_memapi == nullptr || m_bankList == nullptr || !m_bankList->getCurrentVoiceBankNumber(&bank, &number))
        return false;
    const bool storeShown = btnStore->isVisible();
    int result = MemAPI_vst_kelta_keltb::MemAPI_Success;
    {
        // Lives only in this block, so it is gone before the warning opens.
        const WaitCursor waiting;
        btnStore->hide();
        frameEnter->hide();
        // Paints at once, because the store call keeps the event loop from running and the hidden
        // button would otherwise stay on screen.
        repaint();
        // In voice mode the target location is enough; otherwise the call also names the part
        // whose voice is stored.
        result = m_memapi->MAPI_isVoiceMode() ? m_memapi->MAPI_storeVoice(int(bank), number)
                                              : m_memapi->MAPI_storeMixVoice(m_part, int(bank), number);
        // The edit flags are written and the undo buffers flushed only after success, so a failed
        // store leaves both as they were.
        if (result == MemAPI_vst_kelta_keltb::MemAPI_Success) {
            const unsigned all = m_memapi->MAPI_dirtyAllFlags();
            m_memapi->MAPI_setIndParam(Addresses::EditFlag, Addresses::EditFlagVoice, short(m_part), 0, all,
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
            m_memapi->MAPI_setIndParam(Addresses::EditFlag, Addresses::EditFlagAll, 0, 1, all,
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
            m_memapi->MAPI_flushUndoBuffers();
        }
        // Restored after success and failure alike, so that the person can try again after an
        // error.
        btnStore->setVisible(storeShown);
        frameEnter->setVisible(storeShown);
    }
    if (result == MemAPI_vst_kelta_keltb::MemAPI_Success)
        return true;
    QString reason;
    m_memapi->MAPI_translateErrorCode(result, &reason);
    warnStoreFailed(this, reason);
    return false;
}

// One blink cycle: the full picture at step 0, falling indices and so fading out up to the middle,
// an empty picture there, then rising indices from 0. With an even BlinkSteps, FadePictureCount
// must be at least BlinkSteps / 2 - 1, or an index leaves the array.
QPixmap StoreVoice::blinkPicture(int step) const
{
    if (step == 0)
        return m_enterPicture;
    if (step < BlinkSteps / 2)
        return m_fadePictures[std::size_t(FadePictureCount - step)];
    if (step == BlinkSteps / 2)
        return QPixmap();
    return m_fadePictures[std::size_t(step - BlinkSteps / 2 - 1)];
}

void StoreVoice::timerEvent(QTimerEvent* event)
{
    // Timers other than the blink timer belong to the base class.
    if (event->timerId() != m_timerId) {
        QFrame::timerEvent(event);
        return;
    }
    // Runs from 0 to BlinkSteps - 1 and starts over. It also advances while the frame is hidden,
    // so the frame may reappear at any point of the cycle.
    m_step = m_step < BlinkSteps - 1 ? m_step + 1 : 0;
    frameEnter->setBackgroundPixmap(blinkPicture(m_step));
}

} // namespace ImportStore_vst_kelta_keltb
