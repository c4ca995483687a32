// The editors on one document tell themselves apart: each claims the lowest
// number no other editor holds on it, whatever path names the document, and
// a number withdrawn is free for the next editor.
#include "framework/utilities/DocumentClaim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using NS_Utilities_vst_kelta_keltb::DocumentClaim;

namespace {

// A runtime folder of the test's own, private to the user as the user's is.
class DocumentClaims : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner));
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            kept = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(documents.path() + QStringLiteral("/songs")));
        for (const QString& name : {QStringLiteral("songs/first.V4E"), QStringLiteral("songs/second.V4E")}) {
            QFile file(documents.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        if (kept)
            qputenv("XDG_RUNTIME_DIR", *kept);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString document(const char* name) const { return documents.filePath(QString::fromLatin1(name)); }

    QTemporaryDir runtime;
    QTemporaryDir documents;
    std::optional<QByteArray> kept;
};

TEST_F(DocumentClaims, EachEditorOnADocumentTakesTheLowestFreeNumber)
{
    EXPECT_EQ(DocumentClaim::firstFree(document("songs/first.V4E")), 1);
    auto first = std::make_unique<DocumentClaim>(document("songs/first.V4E"));
    EXPECT_EQ(first->number(), 1);
    EXPECT_EQ(DocumentClaim::firstFree(document("songs/first.V4E")), 2);
    // The same document by another path; another document.
    const DocumentClaim second(document("songs/../songs/./first.V4E"));
    EXPECT_EQ(second.number(), 2);
    const DocumentClaim other(document("songs/second.V4E"));
    EXPECT_EQ(other.number(), 1);
    // The first editor goes: its number is free again, the second keeps its.
    first.reset();
    EXPECT_EQ(DocumentClaim::firstFree(document("songs/first.V4E")), 1);
    const DocumentClaim third(document("songs/first.V4E"));
    EXPECT_EQ(third.number(), 1);
    const DocumentClaim fourth(document("songs/first.V4E"));
    EXPECT_EQ(fourth.number(), 3);
    EXPECT_EQ(DocumentClaim::firstFree(document("songs/first.V4E")), 4);
}

} // namespace
