#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Everything the program reaches outside itself goes through these seams, so
// that tests can record or drive it: modal message boxes, the random source,
// timers, the system beep, the dialogs that save
// and print, and the file system root.

enum class MessageIcon { Error, Warning, Information };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with one OK; lines of `text` are separated by CR LF. Returns
    // when the user has closed it.
    virtual void show(const QString &title, const QString &text, MessageIcon icon) = 0;
    // A modal question with the buttons はい and いいえ, いいえ the default
    // (Enter) and the escape button; true when the user answered はい.
    virtual bool ask(const QString &title, const QString &text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw in [0, 1), single precision.
    virtual float next() = 0;
};

// A timer with an interval and an enabled flag; ticks call the handler while
// it is enabled.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void fire() {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> create() = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The modal dialogs that send a picture out of the program: the file to save
// it in, the printer to print it on.
class OutputDialogs {
public:
    virtual ~OutputDialogs() = default;
    // The path to save to, asked over `parent` with the platform's file dialog,
    // which asks before replacing an existing file. `filter` lists the file
    // types, ";;" between them; a name without an extension gets that of the
    // type chosen, `suffix` while none is. Empty when the user cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                                 const QString &filter, const QString &suffix) = 0;
    // The existing file to open, asked over `parent` with the platform's file
    // dialog showing the types of `filter`. Empty when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter) = 0;
    // The printer and its settings chosen in the print dialog over `parent`;
    // false when the user cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
    // The index of the one of `items` the user chose over `parent` in a small
    // dialog titled `title` that asks `label`, `current` chosen at first; -1
    // when the user cancelled.
    virtual int chooseItem(QWidget *parent, const QString &title, const QString &label,
                           const QStringList &items, int current) = 0;
    // The line the user typed over `parent` in a small dialog titled `title`
    // that asks `label`, `text` there at first; none when the user cancelled.
    virtual std::optional<QString> askText(QWidget *parent, const QString &title,
                                           const QString &label, const QString &text) = 0;
};

struct Platform {
    MessageBoxes &boxes;
    RandomSource &random;
    TimerFactory &timers;
    Beeper &beeper;
    OutputDialogs &dialogs;
    // Top of the file system the file window shows; "/" in the program.
    QString fileSystemRoot = QStringLiteral("/");
};
