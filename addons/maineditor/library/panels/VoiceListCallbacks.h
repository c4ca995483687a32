#pragma once

// The drag and drop functions the voice library hands to its two list
// views: a drag out of either view, drops onto the bank view only. Each
// finds the library as the list's parent and does nothing for another.

class CLibraryList_vst_kelta_keltb;

namespace VoiceListCallbacks {

void install(CLibraryList_vst_kelta_keltb& categoryList, CLibraryList_vst_kelta_keltb& bankList);

} // namespace VoiceListCallbacks
