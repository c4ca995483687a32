/*
 * Turns value notifiers of the memory API into one changed(Fact) signal. Each bind function
 * creates its notifiers through notifier(), stores those it must read later, and then reads or
 * tells the value once itself. Mode and drum voice are cached when a notification comes in, while
 * hue and online state are fetched when asked.
 */
#include "addons/maineditor/window/InstrumentFacts.h"

#include "addons/maineditor/window/EditorStateAddresses.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"

namespace MainEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;

InstrumentFacts::InstrumentFacts(QObject* parent) : QObject(parent) {}

InstrumentFacts::~InstrumentFacts() = default;

bool InstrumentFacts::online() const
{
    return m_memapi != nullptr &&
           m_memapi->MAPI_getIndParam(EditorState::Online.element, EditorState::Online.param, 0, false) ==
               EditorState::OnlineValue;
}

int InstrumentFacts::colorHue() const
{
    return m_hue != nullptr ? m_hue->getValue() : 0;
}

// The notifier is connected before it is bound, so that the value its
// binding reports reaches read; read sees it unassigned then.
InstrumentFacts::Notifier* InstrumentFacts::notifier(J7RIMemAPI_vst_kelta_keltb& memapi, const char* address,
                                                     int channel, void (InstrumentFacts::*read)())
{
    // Any bind function sets this, so online() and followPart() work from the first one on.
    m_memapi = &memapi;
    auto* made = new CSimpleNotifier(this, nullptr);
    connect(made, &CSimpleNotifier::valueChanged, this, read);
    return CSimpleNotifier::Create(memapi, this, QString::fromLatin1(address), channel, nullptr, made);
}

void InstrumentFacts::bindHue(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    m_hue = notifier(memapi, "00kEditorState/kColorHue", 0, &InstrumentFacts::tellHue);
    // The notification during binding came while m_hue was still null, when colorHue() answers 0;
    // this one lets listeners read the real hue.
    tellHue();
}

void InstrumentFacts::bindMode(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    m_mode = notifier(memapi, "00kEditorState/kMode", 0, &InstrumentFacts::readMode);
    readMode();
}

void InstrumentFacts::bindOnline(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    // The notifier is not stored, since online() asks the memory API directly.
    notifier(memapi, "00kEditorState/kOnline", 0, &InstrumentFacts::tellOnline);
}

void InstrumentFacts::bindVoiceType(J7RIMemAPI_vst_kelta_keltb& memapi, int part)
{
    m_voiceType = notifier(memapi, "FEkVoiceCommon/kType", part, &InstrumentFacts::readVoiceType);
    m_bankMsb = notifier(memapi, "FEkMultiPartVoice/kBankSelectMsb", part, &InstrumentFacts::readVoiceType);
    m_bankLsb = notifier(memapi, "FEkMultiPartVoice/kBankSelectLsb", part, &InstrumentFacts::readVoiceType);
    // While the three are first being bound, readVoiceType returns early because one is still
    // null; this call then tells the type once.
    readVoiceType();
}

void InstrumentFacts::followPart(int part)
{
    if (m_memapi == nullptr)
        return;
    // Moves the existing notifiers to the new part's channel instead of binding new ones.
    for (Notifier* voiceType : {m_voiceType.data(), m_bankMsb.data(), m_bankLsb.data()})
        if (voiceType != nullptr)
            m_memapi->MAPI_assignServerPart(voiceType, part);
}

void InstrumentFacts::readMode()
{
    if (m_mode == nullptr)
        return;
    const bool voiceMode = m_mode->getValue() == EditorState::VoiceModeValue;
    // With the resting value false, a first mode of 0 is told as a change to voice mode, while any
    // other first mode stays silent.
    if (voiceMode == m_voiceMode)
        return;
    m_voiceMode = voiceMode;
    emit changed(Fact::Mode);
}

// A bank change may change the voice type: each of the three reads it.
void InstrumentFacts::readVoiceType()
{
    if (m_voiceType == nullptr || m_bankMsb == nullptr || m_bankLsb == nullptr)
        return;
    m_drumVoice = m_voiceType->getValue() != 0;
    emit changed(Fact::VoiceType);
}

} // namespace MainEditor_vst_kelta_keltb
