/*
 * Defines the virtual destructors of both interfaces once, in this library.
 */
#include "addons/maineditor/openers/LibraryPanel.h"

namespace MainEditor_vst_kelta_keltb {

LibraryPanel::~LibraryPanel() = default;
LibraryFactory::~LibraryFactory() = default;

} // namespace MainEditor_vst_kelta_keltb
