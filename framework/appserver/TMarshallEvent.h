#pragma once

#include "qtoptserver_export.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <variant>

namespace QtOptServer_vst_kelta_keltb {

// A call carried to the GUI thread: posted to the marshalling dispatcher
// (CAppServer::post), it runs its callback there with the object and the
// arguments it was made with. The object reaches the callback as null when
// it was destroyed before delivery (unless it is an IWithoutProtection), so
// every callback accepts a null object. The event owns its payload: the text
// of type 1261 (the callback may copy it, never delete it) and the guard of
// the second object of type 1259.
class QTOPTSERVER_EXPORT TMarshallEvent : public QEvent {
public:
    static constexpr int TypePlain = 1256;
    static constexpr int TypeInt = 1257;
    static constexpr int TypeUnsigned = 1258;
    static constexpr int TypeObject = 1259;
    static constexpr int TypeThreeInts = 1260;
    static constexpr int TypeText = 1261;

    TMarshallEvent(QObject* object, void (*fn)(QObject*));
    TMarshallEvent(QObject* object, void (*fn)(QObject*, int), int a);
    TMarshallEvent(QObject* object, void (*fn)(QObject*, unsigned int), unsigned int a);
    TMarshallEvent(QObject* object, void (*fn)(QObject*, QObject*), QObject* other);
    TMarshallEvent(QObject* object, void (*fn)(QObject*, int, int, int), int a, int b, int c);
    TMarshallEvent(QObject* object, void (*fn)(QObject*, QString*), QString* text);
    ~TMarshallEvent() override;

    static bool isMarshallType(int type) { return type >= TypePlain && type <= TypeText; }

    // Runs the callback on the calling thread.
    void process();

private:
    struct Plain {
        void (*fn)(QObject*);
    };
    struct Int {
        void (*fn)(QObject*, int);
        int a;
    };
    struct Unsigned {
        void (*fn)(QObject*, unsigned int);
        unsigned int a;
    };
    struct Object {
        void (*fn)(QObject*, QObject*);
        std::unique_ptr<QPointer<QObject>> other;
    };
    struct ThreeInts {
        void (*fn)(QObject*, int, int, int);
        std::array<int, 3> abc;
    };
    struct Text {
        void (*fn)(QObject*, QString*);
        std::unique_ptr<QString> text;
    };

    TMarshallEvent(int type, QObject* object);
    QObject* object() const;

    QPointer<QObject> m_guardedObject;
    QObject* m_plainObject = nullptr;
    std::variant<Plain, Int, Unsigned, Object, ThreeInts, Text> m_call;
};

} // namespace QtOptServer_vst_kelta_keltb
