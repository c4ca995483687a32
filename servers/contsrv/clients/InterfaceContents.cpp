// Reads and writes of content records in the user tables: slots, whole
// records, removal, favourites and related files.
#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/clients/ModelValues.h"

#include "servers/contsrv/files/ContResult.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

namespace {

// Passed as the last argument of the favoriteEditFlag writes, so voices and performances each have
// an edit mark of their own.
constexpr uint16_t FavoriteEditVoices = 0;
constexpr uint16_t FavoriteEditPerformances = 1;

uint32_t numberOf(ModelSrv_vst_kelta_keltb::ModelRoot* root, Content& content)
{
    return Values::read<unsigned int>(root, content.contentNumber);
}

} // namespace

// Turns a content number into a slot. For most types the number is the slot itself once it fits
// the table; voices go through m_voiceNumberMap, and the four types at the top answer 0 whatever
// the number. ModelPartId_Void means no slot.
uint16_t Interface::getContentId(uint32_t type, uint32_t number)
{
    if (!m_model)
        return ModelPartId_Void;
    switch (type) {
    case ContType_System:
    case ContType_Favorite:
    case ContType_SongChain:
    case ContType_SeqChain:
        return 0;
    case ContType_Voice: {
        // Voice numbers are sparse 24-bit values and cannot serve as table indexes, so a number
        // absent from the map has no slot.
        const auto found = m_voiceNumberMap.find(number);
        return found == m_voiceNumberMap.end() ? ModelPartId_Void : found->second;
    }
    // Chain and multi records share the slot of their pattern or song, and userTable() knows just
    // types 1-9, so the base type's table sets the limit.
    case ContType_PatternChain:
    case ContType_PatternMulti:
        type = ContType_Pattern;
        break;
    case ContType_SongMulti:
        type = ContType_Song;
        break;
    case ContType_Waveform:
        if (number == 0)
            return ModelPartId_Void;
        break;
    default:
        break;
    }
    const UserContentsTable* table = userTable(type);
    // Compared at full width before narrowing; otherwise 0x10005 would pass for slot 5.
    return table && number < table->size() ? static_cast<uint16_t>(number) : ModelPartId_Void;
}

uint32_t Interface::getContentInformation(uint32_t type, uint16_t index, _ContentInfo& info)
{
    Content* content = contentAt(type, index);
    if (!content)
        return ContRes_ModelError;
    // Stored before the emptiness test, so an empty slot still changes info.number while the other
    // fields stay as the caller left them.
    info.number = numberOf(m_model, *content);
    if (info.number == ContentNumber_Void)
        return ContRes_EmptyContent;
    info.name = Values::readText(m_model, content->contentName);
    info.fileName = Values::readText(m_model, content->fileName);
    info.favoriteFlag = Values::read<unsigned char>(m_model, content->favoriteFlag);
    getRelatedFiles(*content, info.relatedFiles);
    return ContRes_Success;
}

// `content` is also set for an empty slot, so callers decide by the result and not by the pointer.
uint32_t Interface::usedContentAt(uint32_t type, uint16_t index, Content*& content) const
{
    content = contentAt(type, index);
    if (!content)
        return ContRes_ModelError;
    return numberOf(m_model, *content) == ContentNumber_Void ? ContRes_EmptyContent : ContRes_Success;
}

uint32_t Interface::getContentName(uint32_t type, uint16_t index, std::string& out)
{
    Content* content = nullptr;
    const uint32_t result = usedContentAt(type, index, content);
    if (result == ContRes_Success)
        out = Values::readText(m_model, content->contentName);
    return result;
}

uint32_t Interface::getFilename(uint32_t type, uint16_t index, std::string& out)
{
    Content* content = nullptr;
    const uint32_t result = usedContentAt(type, index, content);
    // Appended, unlike the name in getContentName(), which replaces `out`; a caller may put a
    // directory there first, and one reusing the string must clear it.
    if (result == ContRes_Success)
        out += Values::readText(m_model, content->fileName);
    return result;
}

