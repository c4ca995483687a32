#pragma once

#include <QString>

namespace ConsoleAddresses_vst_kelta_keltb {

// A name of the address table as a text.
inline QString plainName(const char* name)
{
    return QString::fromLatin1(name);
}

// The name of copy b of a numbered block (or parameter): b as "%02d" in front of the name.
inline QString indexedName(int b, const char* name)
{
    if (b < 0 || b > 99)
        return QString::asprintf("%02d", b) + plainName(name);
    QString text = plainName(name);
    text.prepend(QLatin1Char(static_cast<char>('0' + b % 10)));
    text.prepend(QLatin1Char(static_cast<char>('0' + b / 10)));
    return text;
}

} // namespace ConsoleAddresses_vst_kelta_keltb
