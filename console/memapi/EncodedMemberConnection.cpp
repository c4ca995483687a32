#include "console/memapi/EncodedMemberConnection.h"

#include <QByteArray>
#include <QMetaObject>

namespace Console_vst_kelta_keltb {

namespace {

// The namespace of the memory API's types, which signatures may leave out.
constexpr const char* MemAPIScope = "MemAPI_vst_kelta_keltb::";

QByteArray withoutMemAPIScope(QByteArray signature)
{
    return signature.replace(MemAPIScope, "");
}

// The receiver's method of that kind and signature, the most derived class's first.
QMetaMethod findMember(const QMetaObject& meta, QMetaMethod::MethodType type, const QByteArray& signature)
{
    const QByteArray wanted = withoutMemAPIScope(QMetaObject::normalizedSignature(signature.constData()));
    for (int index = meta.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = meta.method(index);
        if (method.methodType() == type && withoutMemAPIScope(method.methodSignature()) == wanted)
            return method;
    }
    return {};
}

// Qt compares argument types by their spelling; here they fit when they are
// the same type, whatever their spelling, and the member takes no more
// arguments than the signal brings.
bool argumentsFit(const QMetaMethod& signal, const QMetaMethod& member)
{
    if (member.parameterCount() > signal.parameterCount())
        return false;
    const QList<QByteArray> signalTypes = signal.parameterTypes();
    const QList<QByteArray> memberTypes = member.parameterTypes();
    for (int index = 0; index < member.parameterCount(); ++index) {
        const QMetaType signalType = signal.parameterMetaType(index);
        const QMetaType memberType = member.parameterMetaType(index);
        const bool same = signalType.isValid() && memberType.isValid()
                              ? signalType == memberType
                              : withoutMemAPIScope(signalTypes[index]) == withoutMemAPIScope(memberTypes[index]);
        if (!same)
            return false;
    }
    return true;
}

} // namespace

bool connectEncodedMember(const QObject* sender, const QMetaMethod& signal, const QObject* receiver,
                          const char* member)
{
    if (sender == nullptr || receiver == nullptr || member == nullptr || member[0] == '\0')
        return false;
    QMetaMethod::MethodType type = QMetaMethod::Slot;
    switch (member[0] - '0') {
    case QSLOT_CODE:
        type = QMetaMethod::Slot;
        break;
    case QSIGNAL_CODE:
        type = QMetaMethod::Signal;
        break;
    default:
        return false;
    }
    const QMetaMethod method = findMember(*receiver->metaObject(), type, QByteArray(member + 1));
    if (!method.isValid() || signal.methodType() != QMetaMethod::Signal || !argumentsFit(signal, method))
        return false;
    return static_cast<bool>(QMetaObject::connect(sender, signal.methodIndex(), receiver, method.methodIndex()));
}

} // namespace Console_vst_kelta_keltb
