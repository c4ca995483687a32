/*
 * Runs the import dialog: it loads a document file into the source list and copies voices from
 * there into the user banks. The constructor builds the form, but the two lists only come with
 * initialize(), so the handlers test the list pointers before they use them. A selection change in
 * either list leads to selectChanged(), which decides whether the import button is shown. An
 * import goes from importClicked() to doImport(), where prepare() gathers each voice without
 * changing anything and write() then stores it.
 */
#include "addons/importstore/Import.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/ImportList.h"
#include "addons/importstore/ImportStoreAddresses.h"
#include "addons/importstore/ImportStoreForms.h"
#include "addons/importstore/ImportUserBankList.h"
#include "addons/importstore/VoiceEntryText.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/appserver/CAppServer.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/DocuSaveLoad.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/GuiThread.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"

namespace ImportStore_vst_kelta_keltb {

namespace {

constexpr QRect ImportListGeometry(79, 98, 491, 461);
constexpr QPoint UserBankListPosition(581, 98);

CRadioButton_vst_kelta_keltb* makeViewRadio(QWidget* parent, const QRect& geometry, const QRect& drawn, bool checked,
                                            const QString& name)
{
    auto* radio = new CRadioButton_vst_kelta_keltb(parent);
    radio->setGeometry(geometry);
    radio->setAccessibleName(name);
    radio->setRadioDrawWidgetRect(drawn);
    radio->setChecked(checked);
    radio->setProperty("nSubImages", ViewRadioPicture.subImages);
    radio->setCombinedImage(importStorePicture(ViewRadioPicture));
    radio->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
    return radio;
}

// Cuts at the last slash and then at the last backslash, so both path styles work, even mixed:
// "a/b\c.v4e" gives "c.v4e". A name without separators comes back whole.
QString fileNameOf(const QString& path)
{
    const QString afterSlash = path.section(QLatin1Char('/'), -1);
    return afterSlash.section(QLatin1Char('\\'), -1);
}

} // namespace

Import_vst_kelta_keltb::Import_vst_kelta_keltb(QWidget* parent) : QFrame(parent, Qt::Dialog)
{
    // The form comes first because the connections below need its buttons. It also checks the bank
    // button before toggled is connected, so construction does not try to switch a view.
    setupForm();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    connect(btnFileOpen, &QPushButton::clicked, this, &Import_vst_kelta_keltb::fileOpenClicked);
    connect(btnImport, &QPushButton::clicked, this, &Import_vst_kelta_keltb::importClicked);
    connect(buttonBank, &QAbstractButton::toggled, this, &Import_vst_kelta_keltb::bankClicked);
    connect(buttonCategory, &QAbstractButton::toggled, this, &Import_vst_kelta_keltb::categoryClicked);
    installWindowShortcut(this, QStringLiteral("Escape"), SLOT(close()));
}

void Import_vst_kelta_keltb::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("import"));
    resize(1014, 655);
    setFont(formFont());
    setContextMenuPolicy(Qt::NoContextMenu);

    importBackground = new CBgFrame_vst_kelta_keltb(this);
    importBackground->setGeometry(0, 0, 1014, 655);
    importBackground->setBackgroundPixmap(importStorePicture(ImportBackgroundPicture));

    btnClose = makeStripButton(importBackground, QRect(77, 28, 21, 21), tr("Close"), ClosePicture);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    btnFileOpen = makeStripButton(importBackground, QRect(256, 75, 41, 17), tr("Open file"), FileButtonPicture);
    btnFileOpen->setFocusPolicy(Qt::NoFocus);
    btnImport = makeStripButton(importBackground, QRect(553, 75, 41, 17), tr("Import"), ImportButtonPicture);
    btnImport->setFocusPolicy(Qt::NoFocus);

    searchWord = new CNameEditor_vst_kelta_keltb(importBackground);
    searchWord->setObjectName(QStringLiteral("searchWord"));
    searchWord->setAccessibleName(tr("Search"));
    searchWord->setGeometry(119, 571, 97, 11);
    searchWord->setFrame(false);
    searchWord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    searchWord->setBaseColor(QColor(0, 0, 0));
    searchWord->setTextColor(QColor(255, 255, 255));
    searchWord->setHighlightColor(QColor(0, 51, 153));
    searchWord->setHighlightedTextColor(QColor(0, 255, 255));

    buttonCategory = makeViewRadio(importBackground, QRect(303, 76, 57, 15), QRect(1, 3, 55, 9), false,
                                    Import_vst_kelta_keltb::tr("By category"));
    buttonBank = makeViewRadio(importBackground, QRect(369, 76, 37, 15), QRect(1, 3, 39, 9), true,
                                Import_vst_kelta_keltb::tr("By bank"));

    lblFileName = new CLabelDisplay_vst_kelta_keltb(importBackground);
    lblFileName->setAccessibleName(tr("File name"));
    lblFileName->setGeometry(118, 79, 128, 10);
    lblFileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblFileName->setForegroundColor(QColor(255, 255, 255));
}

