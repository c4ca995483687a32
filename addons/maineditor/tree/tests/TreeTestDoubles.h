/*
 * Lets the trees run without the real pages and the main window. RecordingTreeWindow owns a
 * StandInPageMaker and hands it out through pageMaker(); the maker looks the asked kind up in
 * standInPages() and builds a page over the editor class its row names. The marks a tree sets on a
 * page are kept in that page, and marks() finds them again whatever the page's class. A test
 * steers the window and the maker by their public fields (kind, voiceMode, refuse) and reads the
 * calls back from the public counters and lists.
 */
#pragma once

// The trees' neighbours in the tests: a window that records what the trees
// ask of it, and a page maker whose pages carry a few dials on the named
// addresses of a table, standing in for the real pages.

#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/tree/TreePageMaker.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/jobs/LateSynchronizer.h"
#include "widgets/dials/CDial.h"

#include <QPointer>
#include <QStringList>

#include <map>
#include <vector>

namespace TreeTest {

using MainEditor_vst_kelta_keltb::TreePage;

// The stand-in pages' dials and lists, by kind.
struct StandInPage {
    TreePage kind;
    // Settles the class makePage builds: PlainStandIn, PartStandIn or ElementStandIn.
    enum Base { Plain, Part, Element } base;
    QStringList addresses;
    QStringList excludeCopy;
    // What the page answers for its second exclusion list; kept apart from excludeCopy so that a
    // test can tell which of the two was applied.
    QStringList excludeDiffMode;
};

// The table is a function-local static, so a row's address holds for the rest of the program.
// StandIn depends on that, as it keeps a reference to its row.
inline const std::vector<StandInPage>& standInPages()
{
    using P = StandInPage;
    // The base column decides, not the kind's name: ElementAll is built as a part page.
    // ElementOscillatorPitch has addresses from two blocks on one page. kNoteShift is left out by
    // the first exclusion list and kReceiveChannel by the second, each on a page that also has a
    // dial neither list names.
    static const std::vector<StandInPage> rows = {
        {TreePage::PartCommonGeneral,
         P::Part,
         {"FEkMultiPartParam8/kDetune", "FEkMultiPartParam8/kReceiveChannel"},
         {},
         {"FEkMultiPartParam8/kReceiveChannel"}},
        {TreePage::PartCommonArpeggiator,
         P::Part,
         {"FEkMultiPartParam8/kVoiceToArpTypeSwitch", "FEkMultiPartParam8/kNoteShift"},
         {"FEkMultiPartParam8/kNoteShift"},
         {}},
        {TreePage::PartCommonControlSet, P::Part, {"FEkMultiPartParam8/kReceiveBankSelect"}, {}, {}},
        {TreePage::PartCommonLFO, P::Part, {"FEkMultiPartParam8/kPortamentoTime"}, {}, {}},
        {TreePage::PartCommonEffect, P::Part, {"FEkMultiPartParam8/kReverbSend"}, {}, {}},
        {TreePage::ElementOscillatorPitch,
         P::Element,
         {"FCkVoiceElementParam8/kCoarseTune", "03kMultiPartParam8/kVolume"},
         {},
         {}},
        {TreePage::ElementFilterTypeFEG, P::Element, {"FCkVoiceElementParam8/kFilterType"}, {}, {}},
        {TreePage::ElementFilterScale, P::Element, {"FCkVoiceElementParam8/kFilterResonance"}, {}, {}},
        {TreePage::ElementAmplitudeLevelPanAEG, P::Element, {"FCkVoiceElementParam8/kElementLevel"}, {}, {}},
        {TreePage::ElementAmplitudeScale, P::Element, {"FCkVoiceElementParam8/kLevelScalingOffset1"}, {}, {}},
        {TreePage::ElementLFOEQ, P::Element, {"FCkVoiceElementParam8/kPegDepth"}, {}, {}},
        {TreePage::ElementAll, P::Part, {"FEkMultiPartParam8/kPan"}, {}, {}},
        {TreePage::MultiCommonEffect, P::Plain, {}, {}, {}},
        {TreePage::MultiCommonMasterFXEQ, P::Plain, {}, {}, {}},
        {TreePage::MultiCommonControllerAssign, P::Plain, {}, {}, {}},
        {TreePage::ADFenlinkEffect, P::Part, {"FEkMultiPartParam8/kVolume"}, {}, {}},
    };
    return rows;
}

// Puts the dials and the marks on top of whichever editor class is given; that class must be
// constructible from a PageWindow pointer.
template <class Base> class StandIn : public Base {
public:
    StandIn(PageWindow* window, const StandInPage& row) : Base(window), m_row(row)
    {
        this->resize(600, 400);
        // The name ends in the kind's number, so a kind of value 3 is called "page3".
        this->setObjectName(QStringLiteral("page%1").arg(int(row.kind)));
        int x = 10;
        for (const QString& address : row.addresses) {
            // The page is the dial's parent, so Qt deletes the dial with it.
            auto* dial = new CDial_vst_kelta_keltb(this);
            dial->setNamedAddress(address);
            // The dials stand in one row, 40 pixels apart and 30 wide: two addresses give dials at
            // x 10 and 50 with a gap of 10 between them.
            dial->setGeometry(x, 10, 30, 30);
            x += 40;
        }
    }
    // Written without override, so that the template also compiles over a base that has no such
    // virtual function. The part and element classes below repeat both functions with override,
    // which makes the compiler check them against their base.
    QStringList excludeCopyParameterList() const { return m_row.excludeCopy; }
    QStringList excludeDiffModeCopyParameterList() const { return m_row.excludeDiffMode; }

    int effect = 0;
    bool libraryMark = false;
    // Keyed by element; an element without an entry was never told open or closed.
    std::map<int, bool> waveRows;

private:
    const StandInPage& m_row;
};

// The plain pages keep the marks too.
class PlainStandIn : public StandIn<CEditor> {
public:
    using StandIn<CEditor>::StandIn;
};
class PartStandIn : public StandIn<CPartEditor_vst_kelta_keltb> {
public:
    using StandIn<CPartEditor_vst_kelta_keltb>::StandIn;
    QStringList excludeCopyParameterList() const override { return StandIn::excludeCopyParameterList(); }
    QStringList excludeDiffModeCopyParameterList() const override
    {
        // The qualified name calls the template's version; a bare call would recurse into this
        // function.
        return StandIn::excludeDiffModeCopyParameterList();
    }
};
class ElementStandIn : public StandIn<CElementEditor_vst_kelta_keltb> {
public:
    using StandIn<CElementEditor_vst_kelta_keltb>::StandIn;
    QStringList excludeCopyParameterList() const override { return StandIn::excludeCopyParameterList(); }
    QStringList excludeDiffModeCopyParameterList() const override
    {
        return StandIn::excludeDiffModeCopyParameterList();
    }
};

// Which marks a page has, whatever its base.
struct Marks {
    // These point into the page itself, so a Marks must not outlive the page it was taken from.
    int* effect;
    bool* libraryMark;
    std::map<int, bool>* waveRows;
};

class StandInPageMaker : public MainEditor_vst_kelta_keltb::TreePageMaker {
public:
    // Stores the pointer without using it, because RecordingTreeWindow passes itself while it is
    // still being constructed.
    explicit StandInPageMaker(PageWindow* window) : m_window(window) {}

