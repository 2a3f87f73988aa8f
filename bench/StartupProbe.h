#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <set>
#include <vector>

// Quits the application once every watched window has been painted, and
// prints the milliseconds since `clock` started.
class PaintedProbe : public QObject {
public:
    PaintedProbe(std::vector<QWidget *> windows, const QElapsedTimer &clock)
        : m_waiting(windows.begin(), windows.end()), m_clock(clock) {
        for (QWidget *w : windows)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && m_waiting.erase(watched) && m_waiting.empty()) {
            std::printf("startup_ms %.3f\n", m_clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::set<QObject *> m_waiting;
    const QElapsedTimer &m_clock;
};
