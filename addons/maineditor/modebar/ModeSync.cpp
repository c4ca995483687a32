/*
 * Builds the bar's widgets in code and keeps the online picture in step with the editor. Changes
 * of the online value arrive through a notifier in onlineChanged, while a click goes through
 * onlineClicked, which goes offline or opens the synchronisation. Both meet in two shared values,
 * m_online and m_syncStarted, from which updateOnlineButton picks the frame, so it must run after
 * either changes. initialize has to be called before clicks have an effect; until then the bar
 * shows the offline frame.
 */
#include "addons/maineditor/modebar/ModeSync.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/modebar/ModeSyncPictures.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/midi/CIdentityRequest.h"
#include "console/ports/OfflineAdvice.h"
#include "console/qobject/J7RQObject.h"
#include "console/syncmanagers/CAutoSyncManager.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"

#include <QCoreApplication>
#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

constexpr int OnlineValue = ConsoleAddresses_vst_kelta_keltb::Online::Ready;
// The synchronisation frame is the last of the four in the strip; the three before it are indexed
// by the online value itself.
constexpr int SyncFrame = 3;
constexpr int OnlineFrames = 4;
constexpr int SyncAtStartItem = 566;
namespace StateAddresses = ConsoleAddresses_vst_kelta_keltb::EditorState;

// The three mode buttons: object name, x, width, mode value, drawn rectangle width.
struct ModeButtonRow {
    const char* name;
    int x;
    int width;
    int onValue;
    int drawWidth;
};
// Positions are relative to bgMode. The order of the rows is only the order of creation; the mode
// a button stands for is its onValue.
const ModeButtonRow modeButtons[] = {
    {"btnSong", 57, 35, 3, 33},
    {"btnPattern", 94, 49, 2, 47},
    {"btnVoice", 2, 48, 0, 47},
};

} // namespace

ModeSync::ModeSync(QWidget* parent, std::function<int()> compareKind)
    : QFrame(parent), m_compareKind(std::move(compareKind)), m_onlineStrip(ModeSyncPictures::onlineStrip())
{
    // Created before the two frames, so it starts below them in the stacking order; compareMode
    // has to raise it.
    m_compareMask = new QLabel(this);
    setupForm();
    m_compareMask->setGeometry(rect());
    m_compareMask->hide();
    connect(m_btnOnline, &QAbstractButton::clicked, this, &ModeSync::onlineClicked);
    updateOnlineButton();
}

ModeSync::~ModeSync()
{
    dropSyncConnections();
}

void ModeSync::setupForm()
{
    setObjectName(QStringLiteral("ModeSync"));
    resize(223, 15);
    QFont font(QStringLiteral("SOREL VJ font 8"));
    font.setPointSize(6);
    font.setWeight(QFont::Normal);
    setFont(font);
    setFocusPolicy(Qt::ClickFocus);

    m_bgMode = new CBgFrame_vst_kelta_keltb(this, "bgMode");
    m_bgMode->setGeometry(0, 0, 144, 15);
    m_bgMode->setBackgroundPixmap(ModeSyncPictures::modeBackground());
    const QPixmap radio = ModeSyncPictures::radioStrip();
    for (const ModeButtonRow& row : modeButtons) {
        auto* button = new CRadioButton_vst_kelta_keltb(m_bgMode, row.name);
        button->setObjectName(QLatin1String(row.name));
        button->setGeometry(row.x, 0, row.width, 15);
        // The three buttons share one address and differ only in this value, which ties each to
        // its mode.
        button->setOnValue(row.onValue);
        button->setRadioDrawWidgetRect(QRect(1, 3, row.drawWidth, 9));
        button->setCombinedImage(radio);
        button->setnSubImages(2);
        button->setNamedAddress(QCoreApplication::translate("ModeSync", "00kEditorState/kMode"));
    }
    m_bgOnline = new CBgFrame_vst_kelta_keltb(this, "bgOnline");
    m_bgOnline->setGeometry(147, 0, 76, 15);
    m_btnOnline = new COnOffButton_vst_kelta_keltb(m_bgOnline, "btnOnline");
    m_btnOnline->setObjectName(QStringLiteral("btnOnline"));
    // The button covers the whole of bgOnline to take the clicks; the state picture is put on the
    // frame behind it by updateOnlineButton.
    m_btnOnline->setGeometry(0, 0, 76, 15);
    m_btnOnline->setnSubImages(0);
    m_btnOnline->setnImageCategories(0);
}

void ModeSync::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    // Without this a second call would leave the former memory API connected as well. On the first
    // call the handle is empty and disconnect does nothing.
    disconnect(m_serviceConnection);
    if (m_memapi == nullptr)
        return;
    m_serviceConnection = connect(m_memapi->qObject(), &J7RQObject_vst_kelta_keltb::midiServiceChanged, this,
                                  &ModeSync::updateServiceAdvice);
    updateServiceAdvice();
    m_onlineNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(
        *m_memapi, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(onlineChanged(int)));
    m_memapi->MAPI_assignServer(this, -1, -1, -1);
    // Shows the present value at once, rather than waiting for its first change.
    if (m_onlineNotifier != nullptr)
        onlineChanged(m_onlineNotifier->getValue());
}

