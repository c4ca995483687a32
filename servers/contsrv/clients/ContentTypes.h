#pragma once

#include "orv_contsrv_export.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// Content types. 1-9 are user contents with a table in the contents model,
// 10-13 and 22-24 preset kinds sharing their user twins' files, 14-17 single
// files of fixed names, 18-20 companions of a pattern or song, 21 the wave
// images of waveforms; 25-43 exist only as model-data chunks of project files.
enum _ContType : uint32_t {
    ContType_MultiTemplate = 1,
    ContType_Master = 2,
    ContType_Performance = 3,
    ContType_Voice = 4,
    ContType_Waveform = 5,
    ContType_Arpeggio = 6,
    ContType_Pattern = 7,
    ContType_Song = 8,
    ContType_Remote = 9,
    ContType_PresetWaveform = 10,
    ContType_PresetArpeggio = 11,
    ContType_PresetSong = 12,
    ContType_PresetPattern = 13,
    ContType_System = 14,
    ContType_Favorite = 15,
    ContType_SongChain = 16,
    ContType_SeqChain = 17,
    ContType_PatternChain = 18,
    ContType_PatternMulti = 19,
    ContType_SongMulti = 20,
    ContType_WaveImage = 21,
    ContType_PresetSongMulti = 22,
    ContType_PresetMultiTemplate = 23,
    ContType_InitialMultiTemplate = 24,
    ContType_FirstModelData = 25,
    ContType_LastModelData = 43,
};

// How a content type is named: its three-letter project-file tag, its index
// file, subdirectory and data-file extension, and the printf pattern of its
// data file names ("" where the type has none).
struct ContentTypeNames {
    const char* tag;
    const char* configurationName;
    const char* subDirectoryName;
    const char* dataFileExtension;
    const char* dataFilePattern;
};

// The names of `type`; every field "" for a type outside 1 to 43.
ORV_CONTSRV_EXPORT const ContentTypeNames& contentTypeNames(uint32_t type);

} // namespace ContSrv_vst_kelta_keltb
