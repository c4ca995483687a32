/*
 * Turns a word from the environment or the settings store into a MIDI service and settles which
 * service is used. One table maps words to services in both directions, so a stored word reads
 * back as the same service. The environment is asked first, then the setting, and only an
 * automatic choice looks for a listening JACK server.
 */
#include "framework/transport/MidiServiceChoice.h"

#include "framework/transport/JackServerSocket.h"
#include "framework/utilities/EditorSettings.h"

#include <optional>

namespace Transport_vst_kelta_keltb {

namespace {

const QString SettingKey = QStringLiteral("/preferences/MidiService");

struct ServiceWord {
    MidiService service;
    const char* word;
};
constexpr ServiceWord words[] = {
    {MidiService::Automatic, "automatic"},
    {MidiService::Jack, "jack"},
    {MidiService::Alsa, "alsa"},
};

std::optional<MidiService> serviceOf(const QString& word)
{
    for (const ServiceWord& row : words)
        if (word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return row.service;
    return std::nullopt;
}

const char* wordOf(MidiService service)
{
    for (const ServiceWord& row : words)
        if (row.service == service)
            return row.word;
    return words[0].word;
}

} // namespace

MidiService storedMidiService()
{
    const NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    return serviceOf(settings.value(SettingKey).toString()).value_or(MidiService::Automatic);
}

bool storeMidiService(MidiService service)
{
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    settings.setValue(SettingKey, QString::fromLatin1(wordOf(service)));
    // Writes the value out now, so that status() can tell of a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

MidiServiceChoice chosenMidiService()
{
    MidiServiceChoice choice;
    const std::optional<MidiService> named = serviceOf(qEnvironmentVariable("KELTA_MIDI_SERVICE"));
    // An unset variable, an unknown word and "automatic" all leave the choice to the setting, and
    // `by` stays Setting.
    if (named && *named != MidiService::Automatic) {
        choice.asked = *named;
        choice.by = MidiServiceChoice::By::Environment;
    } else {
        choice.asked = storedMidiService();
    }
    // A named service is used as asked, without a look at whether it is there: Jack stays Jack
    // even when no server listens.
    choice.used = choice.asked != MidiService::Automatic ? choice.asked
                  : JackServerSocket::listening()        ? MidiService::Jack
                                                         : MidiService::Alsa;
    return choice;
}

QString midiServiceName(MidiService service)
{
    switch (service) {
    case MidiService::Jack:
        return QStringLiteral("JACK");
    case MidiService::Alsa:
        return QStringLiteral("ALSA");
    case MidiService::Automatic:
        break;
    }
    return QStringLiteral("Automatic");
}

} // namespace Transport_vst_kelta_keltb
