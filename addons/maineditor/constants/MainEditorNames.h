#pragma once

#include "main_editor_addon_export.h"

#include <QString>

namespace MainEditor_vst_kelta_keltb {

// "KELTA/KELTB Editor VST", or with "VST" dropped in the standalone host
// ("KELTA/KELTB Editor " with its trailing blank).
MAIN_EDITOR_ADDON_EXPORT QString editorName(bool standaloneHost);

// The standalone host window's title for the document at filePath: the
// file name, " - " and the editor's name; the name alone for no path. An
// edited document that is not saved yet is marked with a leading "*". The
// second and later of the editors that have one document open (editor 2
// and on) tell themselves apart by their number after its name
// ("song.V4E:2").
MAIN_EDITOR_ADDON_EXPORT QString standaloneWindowTitle(const QString& filePath, bool edited = false, int editor = 1);

// The help document: "VST_" + "KELTA_KELTB".
MAIN_EDITOR_ADDON_EXPORT QString helpDocumentName();

} // namespace MainEditor_vst_kelta_keltb
