#pragma once

// How each page a tree opens is made, and which of the trees' page
// operations it has: one row per TreePage, in the enumerator's order. A
// page that does not exist yet has no maker; giving it one is a change of
// its row alone.

#include "addons/maineditor/tree/TreePageMaker.h"

class CEditor;
class PartPageWindow;

namespace MainEditor_vst_kelta_keltb {

struct TreePageRow {
    TreePage kind;
    // A new page without a parent over the window's port; null: the page
    // cannot be made.
    CEditor* (*make)(PartPageWindow* window);
    // An effect page (EffectSuperClass): it has the effect tab select.
    bool effectTabs;
    // The marker shown while a library slid in for the page; null: none.
    const char* libraryMarker;
    // Shows or hides the wave-library marker of element row 0 to 7; null:
    // the page has no element rows.
    void (*waveLibraryRow)(CEditor& page, int element, bool open);
};

// The row of a kind.
const TreePageRow& treePageRow(TreePage kind);

} // namespace MainEditor_vst_kelta_keltb
