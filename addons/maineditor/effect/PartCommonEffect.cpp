/*
 * Shows one part's effects: element outputs, insertion blocks or vocoder, chorus, reverb and the
 * routing diagram. The constructor assembles the panels, initialize creates notifiers on the
 * model, and setPart moves the widgets and notifiers to another part. Changes in the model arrive
 * through slots that update a few cached values, mainly the drum key, its output and the connect
 * type, and pass them to the diagram. Most paths end in widgetShowHide, which works out all
 * visibility and pictures afresh and finally repeats the current selection, so that it moves on if
 * its selector has gone.
 */
#include "addons/maineditor/effect/PartCommonEffect.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"

#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectElementOutViews.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectParamVocoder.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/openers/EffectCategoryLabels.h"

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

// The elements of a normal voice.
constexpr int ElementsPerVoice = 8;

const QPoint EffectPartInsertionPoint(82, 43);
constexpr int SendsOffConnectionMode = 1;
constexpr int SendsOutputSelect = 1;
// "kVoiceInsertionParam16": parameter "kParameterN" is index N + 5.
constexpr short VocoderBlockElement = ConsoleAddresses_vst_kelta_keltb::Block::VoiceInsertionParam16::element;
constexpr int VocoderParameterOffset = 5;
// "00kEditorState/kSelectElement", the selected drum key.
constexpr short EditorStateElement = ConsoleAddresses_vst_kelta_keltb::EditorState::element;
constexpr short SelectElementParam = ConsoleAddresses_vst_kelta_keltb::EditorState::kSelectElement;

// The index is the element counted from zero, while the slot names count from one. These slots are
// looked up on the diagram, the receiver given in initialize.
const char* const elementOutSlots[8] = {SLOT(setElementOut1(int)), SLOT(setElementOut2(int)), SLOT(setElementOut3(int)),
                                        SLOT(setElementOut4(int)), SLOT(setElementOut5(int)), SLOT(setElementOut6(int)),
                                        SLOT(setElementOut7(int)), SLOT(setElementOut8(int))};
// These belong to the page itself. SLOT strings are matched by name and signature at run time, so
// renaming a slot without its string here is not caught by the compiler.
const char* const elementSwSlots[8] = {SLOT(elementSwChanged1(int)), SLOT(elementSwChanged2(int)),
                                       SLOT(elementSwChanged3(int)), SLOT(elementSwChanged4(int)),
                                       SLOT(elementSwChanged5(int)), SLOT(elementSwChanged6(int)),
                                       SLOT(elementSwChanged7(int)), SLOT(elementSwChanged8(int))};

QPixmap pagePicture(const char* path)
{
    return EffectPictures::picture(QString::fromLatin1(path));
}

// The drum voice's panel over the chorus and reverb blocks, with the
// captions of the insertion effect's sends while it shows them and without
// the part's send captions while the audio routing hides those sends.
const char* drumPanelPicture(bool voiceMode, bool insertionSends, bool sends)
{
    // Voice mode is tested first and ignores the last argument. Outside it, hidden sends win over
    // the insertion captions, so (false, true, false) gives the nosend picture.
    if (voiceMode)
        return insertionSends ? ":/img/editor/srdn_bak_sys_efct_voi_ins.png" : ":/img/editor/srdn_bak_sys_efct_voi.png";
    if (!sends)
        return ":/img/editor/srdn_bak_sys_efct_mul_nosend.png";
    return insertionSends ? ":/img/editor/srdn_bak_sys_efct_mul_ins.png" : ":/img/editor/srdn_bak_sys_efct_mul.png";
}

// The page's own background, without the send captions while the audio
// routing hides the sends.
const char* pageBackgroundPicture(bool voiceMode, bool sends)
{
    if (voiceMode)
        return ":/img/editor/srdn_bak_voi_efc.png";
    // Without sends the page borrows the background of the multi's effect page, so a change to
    // that picture shows on both.
    return sends ? ":/img/editor/srdn_bak_par_com_efc.png" : ":/img/editor/srdn_bak_mul_com_efc.png";
}

} // namespace

