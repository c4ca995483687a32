#pragma once

// Makes the window's voice, arpeggio and wave libraries.

#include "addons/maineditor/openers/LibraryPanel.h"

class MAIN_EDITOR_ADDON_EXPORT LibraryPanelFactory : public MainEditor_vst_kelta_keltb::LibraryFactory {
public:
    MainEditor_vst_kelta_keltb::LibraryPanel* createLibrary(MainEditor_vst_kelta_keltb::LibraryKind kind,
                                                            QWidget* parent,
                                                            MainEditorIEditorExtensions_vst_kelta_keltb* window) override;

    // The one factory of the add-on; it holds no state.
    static LibraryPanelFactory& instance();
};
