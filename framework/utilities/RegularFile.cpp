#include "framework/utilities/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

bool refuse(QString* error, const QString& why)
{
    if (error != nullptr)
        *error = why;
    return false;
}

} // namespace

bool openRegularFile(QFile& file, QString* error)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    const QString notRegular = QCoreApplication::translate("QFile", "Not a regular file");
    // What stands at the path is looked at before anything is opened: a FIFO
    // or a device is not opened at all.
    struct stat found {};
    if (::stat(path.constData(), &found) != 0)
        return refuse(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(found.st_mode))
        return refuse(error, notRegular);
    const auto same = [&found](int descriptor) {
        struct stat opened {};
        return ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == found.st_dev &&
               opened.st_ino == found.st_ino;
    };
    // Should another file take its place meanwhile, a descriptor that does
    // not wait holds the file looked at while it is opened by its name
    // (which it keeps), and what opens must be that file.
    const int holding = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (holding < 0)
        return refuse(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (!same(holding)) {
        ::close(holding);
        return refuse(error, notRegular);
    }
    const bool opened = file.open(QIODevice::ReadOnly);
    ::close(holding);
    if (!opened)
        return refuse(error, file.errorString());
    if (!same(file.handle())) {
        file.close();
        return refuse(error, notRegular);
    }
    return true;
}

bool isRegularFileOrAbsent(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

} // namespace NS_Utilities_vst_kelta_keltb
