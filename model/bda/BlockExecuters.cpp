#include "model/bda/BulkExecuterCreator.h"

namespace BDA_vst_kelta_keltb {

// One line per block executer class:
//     registry.add(ExecuterKind::<Kind>, &BulkExecuterRegistry::construct<BulkExecuter<Kind>>);
void registerBlockExecuters(BulkExecuterRegistry&)
{
}

} // namespace BDA_vst_kelta_keltb
