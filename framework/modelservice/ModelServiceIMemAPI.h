#pragma once

#include "framework/memapi/StdIMemAPI.h"
#include "framework/modelservice/LeafChangeRoute.h"
#include "framework/modelservice/ModelServiceAddressTable.h"
#include "framework/modelservice/PartSlots.h"
#include "framework/modelservice/PendingChanges.h"
#include "framework/modelservice/TMemLeafHash.h"
#include "modelservice_export.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ModelService_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPITask;
using MemAPI_vst_kelta_keltb::TMemLeaf;
using MemAPI_vst_kelta_keltb::TMemProxy;
using MemAPI_vst_kelta_keltb::TParamInfo;
using MemAPI_vst_kelta_keltb::TResponseHandler;

class ModelServiceAssistant_vst_kelta_keltb;
using ModelServiceAssistant = ModelServiceAssistant_vst_kelta_keltb;

// The generic model service of the memory API: it maps the numeric
// addresses (element, param, channel) onto a served parameter model (a model
// part and an index, through the attached assistant) or onto inside values
// that it keeps itself, resolves named addresses and binds proxies to them,
// reads and writes parameters, and delivers model changes to the observers
// on the GUI thread, at once or batched by one commit.
//
// The derived memory API attaches its assistant in its initialize() and
// fills its address table once, before any other thread uses the memory API
// (registration takes no lock); every other operation holds the memory
// API's lock. The table is either the memory API's own, filled by the
// registration operations, or one that several memory APIs share
// (adoptAddressTable), bound to this memory API's parts by slot; a
// registration on a shared table first gives the memory API a copy of its
// own. Model-backed registrations hide an inside value of the same address.
// The assistant's updaters stay subscribed to the registered parts until
// terminate(): the model must outlive it.
class MODELSERVICE_EXPORT ModelServiceIMemAPI_vst_kelta_keltb : public MemAPI_vst_kelta_keltb::StdIMemAPI {
public:
    ModelServiceIMemAPI_vst_kelta_keltb();
    ~ModelServiceIMemAPI_vst_kelta_keltb() override;

    int initialize() override;
    // Stops the polling task, unsubscribes the updaters, deletes the assistant.
    int terminate() override;
    // Stops the polling task for good (joined; one that outlasts its wait is
    // left running rather than freed under it): under the lock it marks the
    // task ended, so that no later delivery starts one, then it waits for the
    // task without the lock, which the task's calls take. A derived memory
    // API whose teardown takes away what the task's calls reach stops it
    // first. [any thread] [waits]
    void stopTask();

    // --- Registration (start-up, one thread, no lock) -------------------
    void attachAssistant(ModelServiceAssistant* assistant) { m_assistant = assistant; }
    ModelServiceAssistant* assistant() const { return m_assistant; }
    // Serves the addresses of a table built elsewhere, whose slots name the
    // parts that binding binds; replaces the table and inside values
    // registered before. Subscribes the assistant's updater to the table's
    // parts and starts the inside values at their defaults.
    void adoptAddressTable(std::shared_ptr<const ModelServiceAddressTable> table, PartSlots binding);
    const ModelServiceAddressTable& addressTable() const { return *m_table; }
    const PartSlots& partSlots() const { return m_slots; }
    // A model-backed parameter: the last registration of an address wins;
    // the first address registered for a leaf stays its address; each part
    // is subscribed once.
    void addAssistantMap(QString blockName, QString paramName, short element, short param, short channel,
                         void* part, int index);
    // The first registration of a block name, and of a parameter name within its element, wins.
    void addNamedAddressMap(QString blockName, QString paramName, short element, short param);
    void addInsideValMap(QString blockName, QString paramName, short element, short param, short channel,
                         int minimum, int maximum, int defaultValue);
    void addInsideValNameMap(short element, short param, std::string (*toText)(int));
    // The memory-API value of the address is the position in the parameter's list of allowed values.
    void addIndexUsedMap(short element, short param, short channel);
    // A write notifies the model's subscribers even when the value does not change.
    void addForceUpdateMap(short element, short param, short channel);
    // A display name replacing the model's parameter name; the text must outlive the memory API.
    void addParamNameMap(short element, short param, const char* name);
    // Subscribes the assistant's updater to a part once, so that its changes
    // reach updateLeaf; nothing without an assistant.
    void subscribeUpdater(void* part);
    // Sends the changes of model leaves (updateLeaf, initializeLeaves) to
    // the route instead of delivering them; null: delivered here. The route
    // must outlive the memory API's use of it.
    void routeLeafChanges(LeafChangeRoute* route) { m_route = route; }

