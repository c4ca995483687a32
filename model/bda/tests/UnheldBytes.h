/*
 * Builds a lookup table once, on the first call, and hands out a reference to it from then on. Two
 * small helpers turn inclusive ranges and loose offsets into flat lists. The table begins with the
 * kinds that have a list of their own, then loops give one shared list to each group of kinds with
 * the same layout.
 */
#pragma once

#include "model/bda/BulkBlockType.h"

#include <initializer_list>
#include <map>
#include <vector>

// The bytes of each block kind that no parameter holds, as the instrument
// lays its blocks out: a map of the instrument's own, kept apart from the
// executers, for the tests that seed those bytes on one side and look for
// them on the other.
namespace UnheldBytes {

using namespace ::BDA_vst_kelta_keltb;

// Offsets first..last.
inline std::vector<unsigned> span(unsigned first, unsigned last)
{
    // Both ends are included, so span(20, 23) gives 20, 21, 22 and 23; a first above last gives an
    // empty list.
    std::vector<unsigned> offsets;
    for (unsigned at = first; at <= last; ++at)
        offsets.push_back(at);
    return offsets;
}
inline std::vector<unsigned> joined(std::initializer_list<std::vector<unsigned>> parts)
{
    // Parts are appended as they come, with no sorting and no removal of duplicates: joined({{5},
    // span(22, 25)}) gives 5, 22, 23, 24, 25. The braces in {5} make a list holding the one offset
    // 5, not five zeros.
    std::vector<unsigned> all;
    for (const std::vector<unsigned>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// By block kind, the offsets within the block's data; a kind not listed
// has a parameter in every byte.
inline const std::map<BulkBlockType, std::vector<unsigned>>& unheldBytes()
{
    // A static local is filled once even when threads race to the first call. The map is const and
    // so has no operator[]; a kind has to be looked up with find or at.
    static const std::map<BulkBlockType, std::vector<unsigned>> table = [] {
        const std::vector<unsigned> effect{3};
        const std::vector<unsigned> chorus{3, 39};
        const std::vector<unsigned> masterEq{7, 11, 15};
        const std::vector<unsigned> masterEffect{3, 37};
        const std::vector<unsigned> partArpeggio = joined({{5}, span(22, 25)});
        const std::vector<unsigned> audioInputPart{5, 7};
        const std::vector<unsigned> voiceCommon =
            joined({span(20, 23), span(26, 29), {39, 47, 55}, span(60, 62)});
        // The two arpeggio lists differ by offset 18 alone: a drum block holds a parameter there,
        // so its list runs 15 to 17 and then 19.
        std::map<BulkBlockType, std::vector<unsigned>> unheld{
            {NormalVoice_Common, joined({voiceCommon, {78, 79}})},
            {DrumVoice_Common, joined({voiceCommon, {64}})},
            {NormalVoice_Arp, joined({{1}, span(4, 13), span(15, 19), span(36, 39)})},
            {DrumVoice_Arp, joined({{1}, span(4, 13), span(15, 17), {19}, span(36, 39)})},
            {NormalVoice_ElmOsc, {18, 20, 24, 25, 39, 87}},
            {NormalVoice_ElmFilter, {1, 7, 19, 41, 57, 61}},
            {DrumVoice_Key, {13, 16, 20, 21, 22, 24, 25, 29, 41, 45}},
            {Multi_Common, joined({span(20, 29), span(31, 62), span(65, 74), {76}})},
            {Multi_Arp, span(1, 3)},
            {Multi_Part, {0, 20, 23, 29, 44, 47, 51, 59}},
            {Perf_Common, joined({span(20, 23),
                                  span(26, 29),
                                  {32, 39, 44, 45, 48, 52, 55, 61, 62, 65},
                                  span(68, 75),
                                  {77, 79}})},
            {Perf_Part, {16, 21, 24, 45, 48, 52, 60}},
            {Master_Common, span(20, 24)},
            {Master_Zone, {5}},
            {System_Common, joined({{12},
                                    span(14, 16),
                                    {19, 22, 23, 25, 26},
                                    span(32, 34),
                                    span(36, 39),
                                    {52, 54, 56, 58, 61, 63},
                                    span(65, 67)})},
            {System_Seq, joined({span(4, 10), span(14, 21)})},
            {System_Remote, span(2, 4)},
        };
        // The assignments in these loops create new entries, as none of their kinds appears in the
        // initializer above; one that did would lose its own list here.
        for (BulkBlockType type :
             {NormalVoice_Rev, DrumVoice_Rev, Multi_Rev, Perf_Rev, NormalVoice_InsA, NormalVoice_InsB,
              NormalVoice_InsL, DrumVoice_InsA, DrumVoice_InsB, DrumVoice_InsL, Multi_InsA, Multi_InsB,
              Perf_InsA, Perf_InsB, System_AdInsA, System_AdInsB})
            unheld[type] = effect;
        for (BulkBlockType type : {NormalVoice_Cho, DrumVoice_Cho, Multi_Cho, Perf_Cho})
            unheld[type] = chorus;
        for (BulkBlockType type : {Multi_Meq, Perf_Meq, System_Meq})
            unheld[type] = masterEq;
        for (BulkBlockType type : {Multi_Mef, Perf_Mef, System_Mef})
            unheld[type] = masterEffect;
        for (BulkBlockType type : {Multi_PartArp, Perf_PartArp})
            unheld[type] = partArpeggio;
        for (BulkBlockType type : {Multi_PartAd, Perf_PartAd, System_Ad})
            unheld[type] = audioInputPart;
        return unheld;
    }();
    return table;
}

} // namespace UnheldBytes
