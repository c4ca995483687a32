/*
 * Binds a callback to its arguments when the event is made and calls it when process() runs. Each
 * public constructor goes through the private one, which sets up the target, and then stores the
 * one variant alternative that fits its callback's signature.
 */
#include "framework/appserver/TMarshallEvent.h"

#include "framework/appserver/IWithoutProtection.h"

namespace QtOptServer_vst_kelta_keltb {

TMarshallEvent::TMarshallEvent(int type, QObject* object)
    : QEvent(static_cast<QEvent::Type>(type)), m_guardedObject(object)
{
    // The cast needs a live object here; a null object fails it and leaves m_plainObject null, as
    // a guarded object does.
    if (dynamic_cast<IWithoutProtection*>(object))
        m_plainObject = object;
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*)) : TMarshallEvent(TypePlain, object)
{
    m_call = Plain{fn};
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*, int), int a)
    : TMarshallEvent(TypeInt, object)
{
    m_call = Int{fn, a};
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*, unsigned int), unsigned int a)
    : TMarshallEvent(TypeUnsigned, object)
{
    m_call = Unsigned{fn, a};
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*, QObject*), QObject* other)
    : TMarshallEvent(TypeObject, object)
{
    // This guard does not depend on the target's kind, so the second object can arrive as null
    // even beside an unguarded target.
    m_call = Object{fn, std::make_unique<QPointer<QObject>>(other)};
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*, int, int, int), int a, int b, int c)
    : TMarshallEvent(TypeThreeInts, object)
{
    m_call = ThreeInts{fn, {a, b, c}};
}

TMarshallEvent::TMarshallEvent(QObject* object, void (*fn)(QObject*, QString*), QString* text)
    : TMarshallEvent(TypeText, object)
{
    // Takes ownership, so the text must come from new and is freed with the event, whether or not
    // the callback ran.
    m_call = Text{fn, std::unique_ptr<QString>(text)};
}

TMarshallEvent::~TMarshallEvent() = default;

QObject* TMarshallEvent::object() const
{
    // An unguarded object is returned without a check, so it must outlive the delivery.
    return m_plainObject ? m_plainObject : m_guardedObject.data();
}

void TMarshallEvent::process()
{
    QObject* target = object();
    struct Run {
        QObject* target;
        void operator()(const Plain& call) const { call.fn(target); }
        void operator()(const Int& call) const { call.fn(target, call.a); }
        void operator()(const Unsigned& call) const { call.fn(target, call.a); }
        void operator()(const Object& call) const { call.fn(target, call.other->data()); }
        void operator()(const ThreeInts& call) const
        {
            call.fn(target, call.abc[0], call.abc[1], call.abc[2]);
        }
        void operator()(const Text& call) const { call.fn(target, call.text.get()); }
    };
    // The alternative held selects the overload, so callback and arguments cannot be mismatched.
    std::visit(Run{target}, m_call);
}

} // namespace QtOptServer_vst_kelta_keltb
