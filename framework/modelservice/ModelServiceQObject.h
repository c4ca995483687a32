#pragma once

#include "framework/memapi/TMemProxy.h"
#include "framework/utilities/DocuSaveLoad.h"
#include "modelservice_export.h"

#include <QObject>

namespace ModelService_vst_kelta_keltb {

class ModelServiceIMemAPI_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::TMemProxy;

// The model service's Qt object (the memory API's MAPI_qself): it lives on
// the GUI thread, where its queued updateRequest -> updateCommit connection
// runs the commits of queued model changes; it carries the information
// signals and ticks the memory API's blink state. Its document hooks do
// nothing: the instrument's Qt object replaces them.
class MODELSERVICE_EXPORT ModelServiceQObject_vst_kelta_keltb : public QObject,
                                                                public NS_Utilities_vst_kelta_keltb::TDocuSaveLoad {
    Q_OBJECT
public:
    // Made off the GUI thread, it moves itself there.
    explicit ModelServiceQObject_vst_kelta_keltb(ModelServiceIMemAPI_vst_kelta_keltb* memoryApi);
    ~ModelServiceQObject_vst_kelta_keltb() override;

    ModelServiceIMemAPI_vst_kelta_keltb* memoryApi() const { return m_memoryApi; }

    QString DSL_moduleName() const override;
    int DSL_newSession() override;
    int DSL_saveViaStream(QDataStream&, int) override;
    int DSL_loadViaStream(QDataStream&, int) override;
    int DSL_eraseCurrentDocument(int) override;
    int DSL_updateDocumentStatus(QString&) override;
    QString DSL_hostAppName() const override;

    // Moves a model service's Qt object, from its own thread, to the GUI thread.
    static void moveToQAppThread(QObject* object);

signals:
    void updateRequest();
    void showInformation(TMemProxy* proxy);
    void hideInformation(TMemProxy* proxy);
    void hideInformation();

public slots:
    void updateCommit();
    void toggleBlinkOnOffState();

private:
    ModelServiceIMemAPI_vst_kelta_keltb* m_memoryApi;
};
using ModelServiceQObject = ModelServiceQObject_vst_kelta_keltb;

} // namespace ModelService_vst_kelta_keltb
