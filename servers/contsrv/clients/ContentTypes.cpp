/*
 * Maps a content type number to its tag and file names through one constant table. The type is
 * itself the row index, so moving or dropping a row shifts the names of other types, and the rows
 * must stay in step with _ContType. A numbered file pattern takes an integer and then a string:
 * "%03d-Song%s" with 7 and ".sng" expands to "007-Song.sng". Voices use six hexadecimal digits
 * instead, so 255 and ".vce" give "0000FF-Voice.vce".
 */
#include "servers/contsrv/clients/ContentTypes.h"

#include <array>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Serves both row 0 and types beyond the table. The fields are empty strings, not null pointers,
// so a caller can pass them to string functions without a test.
constexpr ContentTypeNames None{"", "", "", "", ""};

// clang-format off
constexpr std::array<ContentTypeNames, 44> Names{{
    None,
    //  tag     index file            subdirectory      extension  data file name
    {"MLT", "template.cfg",     "template/",     ".mlt", "%03d-Template%s"},    // 1 multi template
    {"MST", "master.cfg",       "master/",       ".mst", "%03d-Master%s"},      // 2 master
    {"PFM", "performance.cfg",  "performance/",  ".pfm", "%03d-Performance%s"}, // 3 performance
    {"VCE", "voice.cfg",        "voice/",        ".vce", "%06X-Voice%s"},       // 4 voice
    {"WFM", "waveform.cfg",     "waveform/",     ".wfm", "%04d-Waveform%s"},    // 5 waveform
    {"ARP", "arpeggio.cfg",     "arpeggio/",     ".arp", "%03d-Arpeggio%s"},    // 6 arpeggio
    {"PTN", "pattern.cfg",      "pattern/",      ".ptn", "%03d-Pattern%s"},     // 7 pattern
    {"SNG", "song.cfg",         "song/",         ".sng", "%03d-Song%s"},        // 8 song
    {"RMT", "remote.cfg",       "remote/",       ".rmt", "%03d-Remote%s"},      // 9 remote
    {"",    "waveform.cfg",     "waveform/",     ".wfm", ""},                   // 10 preset waveform
    {"",    "arpeggio.cfg",     "arpeggio/",     ".arp", ""},                   // 11 preset arpeggio
    {"",    "song.cfg",         "song/",         ".sng", ""},                   // 12 preset song
    {"",    "pattern.cfg",      "pattern/",      ".ptn", ""},                   // 13 preset pattern
    {"SYS", "",                 "",              "",     "system.sys"},         // 14 system
    {"FVT", "",                 "",              "",     "favorite.fvt"},       // 15 favourites
    {"SCH", "",                 "",              "",     "songchain.sch"},      // 16 song chain
    {"SQC", "",                 "",              "",     "seqchain.sqc"},       // 17 sequence chain
    {"PCH", "",                 "pattern/",      ".pch", "%03d-Pattern%s"},     // 18 pattern chain
    {"PMT", "",                 "pattern/",      ".pmt", "%03d-Pattern%s"},     // 19 pattern multi
    {"SMT", "",                 "song/",         ".smt", "%03d-Song%s"},        // 20 song multi
    {"WIM", "",                 "",              ".wim", "%04d-Waveform%s"},    // 21 wave image
    {"",    "",                 "song/",         ".smt", ""},                   // 22 preset song multi
    {"",    "template.cfg",     "template/",     ".mlt", ""},                   // 23 preset multi template
    {"",    "inittemplate.cfg", "inittemplate/", ".mlt", ""},                   // 24 initial multi template
    // Model-data chunks of project files.
    {"MLM", "", "", "", ""}, {"ARM", "", "", "", ""}, {"HVM", "", "", "", ""}, {"SYM", "", "", "", ""}, // 25-28
    {"EDT", "", "", "", ""}, {"MTM", "", "", "", ""}, {"MLV", "", "", "", ""}, {"ARV", "", "", "", ""}, // 29-32
    {"VCV", "", "", "", ""}, {"EQM", "", "", "", ""}, {"FXM", "", "", "", ""}, {"INM", "", "", "", ""}, // 33-36
    {"AIM", "", "", "", ""}, {"BPM", "", "", "", ""}, {"AMM", "", "", "", ""}, {"FDT", "", "", "", ""}, // 37-40
    {"ACM", "", "", "", ""}, {"APM", "", "", "", ""}, {"RBD", "", "", "", ""},                           // 41-43
}};
// clang-format on

} // namespace

// Types 7, 18 and 19 share the directory "pattern/" and one file pattern, so only the extension
// (.ptn, .pch or .pmt) keeps their files apart. Types 8 and 20 share "song/" in the same way.
const ContentTypeNames& contentTypeNames(uint32_t type)
{
    // The rows cover 0 to 43, so type 44 already gives None. Both results have static storage, so
    // a caller may keep the reference.
    return type < Names.size() ? Names[type] : None;
}

} // namespace ContSrv_vst_kelta_keltb
