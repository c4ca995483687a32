#pragma once

#include "console_export.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace ConsoleContent_vst_kelta_keltb {

// Bytes kept for the life of the arena, packed one after another into
// blocks of 2 MiB or more that are offered to the kernel for transparent
// huge pages: some thousand files then cost a few page faults, not one or
// more each. What is kept never moves. Not synchronised.
class CONSOLE_EXPORT ContentArena {
public:
    static constexpr std::size_t BlockSize = std::size_t(2) << 20;

    ContentArena() = default;
    ContentArena(const ContentArena&) = delete;
    ContentArena& operator=(const ContentArena&) = delete;

    // A copy of bytes followed by a zero byte.
    const char* keep(std::string_view bytes);

private:
    struct FreeBlock {
        void operator()(char* block) const;
    };

    std::vector<std::unique_ptr<char, FreeBlock>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_room = 0;
};

} // namespace ConsoleContent_vst_kelta_keltb
