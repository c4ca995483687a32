#pragma once

// What every bound widget class declares for the page's forms and for the
// memory API, written once. Qt's moc expands these macros, so each class's
// meta-object carries the properties and slots under its own name:
//
//   Q_OBJECT
//   KELTA_BOUND_PROPERTIES
//   ...
// public slots:
//   KELTA_BOUND_SLOTS
//
// KELTA_BOUND_PROPERTIES: namedAddress, undoEnable (read through
// isUndoEnable) and numDefaultKind, the proxy's settings.
// KELTA_BOUND_UNDO_LIST_PROPERTY: undoNamedAddressList, for a class with an
// undo list (it declares undoNamedAddressList() and
// setUndoNamedAddressList()).
// KELTA_BOUND_SLOTS: process(const quint8*,int,quint32), the slot the
// memory API connects an observer to by that signature, handed to the
// class's ParameterBinding m_binding; and the setting slots below.
// KELTA_BOUND_SETTING_SLOTS: setNamedAddress, setUndoEnable and
// setNumDefaultKind handed to the TMemProxy base, for a class that writes
// its own process(); KELTA_BOUND_OPTION_SLOTS only the last two, for a class
// that also takes its named address its own way.
#include "framework/memapi/TMemProxy.h"

#define KELTA_BOUND_PROPERTIES                                                                               \
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)                                 \
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)                                        \
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

#define KELTA_BOUND_UNDO_LIST_PROPERTY                                                                       \
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)

#define KELTA_BOUND_OPTION_SLOTS                                                                             \
    void setUndoEnable(bool enable) override                                                                 \
    {                                                                                                        \
        MemAPI_vst_kelta_keltb::TMemProxy::setUndoEnable(enable);                                            \
    }                                                                                                        \
    void setNumDefaultKind(int kind) override                                                                \
    {                                                                                                        \
        MemAPI_vst_kelta_keltb::TMemProxy::setNumDefaultKind(kind);                                          \
    }

#define KELTA_BOUND_SETTING_SLOTS                                                                            \
    void setNamedAddress(const QString& address) override                                                    \
    {                                                                                                        \
        MemAPI_vst_kelta_keltb::TMemProxy::setNamedAddress(address);                                         \
    }                                                                                                        \
    KELTA_BOUND_OPTION_SLOTS

#define KELTA_BOUND_SLOTS                                                                                    \
    void process(const quint8* data, int operation, quint32 extra) override                                  \
    {                                                                                                        \
        m_binding.process(data, operation, extra);                                                           \
    }                                                                                                        \
    KELTA_BOUND_SETTING_SLOTS
