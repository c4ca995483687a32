#pragma once

#include "console_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace Console_vst_kelta_keltb {

class CJ7RStorageAssistant;

// What loading a song needs of the jobs: copying a multi of the store and
// reflecting one into the edit buffer.
class SongJobs {
public:
    virtual ~SongJobs() = default;
    virtual bool copySong(int from, int to) = 0;
    virtual bool reflectSongMulti(int song) = 0;
};

// The memory API's file operations: images and files by path converted
// between Qt types and the storage assistant's byte images. Without a
// storage assistant (no instrument assistant) every operation does nothing
// and answers MemAPI_Success; otherwise MemAPI_Success or MemAPI_Failure at
// the first failing step. A file is read whole and closed at once.
class CONSOLE_EXPORT EditorFileOperations {
public:
    EditorFileOperations(CJ7RStorageAssistant* storage, SongJobs& jobs) : m_storage(storage), m_jobs(jobs) {}

    // Loads an all-data file image; a song other than 0 is first copied
    // into multi 0, which is then reflected.
    int loadAllSongFile(const QByteArray& data, int song);
    // "<number + 1> : <name>" of the multis of an image; list unchanged on failure.
    int getSongListFromFile(const QByteArray& data, QStringList& list);
    // The user voices of an editor document file; voices is cleared first.
    int getVoiceListFromFile(const QString& path, std::map<unsigned int, std::string>& voices);
    // The data of one user voice of an editor document file; voice
    // unchanged on failure.
    int getVoiceDataFromFile(const QString& path, unsigned int number, QByteArray& voice);

private:
    CJ7RStorageAssistant* m_storage;
    SongJobs& m_jobs;
};

} // namespace Console_vst_kelta_keltb
