/*
 * Builds the sentences for the mode notes: valueName asks the memory API for the display text of a
 * value, and the two Why functions put a connection's name into a short line, chosen by the room,
 * and a longer tool tip.
 */
#include "addons/maineditor/partcommon/ModeNoteTexts.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMemProxy.h"

#include <QCoreApplication>

namespace PartCommon_vst_kelta_keltb::ModeNoteTexts {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ModeNote", text);
}

} // namespace

QString valueName(const MemAPI_vst_kelta_keltb::IMemAPI& memapi,
                       const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& mode,
                       int value)
{
    QString name;
    memapi.MAPI_getDisplayStringForValue(mode.channel, 0, &name, nullptr, value, 0, mode.element, mode.param);
    return name.trimmed();
}

// With the connection VST, a heading reads "Output: VST" and a line "Output set by the VST
// connection"; the tool tip does not depend on the room.
Why partOutputs(const QString& connection, Room room)
{
    return {room == Room::Heading ? tr("Output: %1").arg(connection)
                                  : tr("Output set by the %1 connection").arg(connection),
            tr("The instrument's audio connection mode is %1: a part's USB audio output is not chosen here.")
                .arg(connection)};
}

Why audioInputSends(const QString& connection, Room room)
{
    // The empty name stands for the vocoder, so the texts below always have a name to insert.
    if (connection.isEmpty())
        return {room == Room::Heading ? tr("No send: vocoder") : tr("No send while the vocoder takes the input"),
                tr("A part's vocoder insertion takes the audio input: its dry level and sends do not apply.")};
    return {room == Room::Heading ? tr("No send: %1").arg(connection)
                                  : tr("No send on the %1 connection").arg(connection),
            tr("The instrument's audio connection mode is %1: the audio input's dry level and sends are not set "
               "here.")
                .arg(connection)};
}

} // namespace PartCommon_vst_kelta_keltb::ModeNoteTexts