    // --- Views of the address table ---------------------------------------
    // Leaf pairs: the leaf an address names -> the leaf that holds its value.
    using LeafPairs = std::unordered_map<TMemLeaf, TMemLeaf, TMemLeafHash>;
    // While a view is set, an address whose leaf is a key of the pairs is
    // read and written at the paired leaf (leafFromAddress and every
    // parameter operation); null shows the table as it is. The pairs must
    // outlive the view and not change while it is set. Switched when the
    // memory API's mode changes. [any thread] [locks]
    void viewLeavesAs(const LeafPairs* pairs);

    // --- Counts and lookups --------------------------------------------
    short MAPI_getNumElements(int* status = nullptr) const override;
    int MAPI_getNumParams(short element, int* status = nullptr) const override;
    // One more than the highest channel registered for the element, cached at the first query.
    short MAPI_getNumChannels(short element, int* status = nullptr) const override;

    // --- Named addresses and server assignment --------------------------
    int MAPI_parse(TCompleteAddress& out, const QString* namedAddress) const override;
    bool searchNamedAddress(QString& blockName, QString& paramName, short, short* element, short* param) const;
    int MAPI_assignServerChannel(TMemProxy* proxy, int serverIndex) const override;
    void assignServerInit(TMemProxy* proxy) const;
    // A root proxy with a complete numeric address and no address list gets
    // a list of that one address, serving every channel of its element.
    void giveNumericAddressList(QObject* root) const;
    // Binds every proxy of the tree (children first, then the object) to
    // the server index with their and the Qt object's signals blocked, then
    // refreshes each once. [GUI thread] [locks]
    int MAPI_assignServer(QObject* root, int serverIndex) const override;