    CEditor* makePage(TreePage kind) override
    {
        // Counted before anything can fail, so made also holds the refused requests and those for
        // kinds without a row.
        ++made[kind];
        if (refuse)
            return nullptr;
        for (const StandInPage& row : standInPages())
            if (row.kind == kind) {
                if (row.base == StandInPage::Element)
                    return new ElementStandIn(m_window, row);
                if (row.base == StandInPage::Part)
                    return new PartStandIn(m_window, row);
                return new PlainStandIn(m_window, row);
            }
        // A kind missing from the table gives null, just as a refusal does.
        return nullptr;
    }
    void setEffectSelect(CEditor& page, int select) override { *marks(page).effect = select; }
    // The cast is needed because marks() hands out writable pointers; the page is only read here.
    int effectSelect(const CEditor& page) const override { return *marks(const_cast<CEditor&>(page)).effect; }
    void setLibraryMark(CEditor& page, bool on) override { *marks(page).libraryMark = on; }
    void setWaveLibraryRow(CEditor& page, int element, bool open) override
    {
        (*marks(page).waveRows)[element] = open;
    }

    // The three page classes are built from different instances of the template and so share no
    // base that has the marks. Each class is therefore tried in turn.
    static Marks marks(CEditor& page)
    {
        if (auto* element = dynamic_cast<ElementStandIn*>(&page))
            return {&element->effect, &element->libraryMark, &element->waveRows};
        if (auto* part = dynamic_cast<PartStandIn*>(&page))
            return {&part->effect, &part->libraryMark, &part->waveRows};
        // A cast to a reference: a page this maker did not build ends in std::bad_cast instead of
        // a null pointer.
        auto& plain = dynamic_cast<PlainStandIn&>(page);
        return {&plain.effect, &plain.libraryMark, &plain.waveRows};
    }