// Both lists must exist before the first view is chosen, because showView() needs the import list
// and selectChanged() needs both.
void Import_vst_kelta_keltb::initialize()
{
    m_importList = new ImportList(this, memapi(), ImportList::CategoryView);
    m_importList->setGeometry(ImportListGeometry);
    m_importList->show();
    connect(searchWord, &CNameEditor_vst_kelta_keltb::textChanged, m_importList.data(), &ImportList::search);
    connect(m_importList.data(), &ImportList::clickCategory, this, &Import_vst_kelta_keltb::categoryClick);
    connect(m_importList.data(), &ImportList::clickBank, this, &Import_vst_kelta_keltb::bankClick);
    connect(m_importList.data(), &ImportList::selectChanged, this, &Import_vst_kelta_keltb::selectChanged);

    m_userBankList = new ImportUserBankList(this, memapi());
    m_userBankList->move(UserBankListPosition);
    m_userBankList->show();
    connect(m_userBankList.data(), &UserBankList::selectChanged, this, &Import_vst_kelta_keltb::selectChanged);

    // The form starts with the bank button checked, so this click is a real change: toggled fires
    // and showView() runs. That is also what first ties the scroll bar and folder buttons to a
    // list.
    buttonCategory->click();
    btnImport->hide();
}

// Asks for a file and fills the import list from it. Without a document, the preferences or the
// list it returns before any dialog opens.
void Import_vst_kelta_keltb::fileOpenClicked()
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    auto* document = api != nullptr ? dynamic_cast<NS_Utilities_vst_kelta_keltb::TDocuSaveLoad*>(api->MAPI_qself())
                                    : nullptr;
    MemAPI_vst_kelta_keltb::IPrefsQuery* preferences = api != nullptr ? api->MAPI_prefs() : nullptr;
    if (document == nullptr || preferences == nullptr || m_importList == nullptr)
        return;
    document->DSL_setWorkingDirectry(preferences->getProperty(Addresses::WorkingDirectoryItem).toString());
    NS_Utilities_vst_kelta_keltb::FileDialogRequest request;
    request.start = document->DSL_getWorkingDirectry();
    request.filter = QString::fromLatin1(ImportFileFilter);
    m_filePath = NS_Utilities_vst_kelta_keltb::DialogHooks::runFileDialog(request).path;
    if (m_filePath.isEmpty())
        return;
    // The preference receives what the document returns as its working directory, not the chosen
    // path itself. The next call reads it back as the starting place of the dialog.
    document->DSL_setWorkingDirectry(m_filePath);
    preferences->setProperty(Addresses::WorkingDirectoryItem, document->DSL_getWorkingDirectry());
    {
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        preferences->setDefaultPreferences(settings);
    }
    const WaitCursor waiting(NS_Utilities_vst_kelta_keltb::mainThreadRunning());
    // Drops the search left from the previous file before new voices come in. The change reaches
    // ImportList::search() through textChanged.
    searchWord->setText(QString());
    // From here on an empty m_filePath means that the load failed, and the shown file name is
    // cleared with it.
    if (!m_importList->makeListFromFile(m_filePath))
        m_filePath.clear();
    if (!m_filePath.isEmpty()) {
        lblFileName->setText(fileNameOf(m_filePath));
        m_importList->repaint();
        selectChanged();
    } else {
        lblFileName->setText(QString());
    }
}

// Switches the list first, because everything after it acts on the list that is then current. The
// search word is applied again since a search reaches only the current list, and the focus proxies
// send keyboard focus from the radio buttons to the visible list.
void Import_vst_kelta_keltb::showView(int view)
{
    if (m_importList == nullptr)
        return;
    m_importList->setCurrentView(ImportList::ListView(view));
    m_importList->search(searchWord->text());
    buttonCategory->setFocusProxy(m_importList->currentList());
    buttonBank->setFocusProxy(m_importList->currentList());
}

