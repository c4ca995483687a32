/*
 * Passes voices between StoredVoice and the memory API's bank calls, where a result of zero means
 * success.
 */
#include "addons/maineditor/library/VoiceBankStore.h"

#include "console/memapi/J7RIMemAPI.h"

bool MemApiVoiceBankStore::read(int bank, int number, StoredVoice& voice)
{
    QString name;
    // The name is asked for only after the data was read. On failure voice.name is left alone but
    // the blocks may have changed, so use the voice only on true.
    if (m_memApi.MAPI_getBankVoiceParam(voice.data, voice.related, bank, number) != 0 ||
        m_memApi.MAPI_getVoiceName(static_cast<unsigned>(bank), static_cast<unsigned>(number), &name) != 0)
        return false;
    voice.name = name.toLatin1();
    return true;
}

void MemApiVoiceBankStore::write(int bank, int number, const StoredVoice& voice)
{
    QByteArray data = voice.data;
    QByteArray related = voice.related;
    m_memApi.MAPI_setBankVoiceParam(voice.name.constData(), data, related, bank, number);
}

void MemApiVoiceBankStore::startSending()
{
    m_memApi.MAPI_synchronousBulkSendStart();
}
