#pragma once

// A program a test starts and watches as a user's shell would: its standard
// output and error gathered as they come, its end and exit code. Killed
// when the test lets go of it while it still runs.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace RunEditorTest {

class RunEditorProcess {
public:
    // The environment is the test's own, without the offscreen platform,
    // with the leak suppressions of our libraries and no session bus (its
    // library keeps what it allocates to the end), and with `changes` (a
    // variable changed to the empty text is removed).
    RunEditorProcess(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& changes = QProcessEnvironment())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" LEAK_SUPPRESSIONS));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        for (const QString& name : changes.keys()) {
            if (changes.value(name).isEmpty())
                environment.remove(name);
            else
                environment.insert(name, changes.value(name));
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
    }
    ~RunEditorProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    RunEditorProcess(const RunEditorProcess&) = delete;
    RunEditorProcess& operator=(const RunEditorProcess&) = delete;

    // Everything the program wrote so far.
    QString output()
    {
        m_process.waitForReadyRead(0);
        m_output += QString::fromLocal8Bit(m_process.readAll());
        return m_output;
    }
    bool finished(int ms)
    {
        const bool done = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
        output();
        return done;
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    // Asks the program to end (SIGTERM).
    void terminate() { m_process.terminate(); }

private:
    QProcess m_process;
    QString m_output;
};

} // namespace RunEditorTest
