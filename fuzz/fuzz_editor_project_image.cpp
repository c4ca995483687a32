#include "fuzz/EditorStackFuzz.h"
#include "fuzz/QuietErrors.h"

#include <list>

// Loads the input as an editor project image into the model and the content
// store, in multi mode and in voice mode by the input's length, and reads
// its voice list, one voice and its song list as the import does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX / 2)
        return 0;
    EditorFuzz::EditorStack& stack = EditorFuzz::stack();
    const EditorFuzz::Bytes image(data, data + size);
    stack.bridge.voiceMode = size % 2 == 1;
    EditorFuzz::Bytes editorData;
    stack.storage->setJ7REditorFileData(image, editorData);

    std::map<unsigned int, std::string> voices;
    stack.storage->getVoiceListFromFileData(1, image, voices);
    EditorFuzz::Bytes voice;
    stack.storage->getVoiceDataFromFileData(1, image, voices.empty() ? 0 : voices.begin()->first, voice);
    std::list<std::string> songs;
    stack.storage->getSongListFromFileData(image, songs);
    return 0;
}
