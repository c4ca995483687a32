/*
 * Runs the effect page of the audio-input parts. The constructor builds the views and binds them
 * to addresses, and initialize connects them to the memory API and creates the notifiers. After
 * that a new part, a mode change or a notifier leads to widgetShowHide, which works out from the
 * notifiers' values what is visible, how the diagram is wired and which effect panel is open. The
 * notifiers are null until initialize has run with a memory API, so the code that reads them has
 * to allow for that.
 */
#include "addons/maineditor/effect/ADFenlinkEffect.h"

#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectOutput.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/openers/EffectCategoryLabels.h"
#include "addons/maineditor/partcommon/ModeNote.h"
#include "addons/maineditor/partcommon/ModeNoteTexts.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QPoint EffectADInsertionPoint(82, 43);
// The only value of kAudioConnectionMode with which the sends are shown while the instrument is
// online.
constexpr int SendsConnectionMode = 2;
// The notes over the sends' captions and the tops of their dials: clear of
// the chorus type's caption below and the insertion switches beside them.
const QRect ChorusSendNotePlace(220, 58, 54, 24);
const QRect ReverbSendNotePlace(220, 165, 54, 24);
constexpr int NoteMargin = 3;

// The slot is given as text and looked up at run time, so widgetShowHide must stay a slot without
// arguments; renaming it would still compile but break the connection.
MemAPI_vst_kelta_keltb::CSimpleNotifier* showHideNotifier(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* page,
                                                          const char* address)
{
    return MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(memapi, page, QString::fromLatin1(address), 0,
                                                           SLOT(widgetShowHide()));
}

} // namespace

// The dry level's note is a child of output, so output must be declared before it in the class:
// members are initialised in the order of declaration, not of this list. The three parameter
// panels start without a parent.
ADFenlinkEffect::ADFenlinkEffect(PageWindow* window)
    : EffectSuperClass(window),
      output(new EffectOutput),
      insertionView(new EffectADInsertion(this)),
      insertionPanel(new EffectParamADInsertion(nullptr)),
      chorusPanel(new EffectParamChorus(nullptr)),
      reverbPanel(new EffectParamReverb(nullptr)),
      dryLevelNote(new PartCommon_vst_kelta_keltb::ModeNote(output, QRect(0, 41, 75, 40),
                                                            QColor::fromRgba(EffectPictures::PanelGround), NoteMargin)),
      chorusSendNote(new PartCommon_vst_kelta_keltb::ModeNote(this, ChorusSendNotePlace, QColor(), NoteMargin)),
      reverbSendNote(new PartCommon_vst_kelta_keltb::ModeNote(this, ReverbSendNotePlace, QColor(), NoteMargin))
{
    dryLevelNote->setObjectName(QStringLiteral("dryLevelModeNote"));
    chorusSendNote->setObjectName(QStringLiteral("chorusSendModeNote"));
    reverbSendNote->setObjectName(QStringLiteral("reverbSendModeNote"));
    dropPartOnlyWidgets();

    setBackgroundPixmap(EffectPictures::picture(QStringLiteral(":/img/editor/srdn_bak_ad.png")));
    insertionEffectSwBackground->setBackgroundPixmap(
        EffectPictures::picture(QStringLiteral(":/img/editor/srdn_bak_insoff_efc_ad.png")));
    stackElementOut->addWidget(output);
    insertionView->move(EffectADInsertionPoint);
    // Adding the panels to the stack also gives them their parent, which then deletes them.
    stackEffectParam->addWidget(insertionPanel);
    stackEffectParam->addWidget(chorusPanel);
    stackEffectParam->addWidget(reverbPanel);

    dialChorusSend->setNamedAddress(QStringLiteral("FEkMultiAudioInputPartParam8/kChorusSend"));
    textChorusSend->setNamedAddress(QStringLiteral("FEkMultiAudioInputPartParam8/kChorusSend"));
    dialReverbSend->setNamedAddress(QStringLiteral("FEkMultiAudioInputPartParam8/kReverbSend"));
    textReverbSend->setNamedAddress(QStringLiteral("FEkMultiAudioInputPartParam8/kReverbSend"));
    insertionEffectSwCurrent->setNamedAddress(QStringLiteral("00kMultiAudioInputPartParam8/kInsertionSwitch"));

    takeInsertionSelectors(*insertionView);
    // Keeps the diagram's insertion wiring in step with the connection type chosen in the
    // insertion view.
    connect(insertionView->insertionEffectConnectType, &QAbstractSlider::valueChanged, connection,
            &EffectConnection::setEffectConnection);

    // Effect A is the selection until the user picks another one; widgetShowHide applies
    // currentSelect again on each run, so it must be set before the first.
    currentSelect = EffectSelectA;
    lightSelector(insertionView->selectInsertionEffectA);
}