PartCommonEffect::PartCommonEffect(PageWindow* window)
    : EffectSuperClass(window),
      elementOutNormal(new EffectElementOutNormal(nullptr)),
      elementOutDrum(new EffectElementOutDrum(nullptr)),
      insertionView(new EffectPartInsertion(this)),
      insertionPanel(new EffectParamPartInsertion(nullptr)),
      vocoderPanel(new EffectParamVocoder),
      chorusPanel(new EffectParamChorus(nullptr)),
      reverbPanel(new EffectParamReverb(nullptr))
{
    drumEffectBackground->hide();
    for (QWidget* send : std::initializer_list<QWidget*>{dialInsChorusSend, textInsChorusSend, dialInsReverbSend,
                                                         textInsReverbSend})
        send->hide();
    // The order fixes the stack indexes: normal is 0 and drum is 1, as updateVoiceType expects.
    stackElementOut->addWidget(elementOutNormal);
    stackElementOut->addWidget(elementOutDrum);
    // The view has to be in its final place before its selectors are lifted below, because a
    // lifted button keeps the place it has on screen at that moment.
    insertionView->move(EffectPartInsertionPoint);
    connection->setType(EffectConnection::PartNormal);
    stackEffectParam->addWidget(insertionPanel);
    stackEffectParam->addWidget(vocoderPanel);
    stackEffectParam->addWidget(chorusPanel);
    stackEffectParam->addWidget(reverbPanel);
    takeInsertionSelectors(*insertionView);
    appendEffectSelector(insertionView->selectVocoder);

    // The same signal also drives the diagram further down. Qt calls the slots in the order of
    // connection, so the page has switched its selectors before the diagram is told.
    connect(insertionView->insertionEffectConnectType, &QAbstractSlider::valueChanged, this,
            &PartCommonEffect::setEffectConnection);
    connect(insertionView->selectVocoder, &QAbstractButton::pressed, this, &PartCommonEffect::effectSelectVocoder);
    connect(insertionView->insertionEffectConnectType, &QAbstractSlider::valueChanged, connection,
            &EffectConnection::setEffectConnection);
    connect(elementOutDrum->dialChorusSend, SIGNAL(memoryAPIValueChange(int)), connection,
            SLOT(setDrumKeySendChorus(int)));
    connect(elementOutDrum->dialReverbSend, SIGNAL(memoryAPIValueChange(int)), connection,
            SLOT(setDrumKeySendReverb(int)));
    connect(dialInsChorusSend, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setInsEfSendChorus(int)));
    connect(dialInsReverbSend, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setInsEfSendReverb(int)));

    // Matches insertionBlock, which starts at 0: the enum values of A and B are also the block
    // numbers.
    currentSelect = EffectSelectA;
    lightSelector(insertionView->selectInsertionEffectA);
}

void PartCommonEffect::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    EffectSuperClass::initialize(memapi);
    // Without a model no notifiers are created here; setPart stops early too, and valueOr and
    // sendsAvailable supply defaults for null notifiers.
    if (memapi == nullptr)
        return;
    using MemAPI_vst_kelta_keltb::CSimpleNotifier;
    const int part = this->part();
    // The element number is written into the address: element 3 listens to
    // FE03kVoiceElementParam8/kInsertionEffectSwitch. The receiver is the diagram, not the page.
    for (int element = 0; element < ElementsPerVoice; ++element)
        elementOutNotifiers[element] = CSimpleNotifier::Create(
            *memapi, connection, QStringLiteral("FE0%1kVoiceElementParam8/kInsertionEffectSwitch").arg(element), part,
            elementOutSlots[element]);
    // Follows the output of one current element, which setPart and drumKeyChanged point at the
    // selected drum key.
    currentElementOutNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("FCkVoiceElementParam8/kInsertionEffectSwitch"), part,
                                SLOT(elementOutCurrentChanged(int)));
    for (int element = 0; element < ElementsPerVoice; ++element)
        elementSwNotifiers[element] = CSimpleNotifier::Create(
            *memapi, this, QStringLiteral("FE0%1kVoiceElementParam8/kElementAssign").arg(element), part,
            elementSwSlots[element]);
    currentElementSwNotifier = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FCkVoiceElementParam8/kElementAssign"),
                                                       part, SLOT(elementSwCurrentChanged(int)));
    // Bound to part 0 and left out of setPart, as are the online and audio connection notifiers
    // below: editor and system state does not change with the part.
    drumKeyNotifier = CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kEditorState/kSelectElement"), 0,
                                              SLOT(drumKeyChanged(int)));
    // This and the later notifiers on widgetShowHide act as triggers; the slot reads the values it
    // needs from the notifiers itself.
    insertionSwitchNotifier = CSimpleNotifier::Create(*memapi, this, insertionEffectSwCurrent->namedAddress(), part,
                                                      SLOT(widgetShowHide()));
    vocoderTypeNotifier = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkVoiceInsertionParam16/kTypeIndex"),
                                                  part, SLOT(widgetShowHide()));
    outputSelectNotifier = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkMultiPartParam8/kOutputSelect"),
                                                   part, SLOT(widgetShowHide()));
    onlineNotifier =
        CSimpleNotifier::Create(*memapi, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(widgetShowHide()));
    audioConnectionModeNotifier = CSimpleNotifier::Create(
        *memapi, this, QStringLiteral("00kSystemParam8/kAudioConnectionMode"), 0, SLOT(widgetShowHide()));
    memapi->MAPI_assignServer(insertionEffectSwBackground, -1, -1, -1);
    insertionPanel->initialize(memapi);
    chorusPanel->initialize(memapi);
    reverbPanel->initialize(memapi);
    // Comes last because it ends in widgetShowHide, which reads the notifiers created above.
    updateVoiceType();
}

