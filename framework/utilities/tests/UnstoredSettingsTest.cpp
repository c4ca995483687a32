// A settings store that refuses writes (here a full home: no file may grow
// past four bytes) is told to the person once while it keeps refusing, its
// file keeps what it held, and the next change after it takes writes again
// is stored.
#include "framework/utilities/SettingsFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <sys/resource.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// While it lives, no file of the process may grow past `bytes`, as on a
// full disk; a write that would is refused (EFBIG), without the signal.
class FullHome {
public:
    explicit FullHome(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit full = m_limit;
        full.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullHome()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

// What the process writes on standard error while it lives, through a pipe
// (a file, as the test framework's capture uses, could not grow in a full
// home); the text is short enough for the pipe's buffer.
class StandardErrorPipe {
public:
    StandardErrorPipe()
    {
        std::fflush(stderr);
        if (::pipe(m_pipe) == 0) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_pipe[1], STDERR_FILENO);
        }
    }
    ~StandardErrorPipe() { take(); }

    // Ends the capture; what was written.
    std::string take()
    {
        if (m_saved < 0)
            return m_text;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
        ::close(m_pipe[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_pipe[0], buffer, sizeof buffer)) > 0;)
            m_text.append(buffer, static_cast<std::size_t>(n));
        ::close(m_pipe[0]);
        return m_text;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    std::string m_text;
};

QList<QMessageBox*> notices()
{
    QList<QMessageBox*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box != nullptr && box->objectName() == QStringLiteral("unstoredSettingsNotice") && box->isVisible())
            shown.append(box);
    return shown;
}

void closeNotices()
{
    for (QMessageBox* box : notices())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const char* key, int value)
{
    UserSettings store(QStringLiteral("org"), QStringLiteral("app"));
    store.setValue(QLatin1String(key), value);
}

class UnstoredSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        closeNotices(); // an earlier test's store may have refused writes
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
        write("autoStart", 1);
        file = QDir(home.path()).filePath("org/app.conf");
        stored = bytesOf(file);
        ASSERT_TRUE(stored.contains("autoStart=1"));
    }
    void TearDown() override
    {
        closeNotices();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
    }

    QTemporaryDir home;
    QTemporaryDir system;
    QString file;
    QByteArray stored;
};

TEST_F(UnstoredSettingsTest, ARefusingStoreIsToldOnceAndKeepsItsFileWhole)
{
    StandardErrorPipe error;
    {
        FullHome full(4);
        write("autoStart", 0);
        write("port", 3);
        const UserSettings reader(QStringLiteral("org"), QStringLiteral("app"));
        EXPECT_EQ(reader.value("autoStart").toInt(), 0) << "the running editor keeps its change";
        write("port", 4);
    }
    const std::string told = error.take();
    EXPECT_EQ(bytesOf(file), stored) << "the old file is whole";
    const std::string line = "could not be stored in " + file.toStdString();
    ASSERT_NE(told.find(line), std::string::npos) << told;
    EXPECT_EQ(told.find(line, told.find(line) + 1), std::string::npos) << "told once: " << told;
    const QList<QMessageBox*> shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front()->text().contains(file));

    // With room again the next change is stored, and a later refusal is told anew.
    closeNotices();
    write("autoStart", 0);
    EXPECT_TRUE(bytesOf(file).contains("autoStart=0"));
    StandardErrorPipe again;
    {
        FullHome full(4);
        write("autoStart", 1);
    }
    EXPECT_NE(again.take().find(line), std::string::npos);
    EXPECT_EQ(notices().size(), 1);
    EXPECT_TRUE(bytesOf(file).contains("autoStart=0"));
}

} // namespace
