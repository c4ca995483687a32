#pragma once

#include "console_export.h"

#include "servers/contsrv/project/ProjectFile.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
class Server;
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace Console_vst_kelta_keltb {

class CBridgeToIMemAPI;
class CEditorProjectFile;
class ProjectModel;

// Moves whole data sets between byte images and the content server and the
// model: the editor project image of an editor document (with the
// favourites and the blocks as the instrument last sent them), the multis and
// voices of an all-data file, the song list of such a file, and the user
// voices of an editor document file. Images are the bytes of a file, from
// its first byte.
//
// Every operation answers true on success. An image is read and checked
// whole before anything is changed: a malformed image, an entry whose size
// does not fit its model part, editor data the caller refuses or
// favourites or received blocks the memory API would refuse leave the
// content store and the model as they were. A failure while applying a checked image (the
// content server refusing a voice) stops there; what was applied stays.
//
// Threads: the caller's; the content server's own locking applies.
class CONSOLE_EXPORT CJ7RStorageAssistant {
public:
    using EditorDataCheck = std::function<bool(const std::vector<char>&)>;

    CJ7RStorageAssistant(ContSrv_vst_kelta_keltb::Server& server, ContSrv_vst_kelta_keltb::Work& work,
                         ProjectModel& model, CBridgeToIMemAPI& bridge);

    // The editor project image of the current state with editorData.
    bool getJ7REditorFileData(std::vector<char>& image, const std::vector<char>& editorData);
    // Loads an editor project image; editorData receives its editor data
    // (untouched when it has none). beforeApply is called with the image's
    // editor data once the image is checked, before anything changes: false
    // refuses the image; the caller may prepare the model there.
    bool setJ7REditorFileData(const std::vector<char>& image, std::vector<char>& editorData,
                              const EditorDataCheck& beforeApply = {});
    // Whether setJ7REditorFileData would take the image (acceptEditorData
    // asked as beforeApply); changes nothing.
    bool checkJ7REditorFileData(const std::vector<char>& image, const EditorDataCheck& acceptEditorData = {});
    // Why setJ7REditorFileData would refuse the image: it does not begin as
    // an editor document does, its data end before its own records say,
    // or its records do not fit this editor (spoiled); None when it would
    // take it. Changes nothing.
    enum class ImageFault { None, NotADocument, CutShort, Spoiled };
    ImageFault faultOfJ7REditorFileData(const std::vector<char>& image, const EditorDataCheck& acceptEditorData = {});
    // The size of the largest editor project image of this model: a larger
    // one is refused before it is read.
    uint64_t largestEditorFileData() const;
    // Replaces the voices and multis of the content store by those of an
    // all-data file image.
    bool loadAllSongFileData(const std::vector<char>& image);
    // "<number + 1> : <name>" of every multi of an all-data file image.
    bool getSongListFromFileData(const std::vector<char>& image, std::list<std::string>& songs);
    // The user voices of an editor document image (fileType 1), by number.
    bool getVoiceListFromFileData(int fileType, const std::vector<char>& image,
                                  std::map<unsigned int, std::string>& voices);
    // The data of one user voice of an editor document image.
    bool getVoiceDataFromFileData(int fileType, const std::vector<char>& image, unsigned int number,
                                  std::vector<char>& voice);

private:
    // What an image carries for the memory API beside the model.
    struct SideData {
        std::vector<char> favorites;
        std::vector<char> receivedBlocks;
    };
    bool checkOpenedImage(CEditorProjectFile& file, uint32_t openResult, std::vector<char>& editorData,
                          SideData& side, const EditorDataCheck& acceptEditorData);
    // The entries of a type of a project image; false when it does not read.
    bool readEntries(const std::vector<char>& image, uint32_t type,
                     std::vector<ContSrv_vst_kelta_keltb::ProjectFile::EntryElement>& entries);

    ContSrv_vst_kelta_keltb::Server& m_server;
    ContSrv_vst_kelta_keltb::Work& m_work;
    ProjectModel& m_model;
    CBridgeToIMemAPI& m_bridge;
};

} // namespace Console_vst_kelta_keltb
