#pragma once

// A FIFO at a path, and a writer that keeps trying to open it while the
// watch lives: it gets in only while a reader has the FIFO open, so
// opened() tells whether anybody opened it for reading (and every reader
// that waits for a writer is let go, with nothing to read).

#include <QString>
#include <QFile>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace UtilitiesTest {

class FifoWatch {
public:
    explicit FifoWatch(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_writer = std::thread([this] {
            while (!m_stop) {
                const int descriptor = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (descriptor >= 0) {
                    m_opened = true;
                    ::close(descriptor);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~FifoWatch()
    {
        m_stop = true;
        m_writer.join();
        ::unlink(m_path.constData());
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool made() const { return m_made; }
    bool opened() const { return m_opened; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};

} // namespace UtilitiesTest
