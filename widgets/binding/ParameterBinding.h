#pragma once

#include "framework/memapi/TMemProxy.h"
#include "widgets/binding/BoundAccessible.h"
#include "widgets_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QBuffer;
class QDataStream;
class QWidget;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace Widgets_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::TMemProxy;

// A value that reached a bound widget, and why.
struct ValueUpdate {
    int value = 0;
    int operation = MemAPI_vst_kelta_keltb::kProcessModelChanged; // model change, reset, paste or alt reset
    quint32 extra = 0;
    // The refresh that echoes the widget's own write: the parameter's name
    // and range are what they were before the write.
    bool echo = false;

    // The model changed (or the page was bound): show it, write nothing.
    bool isRefresh() const { return operation == MemAPI_vst_kelta_keltb::kProcessModelChanged; }
    // The refresh that follows the page's server assignment.
    bool isInitial() const { return isRefresh() && extra == 1; }
};

// The binding of one widget to its parameter: the widget derives from its Qt
// class and from TMemProxy (so the server assignment and the memory API's
// event filter find it) and owns one ParameterBinding, to which its
// process() slot forwards. The binding carries out the proxy protocol:
//
// - process(data, operation, extra): off the GUI thread it posts one refresh
//   to the GUI thread (however many calls arrive, one is pending; it reads
//   the value afresh). That refresh reaches the widget with the next frame
//   (kRefreshFrameMs after the first one since the widget last showed one):
//   a burst of changes from the instrument rebuilds each face once. Unbound
//   (no memory API or an incomplete address) it does nothing; otherwise it
//   applies the edit state, reads the value and, by operation, writes the
//   copy record (3, no handler call), or hands the
//   handler the current value (0), the default (1, and 4 unless the widget
//   gave an alternative-default rule), or the pasted value (2). The handler
//   runs inside the silence scope of the operation: write() does nothing
//   during a refresh, so a refresh never writes back while a reset or a
//   paste writes through the widget's own change handler.
// - write(value): the widget's change handler writes the user's value.
// - beginGesture()/endGesture(): one undo step for edits that the memory
//   API's event filter does not see (a drag continued by a timer, a popup
//   window that is no proxy, an in-place editor). Pointer, key and wheel
//   input on the widget itself is already framed by the filter: do not
//   frame it again, or a drag gives two undo steps.
// - the undo list: further addresses whose values join the copy record.
// - the description: after every value shown, the widget's accessible name
//   (its parameter's display name),
//   accessible value (the value's display text, kept here and read by the
//   accessible interface only when asked) and tool tip ("name: text")
//   follow the parameter (BoundAccessible.h). The refresh that echoes the
//   widget's own write keeps the name (a value never renames its own
//   parameter), and the value's text is read once for the widget and the
//   description where both ask for the same table.
//
// Threads and locks: everything but process() runs on the GUI thread. The
// value handler runs on the GUI thread, and may run with the memory API's
// lock held: the server assignment's initial refresh and the re-posted
// refresh both hold it. So the handler must not wait for a thread that takes
// that lock. A write from the handler (reset, paste) goes through
// MAPI_setIndParam, whose notification comes back into process() with
// operation 0 before write() returns: the handler is re-entered for the same
// widget and must accept that.
class WIDGETS_EXPORT ParameterBinding {
public:
    using ValueHandler = std::function<void(const ValueUpdate&)>;
    // The alternative default (operation 4) of a widget that has one.
    using AltDefaultRule = std::function<int(int current)>;

    // How long changes from other threads gather before the widget shows the
    // latest of them.
    static constexpr int kRefreshFrameMs = 20;

    ParameterBinding(QWidget& widget, TMemProxy& proxy, ValueHandler handler);
    ~ParameterBinding();
    ParameterBinding(const ParameterBinding&) = delete;
    ParameterBinding& operator=(const ParameterBinding&) = delete;

    // The proxy protocol; any thread.
    void process(const quint8* data, int operation, quint32 extra);
    // Registers the proxy as observer of its id with the silence counter
    // raised, when bound with a complete address (the proxy's connectMemAPI).
    void registerObserver();
    // Shows the current value again as an initial refresh would.
    void refresh();