    // --- Parameter access -----------------------------------------------
    int MAPI_getIndParamDefault(short element, short param, short channel, bool alternative,
                                int* status = nullptr) const override;
    int MAPI_getIndParamMin(short element, short param, short channel, int* status = nullptr) const override;
    int MAPI_getIndParamMax(short element, short param, short channel, int* status = nullptr) const override;
    int MAPI_getIndParam(short element, short param, short channel, bool useDefault,
                         int* status = nullptr) const override;
    int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int dirtyFlags,
                         EPostAction action) override;
    int MAPI_getIndParamDirectMemAPI(int& value, short element, short param, short channel) const override;
    int MAPI_getDisplayStringForValue(short channel, int, QString* text, QPixmap* picture, int value, int,
                                      short element, short param) const override;
    int MAPI_pairCopy(short, int, int, bool) override;
    int MAPI_pairBreak(short, int, int) override;
    int MAPI_getLibData(bool, int, short, short, unsigned char* buffer, int size, int* status) const override;
    int MAPI_setLibData(int, short, short, const unsigned char* data, int size, bool) override;
    int MAPI_getLibInfo(int, short, QObject**, TLibData*, bool, unsigned char) const override;
    unsigned int MAPI_dirtyAllFlags(int* status = nullptr) const override;
    unsigned int MAPI_lcdFlags(int* status = nullptr) const override;
    unsigned int MAPI_smFlags(int* status = nullptr) const override;
    int MAPI_writeMIDI(const void* bytes, int length) const override;
    int MAPI_readMIDI(const void* bytes, int length, bool, bool) override;
    int MAPI_getElementDirty(short element, unsigned int flags) override;
    int MAPI_getIndParamDirty(short element, short param, short channel, unsigned int flags, bool) override;
    int MAPI_getIndFloatParam(int, float, int) override;
    int MAPI_frequency(int* status = nullptr) const override;
    int MAPI_faderConvertLinearToNonLinear(int& value, short, short, int) override;
    int MAPI_faderConvertNonLinearToLinear(int& value, short, short, int) override;
    void* MAPI_xtndInterface(int* status = nullptr) override;
    int MAPI_translateSymbolicNames(TSymbolQuery*) const override;
    int MAPI_maxAllChannels(int* status = nullptr) const override;
    int MAPI_postParamChangeMIDImsg(short element, short param, short channel, int value) const override;
    int MAPI_identicalElements(short element, short param, short otherParam, int* status = nullptr) const override;
    int MAPI_totalRecall(void*, bool, unsigned int, MemAPI_vst_kelta_keltb::IMPClientProgressHandler*,
                         int*) override;

    // --- Change delivery --------------------------------------------------
    int MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const override;
    // Made and started on first use; stopped by terminate().
    MemAPITask* MAPI_memApiTaskObject(int* status = nullptr) const override;
    int MAPI_showInformation(TMemProxy* proxy) override;
    int MAPI_hideInformation(TMemProxy* proxy) override;

    // The operations the model service adds, in their order, with the
    // contract marks of IMemAPI.h.
    // Emits the Qt object's hideInformation(): every value information
    // hidden. [GUI thread] [no lock]
    virtual int MAPI_hideInformation();
    // Delivery of model changes to the observers off (changes queue, one
    // entry per leaf) or on again (the queue is delivered: at once on the
    // GUI thread, else by one commit there). MemAPI_Failure when delivery
    // already had that state. [any thread] [locks] [notifies]
    virtual int MAPI_setUpdatesEnabled(bool enabled);
    // [any thread] [no lock]
    virtual bool MAPI_isUpdatesEnabled() const;
    // The parameter's display name (a registered one, else the model's);
    // known tells whether the model knows the parameter. MemAPI_Failure for
    // an address nothing serves. [any thread] [locks]
    int MAPI_getParamName(short element, short param, short channel, QString& name, bool* known) const override;
    // The path of the parameter's block in the model tree. [any thread] [locks]
    virtual int MAPI_getParamPath(short element, short param, short channel, QString& path) const;
    // Whether the address is a model-backed text (a name). [any thread] [locks]
    virtual bool MAPI_isStringParam(short element, short param, short channel) const;
    // MemAPI_Failure unless the address is a model-backed string; the text
    // in 8-bit characters. [any thread] [locks]; the setter [notifies]
    virtual int MAPI_getStringParam(short element, short param, short channel, QString& text) const;
    virtual int MAPI_setStringParam(short element, short param, short channel, const QString& text);
    // The model's own name of a value (no instrument texts), else its
    // number; MemAPI_Failure for an address that is not model-backed or a
    // null text. [any thread] [locks]
    virtual int MAPI_getRawStringForValue(short element, short param, short channel, int value,
                                          std::string* text) const;
    // A model leaf changed (from the model's updaters, on the changing thread).
    virtual void updateLeaf(void* part, int index);
    // updateLeaf for a leaf whose address the caller found with
    // registeredAddress: delivered at once to that address, or queued as
    // the leaf. The caller holds the memory API's lock.
    void updateRegisteredLeaf(const TMemLeaf& leaf, const TSingleBaseAddress& address);
    // An inside value changed.
    virtual void updateInside(short element, short param, short channel);
    virtual void initializeLeaves(void* part);
    virtual void getParamInfo(TParamInfo& info);
    virtual void setParamInfo(const TParamInfo& info);
    // The leaf that holds the address's value, through the view that is
    // set; {null, 0} for an address that is not model-backed. [locks]
    TMemLeaf leafFromAddress(short element, short param, short channel) const;
    // leafFromAddress for a caller that holds the memory API's lock.
    TMemLeaf modelLeafOf(short element, short param, short channel) const;
    // The leaf the table names for the address, whatever view is set;
    // {null, 0} for one that is not model-backed. [any thread] [no lock]
    TMemLeaf tableLeafOf(short element, short param, short channel) const;
    // The first address registered for the leaf; {0, 0, 0} for an unregistered leaf.
    virtual TSingleBaseAddress addressFromLeaf(TMemLeaf leaf) const;

    // Notifies the observer of one address on the GUI thread: at once there
    // while notifications flow, else through a posted event.
    void update(short element, short param, short channel) const;
    // Asks the Qt object for one commit of the queued changes.
    void updateRequest();
    // Delivers the queued changes in order; changes queued meanwhile go with the next commit.
    // The observers are found, and what a bound widget shows of each one's
    // address is read, under one take of the lock; they are activated after
    // it is released, and their widgets' MAPI_getIndParamFacts answers with
    // what was read unless a change was queued since. [GUI thread] [locks]
    void updateCommit();
    // What the commit read for the observer it activates, when the address
    // is that observer's, the table 0 and no change was queued since; else
    // the base's, under its own take of the lock.
    int MAPI_getIndParamFacts(short element, short param, short channel, unsigned wanted, int table,
                              MemAPI_vst_kelta_keltb::TParamFacts& facts) const override;
    void triggerMemAPITask(short element, short param, short channel) const;
    static void triggerMemAPITask_bridge(QObject* target, int element, int param, int channel);

    // Whether a leaf was registered (the reverse table holds it).
    bool hasLeafAddress(const TMemLeaf& leaf) const;
    // addressFromLeaf and hasLeafAddress in one lookup: the first address
    // registered for the leaf, nothing for an unregistered leaf. The caller
    // holds the memory API's lock.
    std::optional<TSingleBaseAddress> registeredAddress(const TMemLeaf& leaf) const;
    // The marks of an address.
    bool isIndexUsed(short element, short param, short channel) const;
    bool isForceUpdate(short element, short param, short channel) const;

    // --- Model leaves found by the caller ---------------------------------
    // What the parameter operations do with a model leaf, for a caller that
    // maps ids of its own onto leaves and marks (the instrument's host
    // parameters), so that both give one answer. An index-used leaf shows
    // positions in its list of allowed values: minimum 0, maximum the count
    // less one, current value and default converted. The caller holds the
    // memory API's lock.
    enum class Bound { Current, Default, Minimum, Maximum };
    // 0 and status MemAPI_Failure when no assistant serves the leaf's part.
    int readModelValue(Bound bound, const TMemLeaf& leaf, bool indexUsed, int* status) const;
    // The assistant limits the value to the part's width; MemAPI_Failure when
    // no assistant serves the leaf's part.
    int writeModelValue(const TMemLeaf& leaf, int value, bool indexUsed, bool force);
    // The display text of a model value; false when the assistant names none.
    bool modelValueName(const TMemLeaf& leaf, bool indexUsed, int value, std::string& text) const;

    // --- Values by address, as the model service itself serves them -------
    // What MAPI_getIndParam and its bounds, MAPI_setIndParam and
    // MAPI_getDisplayStringForValue do here, for a caller that must reach
    // the model service's own answer whatever a derived memory API adds
    // to those operations (the instrument's host inside values). [locks]
    int serviceValue(Bound bound, short element, short param, short channel, int* status) const;
    // The model limits a model value; an inside value is limited to its
    // range and its change announced through updateInside. The edit takes
    // the lock once: what the model's updaters do for it on this thread
    // (the leaf's notice, the value's transmission) runs under that take.
    int setServiceValue(short element, short param, short channel, int value);
    // Runs a write of the model on the calling thread (a received message)
    // under one take of the lock, as setServiceValue runs an edit: what the
    // model's updaters do for it on this thread runs under that take. A
    // caller that holds the lock already (the receive thread writing a run
    // of messages under one take) takes nothing more. [locks unless held]
    template <class Write>
    decltype(auto) writeUnderOneTake(Write&& write)
    {
        MemAPI_vst_kelta_keltb::MemAPIHold const hold = holdUnlessHeld();
        return std::forward<Write>(write)();
    }
    int serviceValueText(short element, short param, short channel, int value, QString& text) const;

