/*
 * Serves the memory API by turning Qt values into byte vectors, passing them to the storage
 * assistant and mapping its answer to a result code. Calls that take a path read the file through
 * readDocumentFile, which limits its size. Loading a song also runs the jobs once the store is
 * filled.
 */
#include "console/files/EditorFileOperations.h"

#include "console/files/CJ7RStorageAssistant.h"
#include "console/files/FileBytes.h"
#include "console/files/J7RFile.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/RegularFile.h"

#include <QFile>

#include <list>
#include <optional>
#include <vector>

namespace Console_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// The whole file when it can be an editor document: a regular file no
// larger than the largest document, measured before it is read; else
// nothing.
std::optional<std::vector<char>> readDocumentFile(const QString& path, const CJ7RStorageAssistant& storage)
{
    QFile file(path);
    const auto largest = static_cast<qint64>(storage.largestEditorFileData());
    if (!NS_Utilities_vst_kelta_keltb::openRegularFile(file) || file.size() > largest)
        return std::nullopt;
    // Asks for one byte beyond the limit, so a file that grew after being measured is refused
    // instead of cut: with a limit of 1000, reading 1001 bytes means too large.
    const QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest)
        return std::nullopt;
    return bytesOf(bytes);
}

int answer(bool ok)
{
    return ok ? MemAPI_Success : MemAPI_Failure;
}

} // namespace

int EditorFileOperations::loadAllSongFile(const QByteArray& data, int song)
{
    if (m_storage == nullptr)
        return MemAPI_Success;
    if (!m_storage->loadAllSongFileData(bytesOf(data)))
        return MemAPI_Failure;
    // Song 3 is copied over multi 0 and then reflected; song 0 is already in place. A failure from
    // here on leaves the store with the new content.
    if (song != 0 && !m_jobs.copySong(song, 0))
        return MemAPI_Failure;
    return answer(m_jobs.reflectSongMulti(0));
}

int EditorFileOperations::getSongListFromFile(const QByteArray& data, QStringList& list)
{
    if (m_storage == nullptr)
        return MemAPI_Success;
    std::list<std::string> songs;
    if (!m_storage->getSongListFromFileData(bytesOf(data), songs))
        return MemAPI_Failure;
    list.clear();
    // Latin-1 maps each byte to one character, so no name can fail to convert.
    for (const std::string& song : songs)
        list.append(QString::fromLatin1(song.c_str()));
    return MemAPI_Success;
}

int EditorFileOperations::getVoiceListFromFile(const QString& path, std::map<unsigned int, std::string>& voices)
{
    // Needed because the assistant adds to the map without clearing it.
    voices.clear();
    if (m_storage == nullptr)
        return MemAPI_Success;
    const std::optional<std::vector<char>> bytes = readDocumentFile(path, *m_storage);
    if (!bytes)
        return MemAPI_Failure;
    // The type comes from the path, not the contents.
    return answer(m_storage->getVoiceListFromFileData(J7RFile::typeOf(path), *bytes, voices));
}

int EditorFileOperations::getVoiceDataFromFile(const QString& path, unsigned int number, QByteArray& voice)
{
    if (m_storage == nullptr)
        return MemAPI_Success;
    const std::optional<std::vector<char>> bytes = readDocumentFile(path, *m_storage);
    if (!bytes)
        return MemAPI_Failure;
    std::vector<char> out;
    if (!m_storage->getVoiceDataFromFileData(J7RFile::typeOf(path), *bytes, number, out))
        return MemAPI_Failure;
    // The explicit length keeps zero bytes inside the voice data from ending it early.
    voice = QByteArray(out.data(), static_cast<qsizetype>(out.size()));
    return MemAPI_Success;
}

} // namespace Console_vst_kelta_keltb
