/*
 * Answers each catalogue question with a new call to the memory API and keeps no copy of the
 * results.
 */
#include "addons/maineditor/library/VoiceCatalog.h"

#include "console/memapi/J7RIMemAPI.h"

VoiceTexts MemApiVoiceCatalog::voiceTexts() const
{
    VoiceTexts texts;
    m_memApi.MAPI_getVoiceList(texts);
    return texts;
}

bool MemApiVoiceCatalog::bankName(unsigned bank, QString& name) const
{
    return m_memApi.MAPI_getVoiceBankName(bank, &name) == 0;
}

QString MemApiVoiceCatalog::categoryName(unsigned main) const
{
    QString name;
    // The status is not passed on; the name stays empty unless the call fills it.
    m_memApi.MAPI_getVoiceCategoryName(main, &name);
    return name;
}

QString MemApiVoiceCatalog::subCategoryName(unsigned main, unsigned sub) const
{
    QString name;
    m_memApi.MAPI_getVoiceSubCategoryName(main, sub, &name);
    return name;
}

bool MemApiVoiceCatalog::favorite(unsigned bank, unsigned number) const
{
    // Starts false, so a lookup that sets nothing reads as not a favourite.
    bool marked = false;
    m_memApi.MAPI_getVoiceFavoritesFlag(bank, number, &marked);
    return marked;
}