protected:
    // MAPI_getIndParamFacts reads the value, range and name here under its
    // one take of the lock (the text's own operation nests).
    int factHeld(Fact fact, short element, short param, short channel, int* status) const override;
    int nameHeld(short element, short param, short channel, QString& name) const override;

    // The key of an address in the tables.
    static uint64_t addressKey(short element, short param, short channel)
    {
        return ModelServiceAddressTable::addressKey(element, param, channel);
    }

private:
    struct InsideValue {
        int minimum;
        int maximum;
        int defaultValue;
        int current;
    };

    const InsideValue* insideValue(short element, short param, short channel) const;
    // What serves a model-backed address (a null leaf for any other) with
    // its marks, for a caller that holds the lock; the address asked last is
    // kept, as an edit or a refresh asks one address several times.
    struct ServedAddress {
        TMemLeaf leaf;
        bool indexUsed = false;
        bool forceUpdate = false;
    };
    ServedAddress servedAddressOf(short element, short param, short channel) const;
    // serviceValue and MAPI_getParamName for a caller that holds the lock.
    int serviceValueHeld(Bound bound, short element, short param, short channel, int* status) const;
    int paramNameHeld(short element, short param, short channel, QString& name, bool* known) const;
    // Whether a change is delivered now rather than queued: the thread it is
    // delivered on (true: the GUI thread), or nothing when it is queued.
    // Under the lock.
    std::optional<bool> atOnceDelivery() const;
    void requestCommit();
    void queueLeaf(const TMemLeaf& leaf);
    // An observer a commit activates once it released the lock, with the
    // facts of its address (every fact, display table 0) read before.
    struct Delivery {
        MemAPI_vst_kelta_keltb::TObserverProxy* observer = nullptr;
        TSingleBaseAddress address{};
        MemAPI_vst_kelta_keltb::TParamFacts facts;
    };
    // A queued change's notification: the observer the caller activates once
    // it released the lock with its address, or a null observer (none, or
    // the notification was posted). Under the lock.
    Delivery deliver(const TMemLeaf& entry, bool onGuiThread) const;
    // The facts the commit read for the observer it activates now, for the
    // GUI thread's read of that address in table 0; null otherwise.
    const MemAPI_vst_kelta_keltb::TParamFacts* deliveredFacts(short element, short param, short channel,
                                                             int table) const;
    // updateLeaf for a caller that holds the lock.
    void updateLeafHeld(void* part, int index);
    // update() for a caller that holds the lock and asked mainThreadRunning().
    void notify(short element, short param, short channel, bool onGuiThread) const;
    // notify() but for the activation: the observer to activate, or null. Under the lock.
    MemAPI_vst_kelta_keltb::TObserverProxy* notifiedObserver(short element, short param, short channel, bool onGuiThread) const;
    // The polling task, made and started on first use; null once stopTask()
    // ended it. Under the lock.
    MemAPITask* task() const;
    bool isModelServiceQObject() const;
    enum class Information { Show, Hide, HideAll };
    int emitInformation(Information which, TMemProxy* proxy);
    // The table that registration writes to: the memory API's own.
    ModelServiceAddressTable& ownTable();

    ModelServiceAssistant* m_assistant = nullptr;
    LeafChangeRoute* m_route = nullptr;
    // The view of the table set; null: none. Under the lock.
    const LeafPairs* m_view = nullptr;
    bool m_updateRequested = false;
    // stopTask() ran: no polling task starts again. Under the lock.
    bool m_taskEnded = false;
    bool m_updatesEnabled = true;
    // Written only by a commit, on the GUI thread, which clears them after
    // its batch without taking the lock again; read under the lock by the
    // writers (an observer's write while the batch goes out is queued).
    std::atomic<bool> m_committing{false};
    // A commit was asked for while the batch went out.
    std::atomic<bool> m_commitAgain{false};
    // The delivery whose observer the commit activates, null outside; only
    // the GUI thread, which runs the commit, reads what it points to.
    std::atomic<const Delivery*> m_activated{nullptr};
    // Set by the commit once it read its deliveries' facts, cleared by every
    // change queued after (under the lock): what was read may be stale.
    std::atomic<bool> m_deliveredFactsCurrent{false};
    // The memory API's own table, null while it serves a shared one; m_table is the table served.
    std::shared_ptr<ModelServiceAddressTable> m_ownTable;
    std::shared_ptr<const ModelServiceAddressTable> m_table;
    PartSlots m_slots;
    std::vector<void*> m_subscribedParts;
    std::unordered_set<void*> m_subscribed;
    // Queued changes in delivery order; a leaf is queued once, at its latest change.
    PendingChanges m_pending;
    std::unordered_map<uint64_t, InsideValue> m_insideValues;
    // One cache per lookup direction.
    mutable uint64_t m_lastAddressQueried = 0;
    mutable ServedAddress m_lastServedFound;
    mutable TMemLeaf m_lastLeafQueried{nullptr, 0xFFFFFFFF};
    mutable TSingleBaseAddress m_lastAddressFound;
    mutable std::unordered_map<short, int> m_channelCounts;
};
using ModelServiceIMemAPI = ModelServiceIMemAPI_vst_kelta_keltb;

} // namespace ModelService_vst_kelta_keltb