void Import_vst_kelta_keltb::bankClicked()
{
    showView(ImportList::BankView);
}

void Import_vst_kelta_keltb::categoryClicked()
{
    showView(ImportList::CategoryView);
}

// A request that comes from the list is turned into a click on the radio button, so the button and
// the shown view stay in step. The click then reaches showView() through toggled.
void Import_vst_kelta_keltb::bankClick()
{
    buttonBank->click();
}

void Import_vst_kelta_keltb::categoryClick()
{
    buttonCategory->click();
}

// Decides whether the import button is shown. Selected voices with a target row come first, and
// otherwise two folders are compared, but only in the bank view. Only the first selected voice is
// checked here: with voices 7, 8 and 9 selected, 8 and 9 are not looked at until prepare() handles
// them.
void Import_vst_kelta_keltb::selectChanged()
{
    if (m_importList == nullptr || m_userBankList == nullptr)
        return;
    const QList<int> selection = m_importList->getSelectItemList();
    const int target = m_userBankList->list()->getCursorItem();
    bool importable = false;
    if (target >= 0 && !selection.isEmpty())
        importable = canImport(selection.first(), target);
    else if (m_importList->currentView() == ImportList::BankView)
        importable = canImport(m_importList->getCursorFolder(), m_userBankList->list()->getCursorFolder());
    btnImport->setVisible(importable);
}

// Looks up the bank of each side and asks the memory API for its kind. The tests run in order, so
// the lists are known to exist before they are asked. The voice number is only a by-product of the
// lookups, and both calls may overwrite it.
std::optional<Import_vst_kelta_keltb::BankKinds> Import_vst_kelta_keltb::bankKinds(int item, int target) const
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    unsigned sourceBank = 0;
    unsigned targetBank = 0;
    int number = 0;
    if (api == nullptr || m_importList == nullptr || m_userBankList == nullptr || item < 0 || target < 0 ||
        !m_importList->getVoiceBankNumber(item, &sourceBank, &number) ||
        !m_userBankList->getVoiceBankNumber(target, &targetBank, &number))
        return std::nullopt;
    return BankKinds{api->MAPI_getVoiceBankType(int(sourceBank)), api->MAPI_getVoiceBankType(int(targetBank))};
}

// Items that do not resolve give no kinds at all, so two unknown banks never count as equal.
bool Import_vst_kelta_keltb::canImport(int item, int target) const
{
    const std::optional<BankKinds> kinds = bankKinds(item, target);
    return kinds && kinds->source == kinds->target;
}

QString Import_vst_kelta_keltb::refusal(int item, int target) const
{
    const std::optional<BankKinds> kinds = bankKinds(item, target);
    if (!kinds || kinds->source == kinds->target)
        return {};
    // The kinds are known to differ here, so the source's kind alone picks the sentence.
    constexpr int DrumKind = 1;
    return kinds->source == DrumKind ? tr("A drum voice goes only into the drum user bank.")
                                     : tr("A normal voice goes only into a normal user bank.");
}

// Collects all that write() needs and changes nothing, which lets a run be given up before its
// first write.
std::optional<Import_vst_kelta_keltb::PreparedVoice> Import_vst_kelta_keltb::prepare(int item, int target) const
{
    PreparedVoice voice;
    voice.target = target;
    unsigned content = 0;
    // canImport() has to come first: it is what proves that both lists exist before they are used
    // in the rest of the condition. The content lookup also refuses voices whose content cannot be
    // imported.
    if (!canImport(item, target) || !m_importList->getVoiceContentNumber(item, &content) ||
        !m_userBankList->getVoiceBankNumber(target, &voice.bank, &voice.number))
        return std::nullopt;
    std::optional<QByteArray> data = m_importList->getVoiceData(content);
    if (!data)
        return std::nullopt;
    voice.data = std::move(*data);
    // The result is not needed, since canImport() has already resolved the same item.
    m_importList->getVoiceName(item, &voice.entry, &voice.name);
    return voice;
}

