/*
 * Tells an editor document by the text of its path alone, without opening the file.
 */
#include "console/files/J7RFile.h"

#include <QRegularExpression>
#include <QString>

namespace Console_vst_kelta_keltb::J7RFile {

namespace {
const char* const kKeltEditorFile = "..*\\.(V4E|v4e)";
}

Type typeOf(const QString& path)
{
    // Static, so the pattern is compiled once, on the first call.
    static const QRegularExpression editorFile(QRegularExpression::anchoredPattern(kKeltEditorFile));
    return editorFile.match(path).hasMatch() ? EditorDocument : Other;
}

} // namespace Console_vst_kelta_keltb::J7RFile
