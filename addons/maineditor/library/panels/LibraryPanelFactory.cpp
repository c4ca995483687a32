/*
 * Turns a library kind into a new panel of the matching class, which gets its memory API later
 * through initialize(); instance() hands out one shared factory, made at its first call.
 */
#include "addons/maineditor/library/panels/LibraryPanelFactory.h"

#include "addons/maineditor/library/panels/LibraryArpeggio.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/library/panels/LibraryWave.h"

using MainEditor_vst_kelta_keltb::LibraryKind;
using MainEditor_vst_kelta_keltb::LibraryPanel;

LibraryPanel* LibraryPanelFactory::createLibrary(LibraryKind kind, QWidget* parent,
                                                 MainEditorIEditorExtensions_vst_kelta_keltb* window)
{
    switch (kind) {
    case LibraryKind::Voice:
        return new LibraryVoice_vst_kelta_keltb(parent, window);
    case LibraryKind::Arpeggio:
        return new LibraryArpeggio(parent, window);
    case LibraryKind::Wave:
        return new LibraryWave(parent, window);
    }
    // Reached only by a value outside the three cases, so a caller must be ready for null.
    return nullptr;
}

LibraryPanelFactory& LibraryPanelFactory::instance()
{
    static LibraryPanelFactory factory;
    return factory;
}