    std::map<TreePage, int> made;
    bool refuse = false;

private:
    PageWindow* m_window;
};

// A late synchronisation that records whether it resent.
class RecordingLateSync : public ConsoleJobs_vst_kelta_keltb::LateSyncHost {
public:
    void setStopSendMidi(bool stop) override { log << (stop ? "stop" : "resume"); }
    bool isEditorReady() const override { return true; }
    void emitWaitBulk(bool) override {}
    void parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address&) override {}
    void abortBulk() override {}
    // Preparing the bulk stands for the whole resend in the log; sendNextBulk leaves no entry. The
    // log keeps call order, so a test can check that "resend" falls between "stop" and "resume".
    void prepareBulk(Bulk_vst_kelta_keltb::BulkType) override { log << "resend"; }
    void sendNextBulk() override {}

    QStringList log;
};

class RecordingTreeWindow : public MainEditor_vst_kelta_keltb::TreeWindow {
public:
    RecordingTreeWindow() : maker(this) {}

    int compareKind() const override { return kind; }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect&) override
    {
        keyBlocks.push_back({widget, disable});
    }
    void explain(const QString& text) override { explained.push_back(text); }
    QWidget* filterTarget() const override { return nullptr; }
    MainEditor_vst_kelta_keltb::TreePageMaker* pageMaker() const override
    {
        // The interface asks for a writable maker from a const function, hence the cast.
        return const_cast<StandInPageMaker*>(&maker);
    }
    void edit(CEditor* page) override
    {
        // The history keeps repeated pages, while shown holds just the last one. Both use
        // QPointer, so a deleted page reads as null but still counts in edited.size().
        edited.push_back(page);
        shown = page;
    }
    void setKeepLibraryOpen(bool keep) override { keepLog << keep; }
    void slideToEditArea() override { ++slides; }
    bool isVoiceMode() const override { return voiceMode; }
    bool isPostInitialized() const override { return postInitialized; }
    void claimCopyArea() override { ++copyClaims; }
    void updateMenuEnable() override { ++menuUpdates; }
    ConsoleJobs_vst_kelta_keltb::LateSyncHost* lateSyncHost() override { return &lateSync; }
    void flushScreen() override { ++flushes; }
    void warnNoMorePages() override { ++warnings; }

    StandInPageMaker maker;
    RecordingLateSync lateSync;
    // Set by the test to put the trees into another compare state.
    int kind = NoCompareYet;
    bool voiceMode = false;
    bool postInitialized = true;
    std::vector<QPointer<CEditor>> edited;
    QPointer<CEditor> shown;
    // Raw pointers, meant for comparing with a known widget; unlike those in edited they do not
    // turn null when the widget is deleted.
    std::vector<std::pair<QWidget*, bool>> keyBlocks;
    std::vector<QString> explained;
    QList<bool> keepLog;
    int slides = 0;
    int copyClaims = 0;
    int menuUpdates = 0;
    int flushes = 0;
    int warnings = 0;
};

} // namespace TreeTest