void PartCommonEffect::setPart(int part)
{
    setPartWithoutAssign(part);
    if (m_memapi == nullptr)
        return;
    m_memapi->MAPI_assignServerPart(elementOutNormal, part);
    // The drum view needs the key as well as the part, since its controls belong to a single key.
    m_memapi->MAPI_assignServerPartElement(elementOutDrum, part, m_drumKey);
    m_memapi->MAPI_assignServerPart(insertionEffectSwCurrent, part);
    m_memapi->MAPI_assignServerPart(insertionView, part);
    m_memapi->MAPI_assignServerPart(upperRightBackground, part);
    connection->setPart(part);
    // The block is passed along, so a page showing insertion B stays on B for the new part.
    insertionPanel->setPartBlock(part, insertionBlock);
    m_memapi->MAPI_assignServerPart(vocoderPanel, part);
    for (int element = 0; element < ElementsPerVoice; ++element) {
        m_memapi->MAPI_assignServerPart(elementOutNotifiers[element], part);
        m_memapi->MAPI_assignServerPart(elementSwNotifiers[element], part);
    }
    m_memapi->MAPI_assignServerPartElement(currentElementOutNotifier, part, m_drumKey);
    m_memapi->MAPI_assignServerPartElement(currentElementSwNotifier, part, m_drumKey);
    for (Notifier* notifier : {insertionSwitchNotifier, vocoderTypeNotifier, outputSelectNotifier})
        m_memapi->MAPI_assignServerPart(notifier, part);
    // Runs after the moves above, so visibility is worked out with the notifiers already assigned
    // to the new part.
    widgetShowHide();
    // The labels are fetched for a given part, so both type lists are filled again at each change
    // of part.
    for (CVPopup_vst_kelta_keltb* list : {insertionView->insertionEffectAType, insertionView->insertionEffectBType})
        list->setLabels(effectCategoryTypeLabels(*m_memapi, list->element, short(part)));
}

EffectSelect PartCommonEffect::redirected(EffectSelect select) const
{
    // Tests the selectors' own hidden flags; isVisible would also be false whenever the page
    // itself is off screen.
    const bool aHidden = insertionView->selectInsertionEffectA->isHidden();
    const bool vocoderHidden = insertionView->selectVocoder->isHidden();
    switch (select) {
    case EffectSelectA:
    case EffectSelectB: {
        const auto* requested =
            select == EffectSelectA ? insertionView->selectInsertionEffectA : insertionView->selectInsertionEffectB;
        // A request for B while its selector is hidden becomes the vocoder if that selector is
        // shown, otherwise chorus. Chorus and reverb are never redirected.
        if (requested->isHidden())
            return vocoderHidden ? EffectSelectChorus : EffectSelectVocoder;
        return select;
    }
    case EffectSelectVocoder:
        if (vocoderHidden)
            return aHidden ? EffectSelectChorus : EffectSelectA;
        return select;
    default:
        return select;
    }
}

