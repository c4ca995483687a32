/*
 * Keeps a mixer row's voice labels and its library help text in step with the memory API. Each
 * update method reads its notifier, writes its label, keeps the long name or text in a member, and
 * ends by rebuilding the help text from those members. bind has to come first, as it sets the
 * memory API and creates the notifiers; before it, a refresh shows placeholders for category, bank
 * and name.
 */
#include "addons/maineditor/mixer/MixerVoiceInfo.h"

#include "addons/maineditor/constants/HeaderConstants.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QPixmap>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QString NoCategory = QStringLiteral("--");
const QString NoText = QStringLiteral("---");

} // namespace

MixerVoiceInfo::MixerVoiceInfo(QObject* parent, MixerHost* host, const Labels& labels, const QString& heading)
    : QObject(parent), m_host(host), m_labels(labels), m_heading(heading)
{
}

MixerVoiceInfo::CSimpleNotifier* MixerVoiceInfo::createNotifier(const QString& address,
                                                                void (MixerVoiceInfo::*update)())
{
    // A notifier tells its first value as it is bound: bind reads them all
    // once, so the update follows only the changes after.
    CSimpleNotifier* notifier = CSimpleNotifier::Create(*m_memapi, this, address, m_part, nullptr);
    // The connection is made after Create has returned, which is what keeps the first value from
    // reaching update.
    if (notifier != nullptr)
        connect(notifier, &CSimpleNotifier::valueChanged, this, update);
    return notifier;
}

void MixerVoiceInfo::bind(J7RIMemAPI_vst_kelta_keltb* memapi, const char* prefix, int part)
{
    m_memapi = memapi;
    m_part = part;
    if (m_memapi == nullptr)
        return;
    // Each address is the prefix followed by the parameter's path, so "00" gives
    // "00kMultiPartVoice/kProgramNumber" for the program.
    const QString at = QString::fromLatin1(prefix);
    m_categoryNotifier = createNotifier(at + QStringLiteral("kVoiceCommonParam8/kVoiceCategory1Main"),
                                        &MixerVoiceInfo::updateCategory);
    m_bankMsbNotifier =
        createNotifier(at + QStringLiteral("kMultiPartVoice/kBankSelectMsb"), &MixerVoiceInfo::updateBank);
    // Both halves of the bank number lead to the same update, since the bank can only be looked up
    // from the pair. When both change, it runs once for each.
    m_bankLsbNotifier =
        createNotifier(at + QStringLiteral("kMultiPartVoice/kBankSelectLsb"), &MixerVoiceInfo::updateBank);
    m_programNotifier = createNotifier(at + QStringLiteral("kMultiPartVoice/kProgramNumber"),
                                       &MixerVoiceInfo::updateProgramNumber);
    m_nameNotifier =
        createNotifier(at + QStringLiteral("kVoiceCommon/kName"), &MixerVoiceInfo::updateVoiceName);
    if (m_nameNotifier != nullptr)
        m_nameNotifier->setAlwaysUpdate(true);
    refresh();
}

// Changes no label and no help text by itself: call refresh afterwards, or the old part's texts
// stay until the next change.
void MixerVoiceInfo::setPart(int part, const QString& heading)
{
    m_part = part;
    m_heading = heading;
}

void MixerVoiceInfo::refresh()
{
    // Each call also rebuilds the help text, at first with some texts still old; the last one sees
    // them all new.
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
}

void MixerVoiceInfo::updateCategory()
{
    QString shortName;
    // Cleared before the lookup, so that a failed one can't leave the former voice's category in
    // the help text.
    m_categoryName.clear();
    if (m_memapi != nullptr && m_categoryNotifier != nullptr) {
        const auto category = unsigned(m_categoryNotifier->getValue());
        m_memapi->MAPI_getVoiceCategoryShortName(category, &shortName);
        m_memapi->MAPI_getVoiceCategoryName(category, &m_categoryName);
    }
    m_labels.category->setText(shortName.isEmpty() ? NoCategory : shortName);
    updateVoiceLibraryInfo();
}

void MixerVoiceInfo::updateBank()
{
    unsigned bank = 0;
    QString shortName;
    m_bankName.clear();
    if (m_memapi != nullptr && m_bankMsbNotifier != nullptr && m_bankLsbNotifier != nullptr &&
        m_memapi->MAPI_getVoiceBankFromMSBLSB(unsigned(m_bankMsbNotifier->getValue()),
                                              unsigned(m_bankLsbNotifier->getValue()), &bank) == 0) {
        // A failed call may have left something in the string; clearing it makes sure the
        // placeholder is shown.
        if (m_memapi->MAPI_getVoiceBankShortName(bank, &shortName) != 0)
            shortName.clear();
        m_memapi->MAPI_getVoiceBankName(bank, &m_bankName);
    }
    if (m_labels.bank != nullptr)
        m_labels.bank->setText(shortName.isEmpty() ? NoText : shortName);
    updateVoiceLibraryInfo();
}

// Both pointers must be non-null, which the callers check. The call also wants a pixmap to fill;
// only the text is used here.
bool MixerVoiceInfo::displayText(const CSimpleNotifier* notifier, QString& text) const
{
    QPixmap scratch;
    return m_memapi->MAPI_getDisplayStringForValue(short(m_part), 0, &text, &scratch, notifier->getValue(), 0,
                                                   notifier->element, notifier->param) == 0;
}

void MixerVoiceInfo::updateProgramNumber()
{
    if (m_memapi != nullptr && m_programNotifier != nullptr) {
        QString text;
        if (displayText(m_programNotifier, text)) {
            // Kept in a member because the small rows have no program label to read it back from.
            // When no text is available, both the member and the label keep their former value.
            m_programText = text;
            if (m_labels.program != nullptr)
                m_labels.program->setText(text);
        }
    }
    updateVoiceLibraryInfo();
}

void MixerVoiceInfo::updateVoiceName()
{
    if (m_memapi == nullptr || m_nameNotifier == nullptr) {
        m_labels.voiceName->setText(NoText);
    } else {
        QString text;
        if (displayText(m_nameNotifier, text))
            m_labels.voiceName->setText(text);
    }
    updateVoiceLibraryInfo();
}

void MixerVoiceInfo::updateVoiceLibraryInfo()
{
    // Makes five lines, even when texts are empty. Heading "Part6", category "Piano", bank
    // "Preset", program "5" and name "Grand" give "Part6", "  Piano", "  Preset : 5", "  Grand"
    // and the shortcut. The name comes from its label, so that label must be set first.
    const QString info = m_heading + QStringLiteral("\n  ") + m_categoryName + QStringLiteral("\n  ") +
                         m_bankName + QStringLiteral(" : ") + m_programText + QStringLiteral("\n  ") +
                         m_labels.voiceName->text() + QStringLiteral("\n") + ctrlCommandkey +
                         QStringLiteral("+L");
    m_host->appendInfoMessageList(m_labels.library, info);
    m_labels.library->update();
}

} // namespace MainEditor_vst_kelta_keltb
