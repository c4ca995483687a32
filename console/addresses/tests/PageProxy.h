#pragma once

// A bound widget of an editor page: a proxy that counts its notifications.
#include "framework/memapi/TMemProxy.h"

#include <QObject>

namespace AddressTableTest {

class PageProxy : public QObject, public MemAPI_vst_kelta_keltb::TMemProxy {
    Q_OBJECT
public:
    explicit PageProxy(QObject* parent, const char* namedAddress = nullptr) : QObject(parent)
    {
        if (namedAddress != nullptr)
            m_namedAddress = QString::fromLatin1(namedAddress);
    }

    void connectMemAPI() override
    {
        ++connects;
        if (m_memapi != nullptr && memAPIReady())
            m_memapi->MAPI_registerObserver(this, observerIdOfAddress(), nullptr);
    }

    int notified = 0;
    int connects = 0;

public slots:
    void process(const quint8*, int, quint32) override { ++notified; }
};

} // namespace AddressTableTest
