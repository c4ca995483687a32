/*
 * Provides in-memory fakes for the two things the catalogue depends on, a content source and a
 * favourite mirror. Tests seed records with add, run the catalogue, and then read the stored
 * flags, the rewrite count and the mirrored bytes. The two refuse switches make list or flag calls
 * fail while the records stay in place.
 */
#pragma once

#include "console/names/ContentCatalog.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/ContentInfo.h"

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace NamesTest {

using namespace ConsoleNames_vst_kelta_keltb;
using namespace ContSrv_vst_kelta_keltb;

// Contents by type and number; a content without a record answers empty
// content for voices (the server's empty slot) and nothing for the rest.
class FakeContents : public ContentSource {
public:
    uint32_t contentName(uint32_t type, uint32_t number, std::string& name) override
    {
        auto found = records.find({type, number});
        if (found == records.end()) {
            name = type == ContType_Voice ? "Empty" : "";
            return type == ContType_Voice ? ContRes_EmptyContent : ContRes_DoNothing;
        }
        name = found->second.name;
        return ContRes_Success;
    }
    uint32_t contentInformation(uint32_t type, uint32_t number, _ContentInfo& info) override
    {
        auto found = records.find({type, number});
        // Here a missing record of whatever type answers empty content, and the caller's info
        // stays untouched.
        if (found == records.end())
            return ContRes_EmptyContent;
        info = found->second;
        return ContRes_Success;
    }
    uint32_t contentList(uint32_t type, std::vector<_ContentInfo>& list) override
    {
        if (refuseLists)
            return ContRes_DoNothing;
        // The map is ordered by type and then number, so a list comes out in ascending number
        // whatever the order of the add calls.
        for (const auto& [key, info] : records) {
            if (std::get<0>(key) == type)
                list.push_back(info);
        }
        return ContRes_Success;
    }
    uint32_t setFavoriteFlag(uint32_t type, uint32_t number, bool marked, bool rewrite) override
    {
        auto found = records.find({type, number});
        if (found == records.end() || refuseFlags)
            return ContRes_DoNothing;
        found->second.favoriteFlag = marked ? 1 : 0;
        // Counts only accepted calls that asked for a rewrite; a refused one has already returned.
        rewrites += rewrite ? 1 : 0;
        return ContRes_Success;
    }

    void add(uint32_t type, uint32_t number, std::string name, uint32_t flag = 0)
    {
        _ContentInfo info;
        info.number = number;
        info.name = std::move(name);
        info.favoriteFlag = flag;
        // Adding the same type and number again replaces the record, which lets a test try several
        // flags on one voice.
        records[{type, number}] = info;
    }

    std::map<std::tuple<uint32_t, uint32_t>, _ContentInfo> records;
    bool refuseLists = false;
    bool refuseFlags = false;
    int rewrites = 0;
};

class RecordingMirror : public FavoriteMirror {
public:
    void write(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) override
    {
        writes.push_back({msb, lsb, program, flag});
    }
    std::vector<std::array<uint8_t, 4>> writes;
};

// Bank bytes 0x3F and 0x0A and program 0x05 packed into one number; the name queries reach it as
// bank 10, program 5.
constexpr uint32_t kUs2Program5 = 0x3F0A05;

} // namespace NamesTest
