/*
 * Builds the editor's name, the standalone window title and the help document name from three
 * constants, the title using the standalone form of the name.
 */
#include "addons/maineditor/constants/MainEditorNames.h"

#include <QFileInfo>

namespace MainEditor_vst_kelta_keltb {

namespace {
const QString EditorName = QStringLiteral("KELTA/KELTB Editor VST");
const QString PluginType = QStringLiteral("VST_");
const QString ManualFileName = QStringLiteral("KELTA_KELTB");
} // namespace

QString editorName(bool standaloneHost)
{
    QString name = EditorName;
    if (standaloneHost)
        name.replace(QStringLiteral("VST"), QString(), Qt::CaseSensitive);
    return name;
}

QString standaloneWindowTitle(const QString& filePath, bool edited, int editor)
{
    const QString name = editorName(true);
    const QString document =
        QFileInfo(filePath).fileName() + (editor > 1 ? QStringLiteral(":%1").arg(editor) : QString());
    // With no path the document part is dropped, editor number included. An edited song.V4E in
    // editor 2 gives "*song.V4E:2 - KELTA/KELTB Editor ".
    const QString title = filePath.isEmpty() ? name : document + QStringLiteral(" - ") + name;
    return edited ? QStringLiteral("*") + title : title;
}

QString helpDocumentName()
{
    return PluginType + ManualFileName;
}

} // namespace MainEditor_vst_kelta_keltb
