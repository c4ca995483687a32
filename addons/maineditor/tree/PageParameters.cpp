/*
 * Walks a widget tree depth first, parent before children, to read bound values into a hash or
 * write them back from it. Both walks find a widget's binding the same way and use its named
 * address as the key, while the memory calls take the numeric element, param and channel from the
 * widget itself. The hash is the only thing passed between the two, and its value types decide how
 * each value is written.
 */
#include "addons/maineditor/tree/PageParameters.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/TMemProxy.h"
#include "widgets/graphs/CGraphEdit.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::TMemProxy;

// The object's binding when it is registered with a complete address.
TMemProxy* boundProxy(QObject* object)
{
    // The cast gives null for a null object or one without a binding, and the tests after it run
    // only on a real proxy.
    auto* proxy = dynamic_cast<TMemProxy*>(object);
    return proxy != nullptr && proxy->m_bound && proxy->memAPIReady() ? proxy : nullptr;
}

bool isPlaceholderKey(const QString& key)
{
    // The length is tested first, so at(0) is never asked of an empty key. "F12" passes, "F1" is
    // too short.
    return key.size() >= 3 && key.at(0) == QLatin1Char('F');
}

} // namespace

void collectPageParameters(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* object,
                           QHash<QString, QVariant>& parameters, const QStringList& excluded)
{
    // Returning before the child loop is what leaves out everything below a graph editor too.
    if (dynamic_cast<CGraphEdit_vst_kelta_keltb*>(object) != nullptr)
        return;
    if (TMemProxy* proxy = boundProxy(object)) {
        const QString key = proxy->namedAddress();
        // The first widget met with a key supplies its value; later ones with the same key are not
        // read.
        if (!excluded.contains(key) && isPlaceholderKey(key) && !parameters.contains(key)) {
            if (memapi.MAPI_isStringParam(proxy->element, proxy->param, proxy->channel)) {
                QString text;
                // A failed read adds nothing, so a later widget with this key may still supply it.
                if (memapi.MAPI_getStringParam(proxy->element, proxy->param, proxy->channel, text) == 0)
                    parameters.insert(key, text);
            } else {
                parameters.insert(key, memapi.MAPI_getIndParam(proxy->element, proxy->param, proxy->channel,
                                                               false, nullptr));
            }
        }
    }
    // This is the object's live child list, so nothing called during the walk may add or remove
    // children.
    for (QObject* child : object->children())
        collectPageParameters(memapi, child, parameters, excluded);
}

int writePageParameters(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* object,
                        const QHash<QString, QVariant>& parameters, const QStringList& excluded)
{
    int written = 0;
    if (TMemProxy* proxy = boundProxy(object)) {
        const QString key = proxy->namedAddress();
        const auto found = parameters.constFind(key);
        // The keys in the hash decide here: there is no placeholder or graph-editor test as in
        // collecting.
        if (found != parameters.constEnd() && !excluded.contains(key)) {
            // Values of any type but int and QString are passed over and not counted.
            if (found->typeId() == QMetaType::Int) {
                memapi.MAPI_setIndParam(proxy->element, proxy->param, proxy->channel, found->toInt(),
                                        memapi.MAPI_dirtyAllFlags(nullptr), IMemAPI::EPostAction(1));
                ++written;
            } else if (found->typeId() == QMetaType::QString) {
                memapi.MAPI_setStringParam(proxy->element, proxy->param, proxy->channel, found->toString());
                ++written;
            }
        }
    }
    // Sums over the subtree: two widgets sharing one key count as 2.
    for (QObject* child : object->children())
        written += writePageParameters(memapi, child, parameters, excluded);
    return written;
}

} // namespace MainEditor_vst_kelta_keltb