void PartCommonEffect::effectSelect(EffectSelect request)
{
    // The redirected selection is the one stored. After A has fallen back to chorus, the page
    // stays on chorus even when A's selector returns, until something selects A again.
    const EffectSelect select = redirected(request);
    switch (select) {
    case EffectSelectA:
    case EffectSelectB: {
        const COnOffButton_vst_kelta_keltb* lit =
            select == EffectSelectA ? insertionView->selectInsertionEffectA : insertionView->selectInsertionEffectB;
        showSelection(select, lit, insertionPanel, [this, select] {
            // The panel is reassigned only when the block differs. Going from A to chorus and back
            // leaves the block at 0 and skips the call; going from A to B sets it to 1 and
            // reassigns.
            if (insertionBlock != select) {
                insertionBlock = select;
                insertionPanel->setPartBlock(part(), insertionBlock);
            }
        });
        break;
    }
    case EffectSelectChorus: showSelection(select, selectChorus, chorusPanel); break;
    case EffectSelectReverb: showSelection(select, selectReverb, reverbPanel); break;
    case EffectSelectVocoder: showSelection(select, insertionView->selectVocoder, vocoderPanel); break;
    default: showSelection(select, nullptr, nullptr); break;
    }
}

int PartCommonEffect::valueOr(const Notifier* notifier, int missing)
{
    return notifier != nullptr ? notifier->getValue() : missing;
}

bool PartCommonEffect::sendsAvailable() const
{
    // In voice mode, or before the notifiers exist, the sends count as available.
    if (voiceMode() || onlineNotifier == nullptr || audioConnectionModeNotifier == nullptr ||
        outputSelectNotifier == nullptr)
        return true;
    // All three conditions must hold to hide the sends. With the editor ready and connection mode
    // 1, an output select of 2 hides them and 1 keeps them; in any other mode or online state they
    // stay.
    return !(onlineNotifier->getValue() == ConsoleAddresses_vst_kelta_keltb::Online::Ready &&
             audioConnectionModeNotifier->getValue() == SendsOffConnectionMode &&
             outputSelectNotifier->getValue() != SendsOutputSelect);
}

void PartCommonEffect::widgetShowHide()
{
    EffectSuperClass::widgetShowHide();
    // The defaults describe a page without notifiers: insertion on, no vocoder type.
    const bool insertionOn = valueOr(insertionSwitchNotifier, 1) != 0;
    const bool vocoderTyped = valueOr(vocoderTypeNotifier, 0) != 0;
    const bool sends = sendsAvailable();
    const bool drumKeyRouted = m_drumKeyOutput != 0;

    insertionEffectSwFrame->setVisible(!voiceMode());
    // For a drum voice with sends available, a key routed to an insertion that is on shows the
    // insertion sends and hides the key's own. An output of 0 does the reverse.
    elementOutDrum->setEffectSendVisible((!insertionOn || !drumKeyRouted) && sends);
    const bool insertionSends = drumVoice() && drumKeyRouted && sends;
    for (QWidget* send : std::initializer_list<QWidget*>{dialInsChorusSend, textInsChorusSend, dialInsReverbSend,
                                                         textInsReverbSend})
        send->setVisible(insertionSends);
    // The send captions are part of the pictures, so both pictures have to follow the same flags
    // as the send dials and texts.
    drumEffectBackground->setBackgroundPixmap(pagePicture(drumPanelPicture(voiceMode(), insertionSends, sends)));
    setBackgroundPixmap(pagePicture(pageBackgroundPicture(voiceMode(), sends)));
    vocoderPanel->vocoderParam->setVisible(vocoderTyped);
    for (QWidget* send : std::initializer_list<QWidget*>{dialChorusSend, textChorusSend, dialReverbSend, textReverbSend})
        send->setVisible(sends);
    // Voice mode shows the insertion view whatever the switch says; the frame with that switch is
    // hidden there.
    insertionView->setVisible(voiceMode() || insertionOn);
    // titles and TitledParameters run in parallel, entry k naming the parameter of label k. The
    // offset turns a parameter number into its index in the block, so number 3 is looked up as 8.
    for (std::size_t k = 0; k < vocoderPanel->titles.size(); ++k)
        setVocoderParamName(vocoderPanel->titles[k],
                            short(EffectParamVocoder::TitledParameters[k] + VocoderParameterOffset));
    connection->setInsertionEffectSw(insertionOn);
    // Must follow the visibility changes: if they hid the selected block's selector, the
    // redirection picks another block. Otherwise the selection equals the current one and nothing
    // happens.
    effectSelect(currentSelect);
}

void PartCommonEffect::updateMode()
{
    EffectSuperClass::updateMode();
    // The views get the new mode before widgetShowHide sets the final visibility for it.
    insertionView->voiceMode(voiceMode());
    chorusPanel->voiceMode(voiceMode());
    reverbPanel->voiceMode(voiceMode());
    widgetShowHide();
}

