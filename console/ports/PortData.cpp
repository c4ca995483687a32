/*
 * Copies the entry names of plain and merged port lists in list order, so a name's position is
 * also the index of its entry.
 */
#include "console/ports/PortData.h"

namespace Console_vst_kelta_keltb {

namespace {

template <typename List>
QStringList namesOf(const List& list)
{
    QStringList names;
    names.reserve(list.size());
    for (const auto& entry : list)
        names.append(entry.name);
    return names;
}

} // namespace

QStringList CPortList::getNameList() const
{
    return namesOf(*this);
}

QStringList CMergedPortList::getNameList() const
{
    return namesOf(*this);
}

} // namespace Console_vst_kelta_keltb
