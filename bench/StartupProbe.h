#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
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
