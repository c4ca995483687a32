/*
 * Drives the undo history from both ends. A user's step is checked and passed to the memory API,
 * whose report comes back through performed and is turned into text for the window. In the other
 * direction, an edit's old values are serialised into a buffer and pushed as one step.
 */
#include "addons/maineditor/clipboard/UndoCommands.h"

#include "addons/maineditor/clipboard/ClipboardWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>

#include <vector>

UndoCommands::UndoCommands(ClipboardWindow& window) : m_window(window) {}

bool UndoCommands::canStep(bool undo) const
{
    J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi();
    // The null test comes first and guards the calls after it; step relies on it too when it uses
    // memapi unchecked. A result of 0 means that a step is available.
    return memapi != nullptr && !m_window.libraryShown() && !m_window.compareOn() &&
           memapi->MAPI_canUndoRedo(undo) == 0;
}

void UndoCommands::step(bool undo)
{
    if (canStep(undo))
        m_window.memapi()->MAPI_performUndoRedo(undo);
}

void UndoCommands::performed(bool undo, const Addresses& addresses)
{
    if (J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi())
        m_window.showUndoText(undoText(*memapi, undo, addresses));
}

QString UndoCommands::undoText(const J7RIMemAPI_vst_kelta_keltb& memapi, bool undo, const Addresses& addresses)
{
    QString text = undo ? QStringLiteral("Undo\n") : QStringLiteral("Redo\n");
    QString previousPath;
    for (const auto& address : addresses) {
        QString path;
        memapi.MAPI_getParamPath(address.element, address.param, address.channel, path);
        // Only the path just before is compared: paths A, A, B, A print A, B, A.
        if (path != previousPath) {
            text += path + "\n";
            previousPath = path;
        }
        QString name;
        memapi.MAPI_getParamName(address.element, address.param, address.channel, name, nullptr);
        if (!name.isEmpty())
            text += name + "\n";
        // Read when the step is reported, so the text shows the value the model holds at that
        // moment.
        const int value = memapi.MAPI_getIndParam(address.element, address.param, address.channel, false, nullptr);
        QString valueText;
        QPixmap picture;
        memapi.MAPI_getDisplayStringForValue(address.channel, 0, &valueText, &picture, value, 0, address.element,
                                             address.param);
        text += "  " + valueText + "\n";
    }
    return text;
}

// The values are read here, so call this before the edit writes; afterwards the step would hold
// the new values.
bool UndoCommands::pushUndoStep(J7RIMemAPI_vst_kelta_keltb& memapi, const Addresses& addresses)
{
    std::vector<MemAPI_vst_kelta_keltb::TParamInfo> values;
    values.reserve(static_cast<std::size_t>(addresses.size()));
    for (const auto& address : addresses) {
        MemAPI_vst_kelta_keltb::TParamInfo info;
        info.element = address.element;
        info.param = address.param;
        info.channel = address.channel;
        info.value = memapi.MAPI_getIndParam(address.element, address.param, address.channel, false, nullptr);
        values.push_back(info);
    }
    return pushUndoRecord(memapi, values);
}

bool UndoCommands::pushUndoRecord(J7RIMemAPI_vst_kelta_keltb& memapi,
                                  std::span<const MemAPI_vst_kelta_keltb::TParamInfo> values)
{
    if (values.empty())
        return false;
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    {
        // The records follow one another with no count in front. The scope ends the stream before
        // its buffer is closed.
        QDataStream stream(record);
        for (const auto& info : values)
            MemAPI_vst_kelta_keltb::TParamInfoWriter(info, &stream);
    }
    record->close();
    // False here also covers a push that the memory API did not accept with 0.
    return memapi.MAPI_pushUndoObject(record) == 0;
}