uint32_t Interface::getContentNumber(uint32_t type, uint16_t index, uint32_t& number)
{
    // Goes to contentAt() directly because the number is handed out even when the slot is empty.
    Content* content = contentAt(type, index);
    if (!content)
        return ContRes_ModelError;
    number = numberOf(m_model, *content);
    return number == ContentNumber_Void ? ContRes_EmptyContent : ContRes_Success;
}

uint32_t Interface::getContentInfoList(UserContentsTable& table, std::vector<_ContentInfo>& out, bool includeEmpty,
                                       uint16_t first, uint16_t last)
{
    // `last` is inclusive and ModelPartId_Void stands for the end of the table. With 128 slots,
    // last = 15 gives end = 16 and last = 200 is cut to 128. Widening before the + 1 keeps the sum
    // from wrapping at 16 bits.
    const uint32_t end =
        std::min<uint32_t>(last == ModelPartId_Void ? table.size() : uint32_t(last) + 1, table.size());
    // Sized once for the records it takes, rather than grown record by record.
    size_t taken = 0;
    for (uint32_t slot = first; slot < end; ++slot)
        taken += includeEmpty || numberOf(m_model, table[static_cast<uint16_t>(slot)]) != ContentNumber_Void;
    // Records are appended, so what `out` already holds counts towards the reservation.
    out.reserve(out.size() + taken);
    for (uint32_t slot = first; slot < end; ++slot) {
        Content& content = table[static_cast<uint16_t>(slot)];
        _ContentInfo info;
        info.number = numberOf(m_model, content);
        if (info.number == ContentNumber_Void && !includeEmpty)
            continue;
        info.name = Values::readText(m_model, content.contentName);
        info.fileName = Values::readText(m_model, content.fileName);
        info.favoriteFlag = Values::read<unsigned char>(m_model, content.favoriteFlag);
        getRelatedFiles(content, info.relatedFiles);
        out.push_back(std::move(info));
    }
    return ContRes_Success;
}

// Renames used slots only; a null name is written as an empty one. The favourite edit mark is not
// raised here.
uint32_t Interface::setContentName(uint32_t type, uint16_t index, const char* name)
{
    Content* content = nullptr;
    const uint32_t result = usedContentAt(type, index, content);
    if (result == ContRes_Success)
        Values::writeText(m_model, content->contentName, name ? name : "");
    return result;
}

uint32_t Interface::setContentInformation(uint32_t type, Content& content, _ContentInfo& info, uint16_t index)
{
    // The made name is stored in `info`, so the caller sees which file belongs to the record. For
    // a type without a name pattern it stays empty.
    if (info.fileName.empty())
        createDataFilename(type, info.number, info.fileName);
    return writeContentInformation(type, content, info, info.fileName, index);
}

// Shared end of both addContentInformation() overloads and of setContentInformation(). The writes
// are made one by one and not rolled back: if the related files fail, the name, file name and
// number or flag are already in the model.
uint32_t Interface::writeContentInformation(uint32_t type, Content& content, const _ContentInfo& info,
                                            std::string_view fileName, uint16_t index)
{
    Values::writeText(m_model, content.contentName, info.name);
    Values::writeText(m_model, content.fileName, fileName);
    // A fixed slot keeps the number it has, so info.number is ignored there; for other slots it is
    // info.favoriteFlag that is ignored.
    if (isFixedSlot(type, index))
        Values::write<unsigned char>(m_model, content.favoriteFlag,
                                     static_cast<unsigned char>(info.favoriteFlag));
    else
        // Forced, so that every voice-number map hears the number.
        Values::write<unsigned int>(m_model, content.contentNumber, info.number, true);
    if (const uint32_t result = setRelatedFiles(content, info.relatedFiles, false); result != ContRes_Success)
        return result;
    if (!m_model)
        return ContRes_ModelError;
    return overwriteFavoriteEditFlag(type);
}

