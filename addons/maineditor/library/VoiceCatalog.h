#pragma once

#include "main_editor_addon_export.h"

#include <QMap>
#include <QString>

class J7RIMemAPI_vst_kelta_keltb;

// Bank -> voice number -> voice text ("35:Name": a decimal category code,
// then the name after the last colon; a text without a colon has no code).
using VoiceTexts = QMap<unsigned, QMap<unsigned, QString>>;

// What the voice lists ask about the voices besides their texts.
class MAIN_EDITOR_ADDON_EXPORT VoiceCatalog {
public:
    virtual ~VoiceCatalog() = default;
    virtual VoiceTexts voiceTexts() const = 0;
    // False for a bank that has no name (it is left out of the bank view).
    virtual bool bankName(unsigned bank, QString& name) const = 0;
    virtual QString categoryName(unsigned main) const = 0;
    virtual QString subCategoryName(unsigned main, unsigned sub) const = 0;
    virtual bool favorite(unsigned bank, unsigned number) const = 0;
};

// The catalogue of the memory API; GUI thread.
class MAIN_EDITOR_ADDON_EXPORT MemApiVoiceCatalog : public VoiceCatalog {
public:
    explicit MemApiVoiceCatalog(const J7RIMemAPI_vst_kelta_keltb& memApi) : m_memApi(memApi) {}

    VoiceTexts voiceTexts() const override;
    bool bankName(unsigned bank, QString& name) const override;
    QString categoryName(unsigned main) const override;
    QString subCategoryName(unsigned main, unsigned sub) const override;
    bool favorite(unsigned bank, unsigned number) const override;

private:
    const J7RIMemAPI_vst_kelta_keltb& m_memApi;
};