bool Import_vst_kelta_keltb::write(J7RIMemAPI_vst_kelta_keltb& api, PreparedVoice& voice)
{
    QByteArray related;
    const QByteArray entry = voice.entry.toLatin1();
    // A negative result means the voice was not stored. Returning here leaves the row's old name
    // in the list and the edit flag untouched.
    if (api.MAPI_setBankVoiceParam(entry.constData(), voice.data, related, int(voice.bank), voice.number) < 0)
        return false;
    // Only the overwritten row is renewed, so the list need not be rebuilt and its other rows stay
    // as they are.
    m_userBankList->list()->updateItem(voice.target, voice.name, {positionText(voice.number)}, false);
    api.MAPI_setIndParam(Addresses::EditFlag, Addresses::EditFlagAll, 0, 1, api.MAPI_dirtyAllFlags(),
                         MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    return true;
}

// Stores a single voice. It neither starts the transfer nor repaints the user bank list; the
// overload for several items does both at its end.
bool Import_vst_kelta_keltb::doImport(int item, int target)
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    std::optional<PreparedVoice> voice = prepare(item, target);
    return api != nullptr && voice && write(*api, *voice);
}

// Places follow the order of items: items 4, 9 and 2 with first target 10 go to rows 10, 11 and
// 12. If row 12 belongs to another bank or does not exist, only the first two are imported and the
// result is still true, because running out of places is not a failure.
bool Import_vst_kelta_keltb::doImport(const QList<int>& items, int firstTarget)
{
    J7RIMemAPI_vst_kelta_keltb* api = memapi();
    unsigned firstBank = 0;
    int number = 0;
    if (api == nullptr || m_userBankList == nullptr ||
        !m_userBankList->getVoiceBankNumber(firstTarget, &firstBank, &number))
        return false;
    const WaitCursor waiting;
    // The button is hidden during the run and its earlier state is restored at the end. repaint()
    // draws at once, which is needed because the event loop gets no turn while the import runs.
    const bool importShown = btnImport->isVisible();
    btnImport->hide();
    repaint();

    QList<PreparedVoice> run;
    bool ready = true;
    for (int i = 0; i < items.size(); ++i) {
        const int target = firstTarget + i;
        unsigned bank = 0;
        // The bank is compared for each row because consecutive rows of the list can cross from
        // one bank into the next.
        if (!m_userBankList->getVoiceBankNumber(target, &bank, &number) || bank != firstBank)
            break;
        std::optional<PreparedVoice> voice = prepare(items[i], target);
        if (!voice) {
            // One voice that cannot be prepared gives up the whole run, including the voices
            // already gathered.
            ready = false;
            break;
        }
        run.append(std::move(*voice));
    }
    bool written = ready;
    int writes = 0;
    for (PreparedVoice& voice : run) {
        // With ready false this stops at the first voice, so nothing is written. Otherwise it
        // stops at the first failed write and leaves the earlier ones in place.
        if (!ready || !write(*api, voice)) {
            written = false;
            break;
        }
        ++writes;
    }
    // Voices stored before a failure still have to be sent, so the count matters as well as the
    // result. A run with no voices and no failure also passes here and reports success.
    if (writes > 0 || written) {
        api->MAPI_synchronousBulkSendStart();
        m_userBankList->repaint();
    }
    btnImport->setVisible(importShown);
    return written;
}

// The target folder is resolved to its first row, so the cursor's place within the bank does not
// matter. A source bank with more voices than the target has rows is cut off by the bank check in
// doImport().
bool Import_vst_kelta_keltb::doBankImport(int sourceItem, int targetItem)
{
    if (m_importList == nullptr || m_userBankList == nullptr)
        return false;
    const QList<int> sources = m_importList->getFolderItemList(sourceItem);
    const QList<int> targets = m_userBankList->list()->getFolderItemList(targetItem);
    if (targets.isEmpty())
        return false;
    return doImport(sources, targets.first());
}

void Import_vst_kelta_keltb::importClicked()
{
    QtOptServer_vst_kelta_keltb::CAppServer::PrepareForBusyAction();
    if (m_importList == nullptr || m_userBankList == nullptr)
        return;
    const QList<int> selection = m_importList->getSelectItemList();
    const int target = m_userBankList->list()->getCursorItem();
    // Selected voices take precedence over folders, in the same order as in selectChanged(). The
    // view is not tested for the folder case because the button is offered for folders only in the
    // bank view.
    if (target >= 0 && !selection.isEmpty()) {
        doImport(selection, target);
        return;
    }
    const int source = m_importList->getCursorFolder();
    const int targetFolder = m_userBankList->list()->getCursorFolder();
    if (source >= 0 && targetFolder >= 0)
        doBankImport(source, targetFolder);
}

} // namespace ImportStore_vst_kelta_keltb
