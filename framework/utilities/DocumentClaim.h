#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>

#include <memory>

namespace NS_Utilities_vst_kelta_keltb {

// Which of the editors that have one document open an editor is, among this
// user's editor processes on this machine: each editor claims the lowest
// number from 1 that no other running editor holds on the document (the
// file at its canonical path), so that a second editor on it can tell
// itself apart. A claim is a lock file in the user's runtime folder, named
// from a hash of the path; the claim of an editor that ended without
// withdrawing it lapses with its process. Header only, as the standalone
// host, which links none of the editor's libraries, asks it too. Any one
// thread.
class DocumentClaim {
public:
    // Claims the document at path; number() is 0 when no claim could be
    // made (no runtime folder, or every number up to the last taken).
    explicit DocumentClaim(const QString& path)
    {
        for (int number = 1; number <= MostClaims && m_lock == nullptr; ++number) {
            const QString file = claimFile(path, number);
            if (file.isEmpty())
                return;
            if ((m_lock = takenLock(file)) != nullptr)
                m_number = number;
        }
    }
    DocumentClaim(const DocumentClaim&) = delete;
    DocumentClaim& operator=(const DocumentClaim&) = delete;

    int number() const { return m_number; }

    // The number a claim on the document would have now (1 when no
    // running editor holds it).
    static int firstFree(const QString& path)
    {
        for (int number = 1; number <= MostClaims; ++number) {
            const QString file = claimFile(path, number);
            if (file.isEmpty() || takenLock(file) != nullptr)
                return number;
        }
        return MostClaims + 1;
    }

private:
    // More editors than this on one document are not told apart.
    static constexpr int MostClaims = 99;

    // The lock file of claim number on the document at path, in a folder
    // of the user's runtime folder (made private to the user); empty
    // without one.
    static QString claimFile(const QString& path, int number)
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty())
            return {};
        const QString folder = runtime + QStringLiteral("/kelta-keltb-documents");
        if (!QDir().mkpath(folder) ||
            !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return {};
        const QFileInfo file(path);
        const QString canonical =
            file.canonicalFilePath().isEmpty() ? file.absoluteFilePath() : file.canonicalFilePath();
        const QByteArray name = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
        return QStringLiteral("%1/%2.%3.lock").arg(folder, QString::fromLatin1(name)).arg(number);
    }

    // A lock on the claim file, taken when no running process holds it.
    static std::unique_ptr<QLockFile> takenLock(const QString& file)
    {
        auto lock = std::make_unique<QLockFile>(file);
        // Only a running holder keeps a claim, however old.
        lock->setStaleLockTime(0);
        return lock->tryLock(0) ? std::move(lock) : nullptr;
    }

    int m_number = 0;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace NS_Utilities_vst_kelta_keltb