void PartCommonEffect::updateVoiceType()
{
    EffectSuperClass::updateVoiceType();
    connection->setType(drumVoice() ? EffectConnection::PartDrum : EffectConnection::PartNormal);
    stackElementOut->setCurrentIndex(drumVoice() ? 1 : 0);
    drumEffectBackground->setVisible(drumVoice());
    widgetShowHide();
}

void PartCommonEffect::setEffectConnection(int connectType)
{
    if (connectType == m_connectType)
        return;
    // Only entering or leaving type 3 changes the page: 1 to 3 takes this branch, 3 to 1 the next,
    // and 1 to 2 just stores the new type.
    if (connectType == VocoderConnectType) {
        insertionEffectSwCurrent->setCombinedImage(pagePicture(":/img/common/srdn_nsw_1_l_vco.png"));
        insertionView->stackInsertionVocoder->setCurrentIndex(1);
        // The selector has to be shown before the selection is made, since redirected would turn
        // away from a hidden one.
        insertionView->selectVocoder->show();
        // Chorus and reverb stay selected; only a selection of an insertion block moves to the
        // vocoder.
        if (currentSelect == EffectSelectA || currentSelect == EffectSelectB)
            effectSelect(EffectSelectVocoder);
    } else if (m_connectType == VocoderConnectType) {
        insertionEffectSwCurrent->setCombinedImage(pagePicture(":/img/common/srdn_nsw_1_l.png"));
        insertionView->stackInsertionVocoder->setCurrentIndex(0);
        // Shown before the selection below for the same reason: with A still hidden, the request
        // would be redirected.
        insertionView->selectInsertionEffectA->show();
        insertionView->selectInsertionEffectB->show();
        if (currentSelect == EffectSelectVocoder)
            effectSelect(EffectSelectA);
    }
    // Stored last, because the branch for leaving the vocoder compares against the previous type.
    m_connectType = connectType;
}

void PartCommonEffect::drumKeyChanged(int value)
{
    // Kept even without a model, as setPart passes it on when it assigns the drum view.
    m_drumKey = value;
    QString name;
    QPixmap none;
    if (m_memapi != nullptr) {
        m_memapi->MAPI_getDisplayStringForValue(0, 0, &name, &none, value, 0, EditorStateElement, SelectElementParam);
        // The spaces are taken out for the diagram: a display string "C 1" would become "C1".
        connection->setDrumKeyName(name.remove(QLatin1Char(' ')));
        // The drum view and the two current-element notifiers must move together, or the controls
        // and the diagram would describe different keys.
        m_memapi->MAPI_assignServerPartElement(elementOutDrum, part(), m_drumKey);
        m_memapi->MAPI_assignServerPartElement(currentElementOutNotifier, part(), m_drumKey);
        m_memapi->MAPI_assignServerPartElement(currentElementSwNotifier, part(), m_drumKey);
    }
    widgetShowHide();
}

void PartCommonEffect::elementOutCurrentChanged(int value)
{
    if (value != m_drumKeyOutput) {
        // Stored before the refresh, which reads it to decide whether the key is routed to the
        // insertion.
        m_drumKeyOutput = value;
        widgetShowHide();
    }
    // Sent to the diagram on every call, even when the value matches the cached one.
    connection->setDrumKeyOut(value);
}

void PartCommonEffect::elementSwCurrentChanged(int value)
{
    // The drum view and the diagram both get the switch, with any value other than zero counting
    // as on.
    elementOutDrum->setElementSw(value != 0);
    connection->setDrumKeySw(value != 0);
}

void PartCommonEffect::elementSwChanged(int element, int value)
{
    // The counterpart for normal voices, where the element number picks the row in the view and in
    // the diagram.
    elementOutNormal->setElementSw(element, value != 0);
    connection->setElementSw(element, value != 0);
}

void PartCommonEffect::setVocoderParamName(CExpress* label, short index)
{
    QString name;
    bool known = false;
    if (m_memapi != nullptr)
        m_memapi->MAPI_getParamName(VocoderBlockElement, index, short(part()), name, &known);
    // An unknown parameter clears the label, so the name from an earlier vocoder type does not
    // linger; without a model the label is cleared as well.
    label->setText(known ? name : QString());
}

} // namespace MainEditor_vst_kelta_keltb