// Chooses a slot without writing anything. The answer can lie beyond the table, so both callers
// compare it with the table size before using it.
uint16_t Interface::slotForContent(uint32_t type, UserContentsTable& table, uint32_t number)
{
    if (type == ContType_Waveform && number == 0)
        return ModelPartId_Void;
    if (type == ContType_Voice) {
        // A voice's free slot is searched for by its number, so without a number there is nothing
        // to search with.
        if (number == ContentNumber_Unused)
            return ModelPartId_Void;
        // A number already in the map leads back to its slot, so adding the same voice again
        // overwrites it instead of taking a second slot.
        const auto found = m_voiceNumberMap.find(number);
        return found != m_voiceNumberMap.end() ? found->second : getVoiceUnusedContentId(table, number);
    }
    // The search for waveforms starts at 1 because slot 0 is refused for them throughout.
    if (number == ContentNumber_Unused)
        return getUnusedContentId(table, type == ContType_Waveform ? 1 : 0, ModelPartId_Void);
    return static_cast<uint16_t>(number);
}

UserContentsTable* Interface::tableToAddTo(uint32_t type, uint32_t& result)
{
    if (!m_model) {
        result = ContRes_ModelError;
        return nullptr;
    }
    // Preset so that callers can leave early, for want of a table or a slot, without setting a
    // result themselves.
    result = ContRes_DoNothing;
    return userTable(type);
}

uint16_t Interface::addContentInformation(uint32_t type, _ContentInfo& info, uint32_t& result)
{
    UserContentsTable* table = tableToAddTo(type, result);
    if (!table)
        return ModelPartId_Void;
    const uint16_t index = slotForContent(type, *table, info.number);
    // Must precede the write, since the file name is made from the number: with slot 12 free, the
    // record becomes number 12 and its file is named after 12. Voices are left out because their
    // numbers are not slots.
    if (info.number == ContentNumber_Unused && type != ContType_Voice)
        info.number = index;
    if (index == ModelPartId_Void)
        return ModelPartId_Void;
    // An index past the end skips the write; `result` is then still ContRes_DoNothing and the
    // answer below is ModelPartId_Void.
    if (index < table->size())
        result = setContentInformation(type, (*table)[index], info, index);
    return result == ContRes_Success ? index : ModelPartId_Void;
}

uint16_t Interface::addContentInformation(uint32_t type, const _ContentInfo& info, uint32_t& result)
{
    if (info.number == ContentNumber_Unused) {
        // Being non-const, the copy selects the other overload, which may fill in the number. A
        // const copy would call this same function again without end.
        _ContentInfo numbered = info;
        return addContentInformation(type, numbered, result);
    }
    UserContentsTable* table = tableToAddTo(type, result);
    if (!table)
        return ModelPartId_Void;
    const uint16_t index = slotForContent(type, *table, info.number);
    if (index >= table->size())
        return ModelPartId_Void;
    // Holds the made name beside the constant record. It must live until writeContentInformation()
    // returns, which receives only a view of it.
    std::string madeName;
    if (info.fileName.empty())
        createDataFilename(type, info.number, madeName);
    result = writeContentInformation(type, (*table)[index], info,
                                     info.fileName.empty() ? madeName : info.fileName, index);
    return result == ContRes_Success ? index : ModelPartId_Void;
}

// Answers the lowest free slot from `first` to `last` inclusive, free meaning that its number is
// ContentNumber_Void. If slots 1 and 2 are used and 3 is not, a search from 1 gives 3. Nothing is
// reserved: the slot counts as free until a number is written.
uint16_t Interface::getUnusedContentId(UserContentsTable& table, uint16_t first, uint16_t last)
{
    const uint32_t end = last == ModelPartId_Void ? table.size() : uint32_t(last) + 1;
    for (uint32_t slot = first; slot < end && slot < table.size(); ++slot)
        if (numberOf(m_model, table[static_cast<uint16_t>(slot)]) == ContentNumber_Void)
            return static_cast<uint16_t>(slot);
    return ModelPartId_Void;
}

