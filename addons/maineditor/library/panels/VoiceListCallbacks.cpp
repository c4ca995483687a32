/*
 * Forwards drags and drops on a list view to the voice library that is the list's parent. The drag
 * functions ask the library which action it allows; the drop functions ask the same question again
 * and carry out the drop only if it is answered. The lists given to install therefore need the
 * library as their direct parent.
 */
#include "addons/maineditor/library/panels/VoiceListCallbacks.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"

namespace {

LibraryVoice_vst_kelta_keltb* libraryOf(CLibraryList_vst_kelta_keltb* list)
{
    return list != nullptr ? qobject_cast<LibraryVoice_vst_kelta_keltb*>(list->parent()) : nullptr;
}

void dragVoiceCallback(CLibraryList_vst_kelta_keltb* list)
{
    if (LibraryVoice_vst_kelta_keltb* library = libraryOf(list))
        library->dragVoice();
}

// An empty action means refused: the result is false and out keeps its value. With a null out the
// result still tells whether a drop is allowed.
bool answer(const std::optional<Qt::DropAction>& action, Qt::DropAction* out)
{
    if (action && out != nullptr)
        *out = *action;
    return action.has_value();
}

bool folderDragCallback(CLibraryList_vst_kelta_keltb* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    LibraryVoice_vst_kelta_keltb* library = libraryOf(list);
    return library != nullptr && answer(library->folderDropAction(index, data), action);
}

bool itemDragCallback(CLibraryList_vst_kelta_keltb* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    LibraryVoice_vst_kelta_keltb* library = libraryOf(list);
    return library != nullptr && answer(library->itemDropAction(index, data), action);
}

bool folderDropCallback(CLibraryList_vst_kelta_keltb* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    if (!folderDragCallback(list, index, data, action))
        return false;
    // No null check is needed, as folderDragCallback returns true only when it found a library.
    libraryOf(list)->doFolderDrop(index, data);
    return true;
}

bool itemDropCallback(CLibraryList_vst_kelta_keltb* list, int index, const QMimeData* data, Qt::DropAction* action)
{
    if (!itemDragCallback(list, index, data, action))
        return false;
    // The library was found by the check above, as in folderDropCallback.
    libraryOf(list)->doItemDrop(index, data);
    return true;
}

} // namespace

namespace VoiceListCallbacks {

void install(CLibraryList_vst_kelta_keltb& categoryList, CLibraryList_vst_kelta_keltb& bankList)
{
    categoryList.dragStartFunc = dragVoiceCallback;
    bankList.dragStartFunc = dragVoiceCallback;
    bankList.setAcceptDrops(true);
    bankList.folderDragFunc = folderDragCallback;
    bankList.itemDragFunc = itemDragCallback;
    bankList.folderDropFunc = folderDropCallback;
    bankList.itemDropFunc = itemDropCallback;
}

} // namespace VoiceListCallbacks
