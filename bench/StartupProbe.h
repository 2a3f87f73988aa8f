#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

// Prints the milliseconds since `clock` started once every watched window
// has been painted, and then quits the application unless told not to.
class PaintedProbe : public QObject {
public:
    PaintedProbe(std::vector<QWidget *> windows, const QElapsedTimer &clock, bool quit = true)
        : m_waiting(windows.begin(), windows.end()), m_clock(clock), m_quit(quit) {
        for (QWidget *w : windows)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && m_waiting.erase(watched) && m_waiting.empty()) {
            std::printf("startup_ms %.3f\n", m_clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            if (m_quit)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::set<QObject *> m_waiting;
    const QElapsedTimer &m_clock;
    bool m_quit;
};

// Prints the milliseconds to now, the first frame: from main (`clock`) and,
// where bench/startup.sh has told the wall clock's nanoseconds just before
// it started the process (STARTUP_EXEC_NS), from then, the loading of the
// libraries before main included.
inline void printFirstFrame(const QElapsedTimer &clock) {
    std::printf("frame_ms %.3f\n", clock.nsecsElapsed() / 1e6);
    if (const char *exec = std::getenv("STARTUP_EXEC_NS")) {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("exec_ms %.3f\n", (now.count() - std::atoll(exec)) / 1e6);
    }
    std::fflush(stdout);
}