    // A memory API is set and the address is complete.
    bool isBound() const;
    // The current value; 0 when unbound.
    int value() const;
    // Whether the parameter holds value: the value shown last while no
    // change is on its way to the widget (a read when one is, or none was
    // shown for this address).
    bool holds(int value) const;
    int minimum() const;
    int maximum() const;
    // The memory API's display text of value in display table; empty when unbound.
    QString displayString(int value, int table) const;
    // The alternative default, or the normal one where the parameter has none.
    int alternativeDefault() const;
    // A fader's curve where the memory API gives one: the position of value
    // on a track span long, and the value at a position; none where it
    // gives none (the fader's own linear mapping then holds) or unbound.
    std::optional<int> curvePosition(int value, int span) const;
    std::optional<int> curveValue(int position, int span) const;
    // The value a number typed in display table's unit stands for; 0 unbound.
    int valueOfNumber(double number, int table) const;
    // Keeps the parameter's value as the undo step of an edit that the
    // memory API's event filter does not frame (a typed number).
    void saveForUndo();
    // The editor's slider mode preference; none unbound.
    std::optional<int> sliderMode() const;
    // Writes when bound and not silenced; false when nothing was written.
    bool write(int value);
    // After a write: the value the parameter holds, as the refresh that
    // echoed the write read it, else read now (a write that changed nothing).
    int valueAfterWrite() const { return m_echoed.has_value() ? *m_echoed : value(); }

    void beginGesture();
    void endGesture();
    bool inGesture() const { return m_gestureDepth > 0; }

    // Operation 4 without a rule does nothing.
    void setAltDefaultRule(AltDefaultRule rule) { m_altDefault = std::move(rule); }
    // The copy records of a widget that shows several parameters, written in
    // place of the one record of the proxy's address (the undo list's follow).
    using CopyRule = std::function<void(QDataStream& stream)>;
    void setCopyRule(CopyRule rule) { m_copyRule = std::move(rule); }

    // Further addresses, separated by ";" (empty parts stay, address-less):
    // one notifier child of the widget per part, replacing the earlier ones.
    void setUndoNamedAddressList(const QString& list);
    QString undoNamedAddressList() const { return m_undoList; }
    // The live notifiers of the undo list, in list order (some may be gone).
    const QList<QPointer<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb>>& undoNotifiers() const
    {
        return m_undoNotifiers;
    }
    // One record per notifier of the undo list that is bound with a complete
    // address, in list order: its address and its current value.
    void writeUndoRecords(QDataStream& stream) const;

private:
    // process() on the GUI thread.
    void apply(const quint8* data, int operation, quint32 extra);
    // The frame's refresh, with the memory API locked as a posted one is.
    void showFrame();
    void writeCopy(const quint8* data, int current);
    // The widget's accessible name, value and tool tip from the parameter
    // and the value shown; the name is kept when keepName is set.
    void describe(int shown, bool keepName);
    int pastedValue(const quint8* data, int current) const;
    // The fact read for the value being shown; null outside apply or when not read.
    const MemAPI_vst_kelta_keltb::TParamFacts* shownFact(unsigned fact) const;
    // The model holds value at the proxy's address, as apply read it.
    void know(int value);

    QWidget& m_widget;
    TMemProxy& m_proxy;
    ValueHandler m_handler;
    AltDefaultRule m_altDefault;
    CopyRule m_copyRule;
    QString m_undoList;
    QList<QPointer<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb>> m_undoNotifiers;
    int m_gestureDepth = 0;
    // While write() runs: the refreshes it causes echo the widget's own value.
    bool m_writing = false;
    // The value the echo of the last write showed; none when none came.
    std::optional<int> m_echoed;
    // While a value is shown (apply): the display text read last.
    struct ShownText {
        int value;
        int table;
        QString text;
    };
    bool m_showing = false;
    mutable std::optional<ShownText> m_shownText;
    // While a value is shown (apply): the facts read for it.
    std::optional<MemAPI_vst_kelta_keltb::TParamFacts> m_shownFacts;
    // The value the widget last showed of its parameter, and where it was read.
    struct Known {
        const MemAPI_vst_kelta_keltb::IMemAPI* memapi;
        short element;
        short param;
        short channel;
        int value;
    };
    std::optional<Known> m_known;
    std::unique_ptr<QBuffer> m_beforeImage;
    // The text of the value shown last, which the widget's accessible
    // interface reads when asked (BoundAccessible.h).
    std::shared_ptr<ShownValueText> m_shownValue = std::make_shared<ShownValueText>();
    QTimer m_refreshFrame;
};

} // namespace Widgets_vst_kelta_keltb
