/*
 * Gives a test a uniquely named temporary directory, writes byte vectors into it as binary files,
 * and deletes the whole tree on destruction.
 */
#pragma once

#include "model/appcs/tests/LegacyFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace LegacyFiles {

// A scratch directory of real files, removed afterwards.
class ScratchFiles {
public:
    ScratchFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "appcs-legacy-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs the writable buffer. On failure
        // m_directory stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()))
            m_directory = pattern;
    }
    ~ScratchFiles()
    {
        if (!m_directory.empty())
            std::filesystem::remove_all(m_directory);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    // Writes the bytes to the named file and answers its path.
    std::string write(const std::string& name, const Bytes& bytes) const
    {
        const std::string path = m_directory + "/" + name;
        // The temporary stream closes at the end of this statement, so its buffer is flushed
        // before the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    const std::string& directory() const { return m_directory; }

private:
    std::string m_directory;
};

} // namespace LegacyFiles