uint32_t Interface::addSongPatternInformation(const _ContentInfo&)
{
    return 0;
}

// Index ModelPartId_Void removes the contents of the whole table. An unsuitable type or waveform
// slot 0 is answered with ContRes_DoNothing before the model is considered.
uint32_t Interface::removeContent(uint32_t type, uint16_t index, bool clearFavorite)
{
    UserContentsTable* table = userTable(type);
    if (type < ContType_MultiTemplate || type > ContType_Remote || (type == ContType_Waveform && index == 0))
        return ContRes_DoNothing;
    if (!table)
        return ContRes_ModelError;
    return removeContentFromModel(type, index, *table, clearFavorite);
}

uint32_t Interface::removeContentFromModel(uint32_t type, uint16_t index, UserContentsTable& table,
                                           bool clearFavorite)
{
    if (index != ModelPartId_Void && index >= table.size())
        return ContRes_DoNothing;
    // One loop serves both cases: index 7 runs over [7, 8), ModelPartId_Void over [0, size).
    const uint16_t first = index == ModelPartId_Void ? 0 : index;
    const uint32_t end = index == ModelPartId_Void ? table.size() : uint32_t(index) + 1;
    for (uint32_t slot = first; slot < end; ++slot) {
        const auto at = static_cast<uint16_t>(slot);
        Content& content = table[at];
        // An emptied slot shows the placeholder name of its type, which for voices also depends on
        // the slot.
        Values::writeText(m_model, content.contentName, getEmptyContnetName(type, at));
        if (isFixedSlot(type, at)) {
            if (clearFavorite)
                Values::write<unsigned char>(m_model, content.favoriteFlag, 0);
        } else {
            Values::writeText(m_model, content.fileName, "");
            // This is what frees the slot: getUnusedContentId() and the emptiness tests look at
            // the number alone.
            Values::write<unsigned int>(m_model, content.contentNumber, ContentNumber_Void);
        }
        // The ids are collected first, so that the loop does not walk the children while removing
        // them.
        std::vector<uint16_t> ids;
        content.relatedFiles.getChildIds(ids);
        for (uint16_t id : ids)
            content.relatedFiles.decreaseChild(id);
    }
    if (!m_model)
        return ContRes_ModelError;
    // Raised once after all slots, not per slot.
    return overwriteFavoriteEditFlag(type);
}

uint32_t Interface::setContentFavoriteFlag(uint32_t type, uint16_t index, uint32_t flag)
{
    Content* content = nullptr;
    if (const uint32_t result = usedContentAt(type, index, content); result != ContRes_Success)
        return result;
    // Mixing and sample voices share the voice table but carry no favourite, so a used slot of
    // theirs is left unchanged.
    if (!isFixedSlot(type, index))
        return ContRes_DoNothing;
    Values::write<unsigned char>(m_model, content->favoriteFlag, static_cast<unsigned char>(flag));
    return overwriteFavoriteEditFlag(type);
}

// Marks that favourites of voices or performances may have changed. The write is forced so that
// subscribers hear of each edit even when the mark is already 1. Other types have no mark and
// still succeed, which lets the write and removal paths call this for any type.
uint32_t Interface::overwriteFavoriteEditFlag(uint32_t type)
{
    if (!m_model)
        return ContRes_ModelError;
    if (type == ContType_Performance)
        Values::write<unsigned char>(m_model, m_model->favoriteEditFlag, 1, true, FavoriteEditPerformances);
    else if (type == ContType_Voice)
        Values::write<unsigned char>(m_model, m_model->favoriteEditFlag, 1, true, FavoriteEditVoices);
    return ContRes_Success;
}

