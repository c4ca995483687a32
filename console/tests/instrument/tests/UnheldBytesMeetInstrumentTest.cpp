#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/qobject/J7RQObject.h"

#include "model/bda/tests/UnheldBytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <map>
#include <string>

using namespace InstrumentSimTest;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Bulk = Bulk_vst_kelta_keltb;

namespace {

// Every kind of data a synchronisation sends: the multi with every part's
// voice, the system blocks, the three normal user banks and the drum bank.
const std::vector<Bulk::BulkType> kKinds{Bulk::kCurrentMulti,   Bulk::kSystemBlock,    Bulk::kUserVoiceBank1,
                                         Bulk::kUserVoiceBank2, Bulk::kUserVoiceBank3, Bulk::kUserDrumVoices};

// The seeded bytes, by block kind.
using SeededBytes = std::map<uint32_t, int>;

// Gives every byte that no parameter holds, in every block the instrument
// holds, a non-zero value of its own.
SeededBytes seedUnheldBytes(InstrumentMemory& memory, unsigned seed)
{
    SeededBytes seeded;
    for (const auto& [key, bytes] : memory.contents()) {
        const std::optional<BlockPlace> place = memory.placeOf(key.first, key.second);
        if (!place || place->kind == BlockPlace::Kind::Header || place->kind == BlockPlace::Kind::Footer)
            continue;
        const auto unheld =
            UnheldBytes::unheldBytes().find(static_cast<BDA_vst_kelta_keltb::BulkBlockType>(place->type));
        if (unheld == UnheldBytes::unheldBytes().end())
            continue;
        QByteArray filled = bytes;
        for (unsigned offset : unheld->second) {
            filled[qsizetype(offset)] =
                char(1 + (seed + offset * 7 + key.second[0] + key.second[1] * 3 + key.first[2]) % 0x7E);
            ++seeded[place->type];
        }
        memory.write(*place, filled);
    }
    return seeded;
}

int sum(const SeededBytes& seeded)
{
    int all = 0;
    for (const auto& [type, count] : seeded)
        all += count;
    return all;
}

// The editor's document, saved and opened again.
bool saveAndReopen(EditorAndInstrument& joined)
{
    J7RQObject& object = *joined.memapi->qObject();
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        if (object.DSL_saveViaStream(stream, 0) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            return false;
    }
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    return object.DSL_loadViaStream(stream, 0) == MemAPI_vst_kelta_keltb::MemAPI_Success;
}

} // namespace

// The instrument holds values of its own where the editor has no parameter,
// in every block of every kind: taken in and sent back, straight away or
// through the editor's document saved and opened again, every block the
// instrument holds is as it was.
TEST(UnheldBytesMeetInstrumentTest, ASynchronisationInAndOutLeavesEveryBlockAsTheInstrumentHeldIt)
{
    for (const bool throughDocument : {false, true}) {
        SCOPED_TRACE(throughDocument ? "through the document" : "straight back");
        EditorAndInstrument joined(scaledPeriods());
        ASSERT_EQ(joined.holdEditorDataAtInstrument(kKinds), std::nullopt);
        const SeededBytes seeded = seedUnheldBytes(joined.instrument.memory(), throughDocument ? 5 : 2);
        // Every kind of block with such bytes is among them, but those that
        // no synchronisation carries: performances, masters, the system
        // common, sequencer and remote setups.
        using namespace BDA_vst_kelta_keltb;
        for (const auto& [type, offsets] : UnheldBytes::unheldBytes()) {
            const bool carried = (type < Perf_Common || type > Master_Zone) && type != System_Common &&
                                 type != System_Seq && type != System_Remote;
            EXPECT_EQ(seeded.count(type), carried ? 1u : 0u) << "block kind " << type;
        }
        const InstrumentMemory::Contents held = joined.instrument.memory().contents();

        joined.setOnline(Online::Ready);
        for (Bulk::BulkType kind : kKinds)
            ASSERT_TRUE(joined.transfer(kind, false)) << kind;
        if (throughDocument) {
            ASSERT_TRUE(saveAndReopen(joined));
            joined.setOnline(Online::Ready);
        }
        bool sent = false;
        const std::vector<QString> changed = joined.blocksChangedBySending(kKinds, sent);
        EXPECT_TRUE(sent);
        EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed of " << held.size() << " ("
                                     << sum(seeded)
                                     << " seeded bytes), the first: " << changed.front().toStdString();
        EXPECT_TRUE(joined.instrument.faults().empty());
    }
}