void ADFenlinkEffect::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    EffectSuperClass::initialize(memapi);
    // Without a memory API the notifiers stay null: sendsAvailable then answers true and
    // widgetShowHide stops before the insertion switch.
    if (memapi == nullptr)
        return;
    insertionSwitchNotifier = showHideNotifier(*memapi, this, "00kMultiAudioInputPartParam8/kInsertionSwitch");
    memapi->MAPI_assignServer(insertionEffectSwBackground, -1, -1, -1);
    memapi->MAPI_assignServer(insertionView, -1, -1, -1);
    insertionPanel->initialize(memapi);
    chorusPanel->initialize(memapi);
    reverbPanel->initialize(memapi);
    onlineNotifier = showHideNotifier(*memapi, this, "00kEditorState/kOnline");
    audioConnectionModeNotifier = showHideNotifier(*memapi, this, "00kSystemParam8/kAudioConnectionMode");
    vocoderConnectTypeNotifier = showHideNotifier(*memapi, this, "00kVoiceInsertionParam8/kConnectType");
    vocoderInsertionSwitchNotifier = showHideNotifier(*memapi, this, "00kMultiPartParam8/kInsertionSwitch");
    // Hands over the block kept from the latest choice of A or B, now that the panel has its
    // memory API.
    insertionPanel->setBlock(insertionBlock);
    // Each list looks up its labels by its own element number, so A and B can share this loop.
    for (CVPopup_vst_kelta_keltb* list : {insertionView->insertionEffectAType, insertionView->insertionEffectBType})
        list->setLabels(effectCategoryTypeLabels(*memapi, list->element, 0));
}

// Only the output view and the upper right background are assigned to the new part here. The
// refresh at the end runs with or without a memory API, because the diagram's type depends on the
// part alone.
void ADFenlinkEffect::setPart(int part)
{
    setPartWithoutAssign(part);
    if (m_memapi != nullptr) {
        m_memapi->MAPI_assignServerPart(output, part);
        m_memapi->MAPI_assignServerPart(upperRightBackground, part);
    }
    widgetShowHide();
}

void ADFenlinkEffect::effectSelect(EffectSelect select)
{
    // An insertion effect whose selector is hidden cannot stay selected. The switch to chorus
    // happens before the cases below, so lamp and panel change together.
    if ((select == EffectSelectA && insertionView->selectInsertionEffectA->isHidden()) ||
        (select == EffectSelectB && insertionView->selectInsertionEffectB->isHidden()))
        select = EffectSelectChorus;
    switch (select) {
    case EffectSelectA:
    case EffectSelectB: {
        const COnOffButton_vst_kelta_keltb* lit = select == EffectSelectA ? insertionView->selectInsertionEffectA
                                                                          : insertionView->selectInsertionEffectB;
        // A and B share one panel, so the choice between them reaches it as a block. Storing it in
        // insertionBlock lets initialize set the same block again.
        showSelection(select, lit, insertionPanel, [this, select] {
            insertionBlock = select;
            insertionPanel->setBlock(insertionBlock);
        });
        break;
    }
    case EffectSelectChorus: showSelection(select, selectChorus, chorusPanel); break;
    case EffectSelectReverb: showSelection(select, selectReverb, reverbPanel); break;
    default: showSelection(select, nullptr, nullptr); break;
    }
}

// Answers true while the instrument is not ready online or a notifier is missing, so the controls
// stay usable offline. Online, it needs connection mode 2 and no active vocoder: with the vocoder
// connect type an insertion switch of 0 gives true and 1 gives false.
bool ADFenlinkEffect::sendsAvailable() const
{
    if (onlineNotifier == nullptr ||
        onlineNotifier->getValue() != ConsoleAddresses_vst_kelta_keltb::Online::Ready ||
        audioConnectionModeNotifier == nullptr || vocoderConnectTypeNotifier == nullptr ||
        vocoderInsertionSwitchNotifier == nullptr)
        return true;
    if (audioConnectionModeNotifier->getValue() != SendsConnectionMode)
        return false;
    return vocoderConnectTypeNotifier->getValue() != VocoderConnectType || vocoderInsertionSwitchNotifier->getValue() == 0;
}

