#pragma once

// The folder bin/../gallery, where the tests on X keep what they grabbed
// for a person to look at; made when missing.
#include <QCoreApplication>
#include <QDir>

namespace UtilitiesTest {

inline QDir gallery()
{
    QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    return folder;
}

} // namespace UtilitiesTest
