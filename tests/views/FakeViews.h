/*
 * Replaces the panel and both scene views so that a presenter can be driven and inspected without
 * windows. Panel calls are appended to a list, which keeps their order, while the views overwrite
 * their fields, so a test sees just the latest state. Drawing lands in recording canvases and
 * ticks come from a hand-driven timer. These are handed out by reference, so a fake has to outlive
 * the presenter that uses it.
 */
#pragma once

#include "tests/support/TestPlatform.h"
#include "views/FrontView.h"
#include "views/PanelControls.h"
#include "views/PlanSideView.h"

#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <vector>

// The panel as a run sees it: its calls recorded, runTimer ticked by hand.
class FakePanel : public PanelControls {
public:
    void lockForRun() override { calls.push_back("lock"); }
    void unlockAfterRun() override { calls.push_back("unlock"); }
    void disableSave() override { calls.push_back("disableSave"); }
    Timer &drawTimer() override { return timer; }
    ManualTimer timer;
    std::vector<std::string> calls;
};

struct PlacedLine {
    double x = 0, top = 0, bottom = 0;
    bool operator==(const PlacedLine &) const = default;
};

struct Point2 {
    double x = 0, y = 0;
    bool operator==(const Point2 &) const = default;
};

// The plan and side view as the presenter sees it: what it was last told.
class FakePlanSideView : public PlanSideView {
public:
    Canvas &planSideCanvas() override { return canvas; }
    // at() throws for an index other than 0 or 1, so a wrong index fails the test instead of
    // writing past the array.
    void showCrossingLabel(int index, const QString &text) override { labels.at(index) = text; }
    // Empties both optionals, which keeps a hidden label distinct from one shown with an empty
    // text.
    void hideCrossingLabels() override { labels = {}; }
    void placeMarker(PlanSideMarker marker, double x, double y) override {
        markers[marker == PlanSideMarker::Plan ? 0 : 1] = {x, y};
    }
    void placeGuideLine(GuideSide side, int index, double x, double top, double bottom) override {
        lines[side == GuideSide::Far ? 0 : 1].at(index) = {x, top, bottom};
    }
    void enableRunButton(RunButton button, bool enabled) override {
        // The enum's value is the array index, so its order has to match the question, graph, save
        // order of the field, and a new button needs a larger array.
        buttons[static_cast<int>(button)] = enabled;
    }
    void showPaused(bool p) override { paused = p; }
    void showStepping(bool enabled, int shown, int count) override {
        stepping = enabled;
        steppingAt = shown;
        steppingOf = count;
    }

    RecordingCanvas canvas;
    std::array<std::optional<QString>, 2> labels;   // shown captions
    std::array<Point2, 2> markers;                  // plan, side
    std::array<std::array<PlacedLine, 3>, 2> lines; // far, near
    std::array<bool, 3> buttons{};                  // question, graph, save
    bool paused = false;
    bool stepping = false;
    int steppingAt = 0, steppingOf = 0;
};

// The front view as the presenter sees it.
class FakeFrontView : public FrontView {
public:
    Canvas &frontCanvas() override { return canvas; }
    void showCrossingLabel(int index, const QString &text) override { labels.at(index) = text; }
    void hideCrossingLabels() override { labels = {}; }
    void placeMarker(double x, double y) override { marker = {x, y}; }
    void showReadouts(const Readouts &r) override {
        // An absent kappa leaves the sixth entry as it was: the old list is read while the new one
        // is being built, before the assignment replaces it.
        readouts = {QString::fromStdString(r.x),
                    QString::fromStdString(r.y),
                    QString::fromStdString(r.z),
                    QString::fromStdString(r.theta),
                    QString::fromStdString(r.lambda),
                    r.kappa ? QString::fromStdString(*r.kappa) : readouts.value(5)};
    }
    // Restores the same six placeholders the list starts with, so cleared and never filled look
    // alike to a test.
    void clearReadouts() override { readouts = QStringList(6, QStringLiteral("caption")); }
    // The second label is dropped; a test can check the volume's caption alone.
    void showVolumeAndArea(const LabelText &v, const LabelText &) override {
        volume = QString::fromStdString(v.caption);
    }

    RecordingCanvas canvas;
    std::array<std::optional<QString>, 2> labels;
    Point2 marker;
    QStringList readouts = QStringList(6, QStringLiteral("caption"));
    QString volume;
};