// Call it only after sendsAvailable has answered false: that answer proves that
// audioConnectionModeNotifier, read here without a check, is not null.
PartCommon_vst_kelta_keltb::ModeNoteTexts::Why ADFenlinkEffect::sendsHiddenWhy() const
{
    const int mode = audioConnectionModeNotifier->getValue();
    // The connection's name is given only when the mode is the reason. An empty name means that
    // the mode is 2 and the vocoder hides the sends.
    const QString connection =
        mode != SendsConnectionMode && m_memapi != nullptr
            ? PartCommon_vst_kelta_keltb::ModeNoteTexts::valueName(*m_memapi, *audioConnectionModeNotifier, mode)
            : QString();
    return PartCommon_vst_kelta_keltb::ModeNoteTexts::audioInputSends(connection,
                                                                      PartCommon_vst_kelta_keltb::ModeNoteTexts::Room::Heading);
}

void ADFenlinkEffect::showSendNotes(bool sends)
{
    if (sends) {
        for (PartCommon_vst_kelta_keltb::ModeNote* note : {dryLevelNote, chorusSendNote, reverbSendNote})
            note->hide();
        return;
    }
    const auto why = sendsHiddenWhy();
    // The two send notes lie on the page itself, whose background changes with the mode, so their
    // ground has to follow. The dry level's note lies on the output panel and keeps the ground it
    // was built with.
    const QColor ground = QColor::fromRgba(voiceMode() ? EffectPictures::VoiceGround : EffectPictures::AudioGround);
    for (PartCommon_vst_kelta_keltb::ModeNote* note : {chorusSendNote, reverbSendNote})
        note->setGround(ground);
    for (PartCommon_vst_kelta_keltb::ModeNote* note : {dryLevelNote, chorusSendNote, reverbSendNote})
        note->showWhy(why.line, why.full);
}

void ADFenlinkEffect::widgetShowHide()
{
    // The base class goes first, so that the visibility set below has the last word.
    EffectSuperClass::widgetShowHide();
    const bool sends = sendsAvailable();
    for (QWidget* send : std::initializer_list<QWidget*>{output->dialDryLevel, output->textDryLevel, dialChorusSend,
                                                         textChorusSend, dialReverbSend, textReverbSend})
        send->setVisible(sends);
    showSendNotes(sends);
    // Part 0 has the insertion switch and part 1 has none. For another part number, both the
    // background and the diagram's type stay as they are.
    if (part() == 0) {
        insertionEffectSwBackground->show();
        connection->setType(EffectConnection::ADInput);
    } else if (part() == 1) {
        insertionEffectSwBackground->hide();
        connection->setType(EffectConnection::FenlinkInput);
    }
    if (insertionSwitchNotifier == nullptr)
        return;
    // In voice mode the insertion counts as on, whatever the switch says.
    const bool insertionOn = voiceMode() || insertionSwitchNotifier->getValue() != 0;
    if (part() <= 0) {
        insertionView->setVisible(insertionOn);
        // Must follow setType, which starts a new diagram from the plain background and does not
        // draw the insertion wires itself.
        connection->setInsertionEffectSw(insertionOn);
    } else {
        insertionView->setVisible(false);
    }
    // Selects again because the changes above may have hidden the selector of the current effect.
    effectSelect(currentSelect);
}

void ADFenlinkEffect::updateMode()
{
    EffectSuperClass::updateMode();
    setBackgroundPixmap(EffectPictures::picture(voiceMode() ? QStringLiteral(":/img/editor/srdn_bak_voi_ad.png")
                                                            : QStringLiteral(":/img/editor/srdn_bak_ad.png")));
    insertionEffectSwFrame->setVisible(!voiceMode());
    chorusPanel->voiceMode(voiceMode());
    reverbPanel->voiceMode(voiceMode());
    // Comes last because the insertion view and the notes' ground both depend on the mode just
    // taken over.
    widgetShowHide();
}

} // namespace MainEditor_vst_kelta_keltb
