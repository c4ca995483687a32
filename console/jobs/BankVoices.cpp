/*
 * Gives the payload size of a user voice by its bank, and packs its related file names into a byte
 * stream and back, with writer and reader bound to one stream format.
 */
#include "console/jobs/BankVoices.h"

#include "console/buffers/VoiceBank.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

namespace ConsoleJobs_vst_kelta_keltb {

namespace {

constexpr int kNormalUserVoiceSize = 1640;
constexpr int kDrumUserVoiceSize = 11000;

} // namespace

int bankVoiceBufferSize(int bank)
{
    switch (bank) {
    case VoiceBank_vst_kelta_keltb::US1:
    case VoiceBank_vst_kelta_keltb::US2:
    case VoiceBank_vst_kelta_keltb::US3:
        return kNormalUserVoiceSize;
    case VoiceBank_vst_kelta_keltb::UD:
        return kDrumUserVoiceSize;
    default:
        return 0;
    }
}

QByteArray encodeRelatedFiles(const std::vector<std::string>& files)
{
    QStringList names;
    for (const std::string& file : files)
        names << QString::fromLatin1(file.c_str());
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    // Fixed before the first write, so the bytes do not depend on the Qt in use. One name "a"
    // takes 4 + 4 + 2 = 10 bytes: count, length in bytes, UTF-16 text.
    out.setVersion(QDataStream::Qt_4_8);
    out << names;
    return stream;
}

std::optional<std::vector<std::string>> decodeRelatedFiles(const QByteArray& stream)
{
    QDataStream in(stream);
    in.setVersion(QDataStream::Qt_4_8);
    QStringList names;
    in >> names;
    // A stream that ends early sets this status and the whole list is given up; a stored count of
    // 0 gives an empty list, not none.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    std::vector<std::string> files;
    for (const QString& name : names)
        files.push_back(name.toStdString());
    return files;
}

} // namespace ConsoleJobs_vst_kelta_keltb
