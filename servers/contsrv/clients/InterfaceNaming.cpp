// Names of data files, index files and subdirectories, and the names shown
// for empty contents.
#include "servers/contsrv/clients/Interface.h"

#include "servers/contsrv/files/ContResult.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Types 1-9 and 18-21 have numbered names, 14-17 fixed ones.
bool hasNumberedName(uint32_t type)
{
    return (type >= ContType_MultiTemplate && type <= ContType_Remote) ||
           (type >= ContType_PatternChain && type <= ContType_WaveImage);
}

bool hasFixedName(uint32_t type)
{
    return type >= ContType_System && type <= ContType_SeqChain;
}

// The largest number a type's name pattern prints.
uint32_t largestNumber(uint32_t type)
{
    // Judged by the first four characters of the pattern; one that starts with neither form counts
    // as three decimal digits, hence 999.
    const char* pattern = contentTypeNames(type).dataFilePattern;
    if (std::strncmp(pattern, "%06X", 4) == 0)
        return 0xFFFFFF;
    return std::strncmp(pattern, "%04d", 4) == 0 ? 9999 : 999;
}

} // namespace

// Fixed names ignore `number`. When the type has no name at all, `out` is left untouched.
uint32_t Interface::createDataFilename(uint32_t type, uint32_t number, std::string& out)
{
    const ContentTypeNames& names = contentTypeNames(type);
    if (hasFixedName(type)) {
        out = names.dataFilePattern;
        return ContRes_Success;
    }
    if (!hasNumberedName(type))
        return ContRes_DoNothing;
    char name[64];
    // The pattern takes the number first and the extension second; a result longer than 63
    // characters would be cut.
    std::snprintf(name, sizeof name, names.dataFilePattern, number, names.dataFileExtension);
    out = name;
    return ContRes_Success;
}

uint32_t Interface::createTemporaryFilename(uint32_t type, std::string& out)
{
    if (hasFixedName(type)) {
        out = std::string("tmp_") + contentTypeNames(type).dataFilePattern;
        return ContRes_Success;
    }
    // A numbered type has no separate temporary form: it gets the very name createDataFilename()
    // gives its largest number, for instance one starting with 9999 for a "%04d" pattern.
    return hasNumberedName(type) ? createDataFilename(type, largestNumber(type), out) : ContRes_DoNothing;
}

// Reads the number back from the start of a bare file name, without a directory. -1 means a null
// name or a type without numbered names.
int Interface::getContentNumberFromFilename(uint32_t type, const char* fileName)
{
    if (!fileName || !hasNumberedName(type))
        return -1;
    if (type == ContType_Voice) {
        // Six upper-case hexadecimal digits, not validated.
        int number = 0;
        for (int i = 0; i < 6 && fileName[i] != 0; ++i) {
            const char c = fileName[i];
            // Each digit shifts the sum by one hexadecimal place: "00001A" reaches 1, then 1 * 16
            // + 10 = 26. A shorter name ends the loop at its terminator.
            number = number * 16 + (c > '9' ? c - 'A' + 10 : c - '0');
        }
        return number;
    }
    // Stops at the first character that is not a digit, so "012" followed by an extension gives
    // 12; a name without leading digits gives 0, not -1.
    return std::atoi(fileName);
}

const char* Interface::getConfigurationName(uint32_t type)
{
    return contentTypeNames(type).configurationName;
}

const char* Interface::getSubDirectoryName(uint32_t type)
{
    return contentTypeNames(type).subDirectoryName;
}

const char* Interface::getDataFileExtension(uint32_t type)
{
    return contentTypeNames(type).dataFileExtension;
}

const char* Interface::getEmptyContnetName(uint32_t type, uint16_t index) const
{
    switch (type) {
    case ContType_MultiTemplate:
        return "Initialized Multi";
    case ContType_Master:
        return "Initialized Master";
    case ContType_Performance:
        return "112:InitializedPerform";
    case ContType_Voice:
        // Drum voices occupy the slots between the normal voices and the first mixing slot. With
        // 10 normal voices and mixing from 14, slots 10 to 13 are drums; mixing and sample slots
        // share the normal voice's name.
        return index >= m_sizeTable.normalVoiceCapacity && index < firstMixingSlot() ? "272:Initialized Drum"
                                                                                       : "272:Initialized Voice";
    case ContType_Waveform:
        return "256:";
    case ContType_Arpeggio:
        return "271:";
    case ContType_Remote:
        return "Init Template";
    default:
        return "";
    }
}

} // namespace ContSrv_vst_kelta_keltb
