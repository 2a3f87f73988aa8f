#pragma once

#include "ui/Platform.h"

#include <random>

class QtMessageBoxes : public MessageBoxes {
public:
    void show(const QString &title, const QString &text, MessageIcon icon) override;
    bool ask(const QString &title, const QString &text) override;
};

// Uniform draws from a generator seeded once from the clock.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    float next() override;

private:
    std::mt19937 m_generator;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> create() override;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

// QFileDialog and QPrintDialog, centred over the window they belong to.
class QtOutputDialogs : public OutputDialogs {
public:
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                         const QString &filter, const QString &suffix) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    int chooseItem(QWidget *parent, const QString &title, const QString &label,
                   const QStringList &items, int current) override;
    std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label,
                                   const QString &text) override;
};

// A write to a pipe whose reader has gone, or beyond the file size limit,
// fails with EPIPE or EFBIG, which the export reports, instead of raising the
// signal that would end the program.
void ignoreWriteSignals();

// The program's own seams, for main.
struct RealPlatform {
    QtMessageBoxes boxes;
    ClockRandom random;
    QtTimerFactory timers;
    QtBeeper beeper;
    QtOutputDialogs dialogs;
    Platform platform{boxes, random, timers, beeper, dialogs};
};