uint32_t Interface::clearFavoriteEditFlag()
{
    if (!m_model)
        return ContRes_ModelError;
    // Not forced, in contrast to raising the marks: lowering one that is already 0 is no news.
    Values::write<unsigned char>(m_model, m_model->favoriteEditFlag, 0, false, FavoriteEditVoices);
    Values::write<unsigned char>(m_model, m_model->favoriteEditFlag, 0, false, FavoriteEditPerformances);
    return ContRes_Success;
}

void Interface::getRelatedFiles(Content& content, std::vector<std::string>& out)
{
    // Cleared first, so a record that is reused does not keep the files of an earlier slot.
    out.clear();
    std::vector<uint16_t> ids;
    content.relatedFiles.getChildIds(ids);
    for (uint16_t id : ids)
        if (auto* file = dynamic_cast<ModelLeafString<32>*>(content.relatedFiles[id]))
            out.push_back(Values::readText(m_model, *file));
}

// Adding a name that is present already succeeds without a change; the comparison is exact,
// including case.
uint32_t Interface::addRelatedFile(Content& content, const std::string& file)
{
    std::vector<std::string> present;
    getRelatedFiles(content, present);
    for (const std::string& name : present)
        if (name == file)
            return ContRes_Success;
    const uint16_t id = content.relatedFiles.increaseChild();
    auto* leaf = dynamic_cast<ModelLeafString<32>*>(content.relatedFiles[id]);
    if (id == ModelPartId_Void || !leaf)
        return ContRes_ModelError;
    Values::writeText(m_model, *leaf, file);
    return ContRes_Success;
}

// Replaces the list in one of two ways. With `rebuild` all leaves are removed and added anew
// through addRelatedFile(), which drops repeats: a, a, b ends as a, b. Without it, existing leaves
// are overwritten in order and repeats stay: a, a, b ends as three leaves. An empty list removes
// all files either way.
uint32_t Interface::setRelatedFiles(Content& content, const std::vector<std::string>& files, bool rebuild)
{
    std::vector<uint16_t> ids;
    content.relatedFiles.getChildIds(ids);
    if (rebuild) {
        for (uint16_t id : ids)
            content.relatedFiles.decreaseChild(id);
        for (const std::string& file : files)
            if (const uint32_t result = addRelatedFile(content, file); result != ContRes_Success)
                return result;
        return ContRes_Success;
    }
    // Counts the existing leaves taken over. With three leaves and two files, two are overwritten
    // and the third is removed at the end; with four files, the fourth gets a new leaf.
    size_t reused = 0;
    for (const std::string& file : files) {
        if (reused < ids.size()) {
            if (auto* leaf = dynamic_cast<ModelLeafString<32>*>(content.relatedFiles[ids[reused++]]))
                Values::writeText(m_model, *leaf, file);
            continue;
        }
        // Appended without looking for duplicates, as the overwritten ones.
        const uint16_t id = content.relatedFiles.increaseChild();
        auto* leaf = dynamic_cast<ModelLeafString<32>*>(content.relatedFiles[id]);
        if (id == ModelPartId_Void || !leaf)
            return ContRes_ModelError;
        Values::writeText(m_model, *leaf, file);
    }
    // Leaves are left over only when the new list is shorter; otherwise `reused` equals ids.size()
    // and nothing is removed.
    for (size_t i = reused; i < ids.size(); ++i)
        content.relatedFiles.decreaseChild(ids[i]);
    return ContRes_Success;
}

uint32_t Interface::setRelatedFiles(uint32_t type, uint16_t index, const std::vector<std::string>& files,
                                    bool rebuild)
{
    Content* content = contentAt(type, index);
    if (!content)
        return ContRes_ModelError;
    // A voice slot takes related files even while it has no number; slots of other types must hold
    // a content first.
    if (type != ContType_Voice && numberOf(m_model, *content) == ContentNumber_Void)
        return ContRes_EmptyContent;
    return setRelatedFiles(*content, files, rebuild);
}

} // namespace ContSrv_vst_kelta_keltb
