// An add-on for the loading tests, built once per way of behaving: it
// answers GP_queryInterface with its name (TestAddOnName) and the number of
// its GP_initialize calls (TestAddOnInitialisations).
#include "genericeditor/tests/CountedAddOn.h"
#include "genericeditor/tests/TestAddOnQueries.h"

namespace {

using namespace GenericEditor_vst_kelta_keltb;

class TestAddOn final : public ShellTest::CountedAddOn {
public:
    int GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI*, MemAPI_vst_kelta_keltb::IClientServices*) override
    {
        // GP_terminate leaves the count alone, so initialise, terminate, initialise reads 2 on the
        // same object.
        ++m_initialisations;
        return 0;
    }
    int GP_terminate() override { return 0; }
    int GP_uiEvent(unsigned int) override { return 0; }
    int GP_editorCount(int*) override { return 0; }
    TGP_Information* GP_inforamtion(int, int*) override { return nullptr; }
    void GP_releaseInformation(TGP_Information* info) override { delete info; }
    QWidget* GP_create(int, int*) override { return nullptr; }
    IEditorExtensions* GP_extension(QWidget*, int*) override { return nullptr; }
    void* GP_queryInterface(const QUuid& id) override
    {
        // The cast only fits the void* result; the caller may read the name but not write to it.
        if (id == ShellTest::TestAddOnName)
            return const_cast<char*>(TEST_ADDON_NAME);
        // This points at the live counter, so later initialisations show through it, and it
        // dangles once the add-on is deleted.
        if (id == ShellTest::TestAddOnInitialisations)
            return &m_initialisations;
        return nullptr;
    }

private:
    int m_initialisations = 0;
};

} // namespace

#if defined(TEST_ADDON_KIND_unresolved)
extern "C" int shell_test_symbol_nobody_defines();
#endif

#if !defined(TEST_ADDON_KIND_nofactory)
// C linkage keeps the name unmangled for a lookup by string, and default visibility exports it
// even from a build that hides symbols.
extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j7r_factory()
{
#if defined(TEST_ADDON_KIND_nullfactory)
    return nullptr;
#elif defined(TEST_ADDON_KIND_unresolved)
    // Calling the undefined function keeps its reference in the library; eager binding fails at
    // load, lazy binding only at this call.
    return shell_test_symbol_nobody_defines() != 0 ? new TestAddOn : nullptr;
#else
    return new TestAddOn;
#endif
}
#endif
