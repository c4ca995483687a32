/*
 * Carries commit requests from the thread that emits updateRequest to the GUI thread, where
 * updateCommit hands them to the memory API. Both slots work through one pointer to that API,
 * which is not owned here, and do nothing if it is null. The document hooks answer with fixed
 * values.
 */
#include "framework/modelservice/ModelServiceQObject.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/utilities/GuiThread.h"

#include <QCoreApplication>

namespace ModelService_vst_kelta_keltb {

namespace {

QString editorName()
{
    return QStringLiteral("KELTA/KELTB Editor");
}

} // namespace

ModelServiceQObject_vst_kelta_keltb::ModelServiceQObject_vst_kelta_keltb(ModelServiceIMemAPI* memoryApi)
    : m_memoryApi(memoryApi)
{
    setObjectName(QStringLiteral("ModelServiceQObject"));
    // Qt lets an object be pushed to another thread only from its own, so it
    // moves at once rather than from the GUI thread later.
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        moveToQAppThread(this);
    // The connection is queued even though sender and receiver are the same object: an emit
    // returns at once on whatever thread it happens, and the commit runs later from the event
    // loop.
    connect(this, &ModelServiceQObject_vst_kelta_keltb::updateRequest, this,
            &ModelServiceQObject_vst_kelta_keltb::updateCommit, Qt::QueuedConnection);
}

ModelServiceQObject_vst_kelta_keltb::~ModelServiceQObject_vst_kelta_keltb()
{
    m_memoryApi = nullptr;
}

void ModelServiceQObject_vst_kelta_keltb::moveToQAppThread(QObject* object)
{
    // The cast already succeeds when the constructor calls this, as the object counts as a
    // ModelServiceQObject by then. Without an application object there is no thread to move to,
    // and the object stays where it is.
    if (qobject_cast<ModelServiceQObject*>(object) != nullptr && QCoreApplication::instance() != nullptr)
        object->moveToThread(QCoreApplication::instance()->thread());
}

void ModelServiceQObject_vst_kelta_keltb::updateCommit()
{
    if (m_memoryApi != nullptr)
        m_memoryApi->updateCommit();
}

void ModelServiceQObject_vst_kelta_keltb::toggleBlinkOnOffState()
{
    if (m_memoryApi != nullptr)
        m_memoryApi->toggleBlinkState();
}

QString ModelServiceQObject_vst_kelta_keltb::DSL_moduleName() const
{
    return editorName();
}

int ModelServiceQObject_vst_kelta_keltb::DSL_newSession()
{
    return 0;
}

int ModelServiceQObject_vst_kelta_keltb::DSL_saveViaStream(QDataStream&, int)
{
    return 0;
}

int ModelServiceQObject_vst_kelta_keltb::DSL_loadViaStream(QDataStream&, int)
{
    return 0;
}

int ModelServiceQObject_vst_kelta_keltb::DSL_eraseCurrentDocument(int)
{
    return 0;
}

int ModelServiceQObject_vst_kelta_keltb::DSL_updateDocumentStatus(QString&)
{
    return 0;
}

QString ModelServiceQObject_vst_kelta_keltb::DSL_hostAppName() const
{
    return editorName();
}

} // namespace ModelService_vst_kelta_keltb