void ModeSync::compareMode(bool on)
{
    if (!on) {
        m_compareMask->hide();
        return;
    }
    // The hue and the compare kind are read afresh each time a compare starts, so a change of
    // either while the mask is up shows only at the next compareMode(true).
    const int hue = m_memapi != nullptr ? m_memapi->MAPI_getIndParam(StateAddresses::element,
                                                                     StateAddresses::kColorHue, 0, false)
                                        : 0;
    const QColor colour = m_compareKind() == 1 ? VoiceCompareColor : MultiCompareColor;
    QPixmap mask(size());
    mask.fill(NS_Utilities_vst_kelta_keltb::createConversionColor(colour, hue));
    m_compareMask->setGeometry(rect());
    m_compareMask->setPixmap(mask);
    m_compareMask->show();
    m_compareMask->raise();
}

// Online, a click only asks to go offline, and the frame follows when the notifier reports the new
// value. In any other state it opens the synchronisation, provided there are preferences to read.
void ModeSync::onlineClicked()
{
    if (m_onlineNotifier == nullptr || m_memapi == nullptr)
        return;
    if (m_onlineNotifier->getValue() == OnlineValue) {
        m_memapi->MAPI_changeOffline();
        return;
    }
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi->MAPI_prefs();
    if (prefs == nullptr)
        return;
    m_memapi->MAPI_preventOpenSyncDialog(false);
    const bool atStart = prefs->getProperty(SyncAtStartItem).toInt() != 0;
    m_memapi->MAPI_openSyncDialog(atStart, false, false);
    // Nothing is being transmitted after the call, so there is no run to follow and the frame
    // stays that of the online value.
    if (!m_memapi->isBulkTransmitting())
        return;
    // A click during a run gets here again. The old connections are cut before their handles are
    // overwritten, since afterwards they could no longer be reached and syncCompleted would be
    // called more than once.
    dropSyncConnections();
    if (auto* identity = m_memapi->MAPI_getIdentityRequest())
        m_timeOutConnection = connect(identity, &J7REditorMidi_vst_kelta_keltb::CIdentityRequest::emitTimeOutErr, this,
                                      &ModeSync::syncCompleted);
    if (auto* manager = m_memapi->MAPI_getAutoSyncManager())
        m_abortConnection =
            connect(manager, &J7REditorMidi_vst_kelta_keltb::CAutoSyncManager::syncAbort, this, &ModeSync::syncCompleted);
    m_syncStarted = true;
    updateOnlineButton();
}

void ModeSync::onlineChanged(int value)
{
    // A synchronisation started here ends its frame once the editor is
    // online, or offline again from online (the instrument is out of
    // reach); it starts from offline, where the value stays.
    const bool moved = value != 0 || m_online != 0;
    // Stored only after moved has compared the old value. From 0 to 0 moved is false and frame 3
    // stays; from 0 to 1, or from 1 to 0, it is true and the run's frame ends.
    m_online = value;
    if (moved && m_syncStarted) {
        dropSyncConnections();
        m_syncStarted = false;
    }
    updateOnlineButton();
}

// Reached by a time-out or an abort, where the online value may not change: the frame falls back
// to the one for m_online.
void ModeSync::syncCompleted()
{
    dropSyncConnections();
    m_syncStarted = false;
    updateOnlineButton();
}

// May be called at any time, as disconnecting an empty or already cut handle has no effect.
void ModeSync::dropSyncConnections()
{
    disconnect(m_timeOutConnection);
    disconnect(m_abortConnection);
}

void ModeSync::updateServiceAdvice()
{
    QString advice = Console_vst_kelta_keltb::offlineAdvice(m_memapi);
    // Stops here when the text is the same, so repeated service changes neither reset the tool tip
    // nor emit the signal.
    if (advice == m_serviceAdvice)
        return;
    m_serviceAdvice = std::move(advice);
    m_btnOnline->setToolTip(m_serviceAdvice);
    emit serviceAdviceChanged();
}

void ModeSync::updateOnlineButton()
{
    const int frameHeight = m_onlineStrip.height() / OnlineFrames;
    // The clamp keeps an unexpected online value inside the strip. With a strip 60 high each frame
    // is 15, so frame 2 is copied from y 30.
    const int frame = qBound(0, onlineFrame(), SyncFrame);
    m_bgOnline->setBackgroundPixmap(m_onlineStrip.copy(0, frame * frameHeight, m_onlineStrip.width(), frameHeight));
}

} // namespace MainEditor_vst_kelta_keltb
