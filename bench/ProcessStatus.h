#pragma once

// A size a process's status file gives in kB (VmRSS, VmHWM, ...), in MiB;
// 0 when the file or the field cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

inline double statusMiB(const QString& statusFile, const QByteArray& field)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = field + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}
