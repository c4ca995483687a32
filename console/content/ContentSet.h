#pragma once

#include <cstdint>

namespace ConsoleContent_vst_kelta_keltb {

// One file of a content table: its path below an instance's root folder
// ("Preset/contents/voice.cfg") and its bytes.
struct ContentFile {
    const char* path;
    const char* data;
    uint64_t size;
};

// The files of one table, in the order in which they are installed.
struct ContentTable {
    const ContentFile* files;
    uint32_t count;
};

// The content files that the memory API installs below each instance's
// root at start-up: the preset table (registered read-only, without a
// copy, once for the instances of the process that stand with the same
// set, so its bytes must outlive every registration) and the user-template
// table (each instance registers its own writable copy).
class ContentSet {
public:
    virtual ~ContentSet() = default;
    virtual ContentTable presetTable() const = 0;
    virtual ContentTable userTemplateTable() const = 0;
};

} // namespace ConsoleContent_vst_kelta_keltb
