#pragma once

#include "model/appcs/tests/CopyingConversions.h"
#include "model/appcs/tests/LegacyFileFixture.h"
#include "model/appcs/tests/StationFixture.h"

#include <string>
#include <vector>

namespace LegacyFiles {

using namespace ContSrv_vst_kelta_keltb;
using Entries = std::vector<ProjectFile::EntryElement>;

// A station that copies records and registers nothing, scratch files for the
// older files, and readers of what an extraction wrote.
class LegacyStationFixture : public StationTest::StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        auto conversions = std::make_unique<CopyingConversions>();
        copying = conversions.get();
        server = std::make_unique<NamingStation>(manager.get(), StationTest::TestCapacities, base.c_str(),
                                                 base.c_str(), true, 0, std::move(conversions), &runner);
    }

    static Entries list(ProjectFile& file, uint32_t type)
    {
        Entries entries;
        file.getEntryList(entries, type, ContentNumber_All);
        return entries;
    }
    // The bytes of a data file in the work directory.
    Bytes dataFile(uint32_t type, const std::string& fileName)
    {
        std::string directory;
        server->getWorkDirectory(directory, type);
        File file((directory + fileName).c_str(), OpenMode_Read, false);
        Bytes bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }

    ScratchFiles files;
    CopyingConversions* copying = nullptr;
};

} // namespace LegacyFiles
