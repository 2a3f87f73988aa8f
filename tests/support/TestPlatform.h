#pragma once

#include "ui/Canvas.h"
#include "ui/DrawingSurface.h"
#include "ui/Platform.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

// A drawing primitive as the views asked for it: the drawing surface's own
// record, clears included.
using Primitive = DrawOp;

// The primitives by their colour's palette index.
Primitive clearOp();
Primitive lineOp(double x1, double y1, double x2, double y2, int colour);
Primitive circleOp(double x, double y, double radius, int colour);
Primitive pointOp(double x, double y, int colour);
std::ostream &operator<<(std::ostream &out, const Primitive &p);

// Every primitive a canvas is asked for, in order, as a drawing surface
// records it.
class RecordingCanvas : public Canvas {
public:
    static int index(PaletteColour colour) { return static_cast<int>(colour); }
    void clear() override { ops.push_back(clearOp()); }
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override {
        ops.push_back({DrawOp::Line, x1, y1, x2, y2, colour});
    }
    void circle(double x, double y, double radius, PaletteColour colour) override {
        ops.push_back({DrawOp::Circle, x, y, radius, 0, colour});
    }
    void point(double x, double y, PaletteColour colour) override {
        ops.push_back({DrawOp::Point, x, y, 0, 0, colour});
    }
    std::vector<Primitive> ops;
};

struct ShownBox {
    QString title;
    QString text; // lines separated by CR LF
    MessageIcon icon;
};

struct AskedBox {
    QString title;
    QString text;
};

// Records every box and returns at once; `onShow` runs while the box would
// be open (a test may look at the state then). Questions are recorded apart
// and answered from `answers`, then with `unscriptedAnswer`.
class RecordingMessageBoxes : public MessageBoxes {
public:
    void show(const QString &title, const QString &text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
        if (onShow)
            onShow(shown.back());
    }
    bool ask(const QString &title, const QString &text) override {
        asked.push_back({title, text});
        if (answers.empty())
            return unscriptedAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<ShownBox> shown;
    std::function<void(const ShownBox &)> onShow;
    std::vector<AskedBox> asked;
    std::deque<bool> answers;
    bool unscriptedAnswer = true;
};

// Hands out the queued draws, then `fallback`.
class ScriptedRandom : public RandomSource {
public:
    float next() override {
        ++draws;
        if (queue.empty())
            return fallback;
        const float u = queue.front();
        queue.pop_front();
        return u;
    }
    std::deque<float> queue;
    float fallback = 0.5f;
    int draws = 0;
};

// A timer that only ticks when a test says so.
class ManualTimer : public Timer {
public:
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }
    // One tick, delivered only while the timer is enabled; false otherwise.
    bool tick() {
        if (!m_enabled)
            return false;
        fire();
        return true;
    }

private:
    int m_interval = 0;
    bool m_enabled = false;
};

class ManualTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> create() override;
    // The timers in the order they were created.
    std::vector<ManualTimer *> created;
};

class CountingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// Answers the save dialogs with the paths queued in `savePaths`, then with
// `savePath`, the open dialog with `openPath` (empty: cancelled), and the print
// dialog with a PDF printer writing to `printTo` (empty: cancelled), the
// line asked for with `typed`; records what was asked.
class ScriptedOutputDialogs : public OutputDialogs {
public:
    struct SaveAsked {
        QString title, suggested, filter, suffix;
    };
    QString saveFileName(QWidget *, const QString &title, const QString &suggested,
                         const QString &filter, const QString &suffix) override {
        saves.push_back({title, suggested, filter, suffix});
        if (savePaths.empty())
            return savePath;
        const QString path = savePaths.front();
        savePaths.pop_front();
        return path;
    }
    QString openFileName(QWidget *, const QString &title, const QString &) override {
        opensAsked.push_back(title);
        return openPath;
    }
    bool choosePrinter(QWidget *, QPrinter &printer) override;
    // Answers with `chosen`, or with the item chosen at first while that is
    // -2; records the items offered.
    int chooseItem(QWidget *, const QString &, const QString &, const QStringList &items,
                   int current) override {
        choicesOffered.push_back(items);
        return chosen == -2 ? current : chosen;
    }
    // Answers with `typed` (none: cancelled); records the texts offered.
    std::optional<QString> askText(QWidget *, const QString &, const QString &,
                                   const QString &text) override {
        textsOffered.push_back(text);
        return typed;
    }
    int chosen = -2;
    std::vector<QStringList> choicesOffered;
    std::optional<QString> typed;
    std::vector<QString> textsOffered;
    std::deque<QString> savePaths;
    QString savePath;
    QString openPath;
    std::vector<QString> opensAsked;
    QString printTo;
    std::vector<SaveAsked> saves;
    int printsAsked = 0;
};

// The seams of a test: nothing is shown, nothing ticks by itself.
struct TestPlatform {
    RecordingMessageBoxes boxes;
    ScriptedRandom random;
    ManualTimerFactory timers;
    CountingBeeper beeper;
    ScriptedOutputDialogs dialogs;
    Platform platform{boxes, random, timers, beeper, dialogs};
};
