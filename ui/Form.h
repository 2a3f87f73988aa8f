#pragma once

#include "model/placement/LessonArrangement.h"

#include <QWidget>

class DrawingSurface;
class QPushButton;
class QWindow;

// A top-level window of the program: fixed client size, frame position and
// size kept in layout units as doubles, the program's caption, icon and font,
// a default button that Return and Enter press and an escape button that
// Escape presses.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Frame position (left, top) and client size in layout units.
    void setLayoutGeometry(double left, double top, double width, double height);
    // Frame position (left, top) in layout units of a window built from
    // layouts whose sizes are kept in layout units (setLayoutSize,
    // setLayoutMargins, setLayoutSpacing): in a window of its own it takes
    // the size its layout asks for, fixed.
    void setLayoutPlace(double left, double top);
    double layoutLeft() const { return m_left; }
    double layoutTop() const { return m_top; }
    // Move the frame to (left, top) in layout units; a shown window as near
    // there as keeps it on the screen's available area.
    void moveTo(double left, double top);

    // Size, place, controls, fonts and drawings again at the display scale
    // in force (setDisplayScale calls it for every window). A window whose
    // size a layout manager keeps grows or shrinks by the change of scale.
    void applyDisplayScale();

    // The button that Return and Enter press while it is enabled; it also
    // takes the keyboard focus when the window opens.
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const { return m_defaultButton; }

    // The button that Escape presses while it is enabled: the window's
    // "close" or "cancel".
    void setEscapeButton(QPushButton *button) { m_escapeButton = button; }
    QPushButton *escapeButton() const { return m_escapeButton; }

    // The window the program's secondary windows open centred over, kept on
    // the screen: the one window while the views are laid into it, else the
    // view they belong to. Null: every window at its laid-out place. They
    // are transient for it, so that the window manager keeps them above it,
    // also while it is full screen; those open go over to a new host and
    // are centred over it.
    static void setHostWindow(QWidget *host);
    // Whether this window opens over the host window (the default) rather
    // than at its laid-out place: false for the windows that live from
    // start-up to the end.
    void setOpensOverHost(bool over) { m_opensOverHost = over; }

    // Laid into another window, a window built from layouts grows with the
    // room it is given: its size is no longer fixed, and its layout gives
    // what it gains to `drawing`, which stretches (its zoom follows its
    // size), never taller than its proportions let it be at the window's
    // width, so that what lies below it stays right under it and the room
    // left over is below all. In a window of its own the window keeps its
    // laid-out size and the drawing its zoom 1.
    void setGrowsWhenLaidIn(DrawingSurface *drawing);
    // The window's extent around its growing drawing, as its layout asks for
    // it at the display scale in force (only for a window that grows).
    GrowingView growingView() const;
    // In a window of its own: the client size `size` where that is smaller
    // than the laid-out size, the growing drawing at the zoom that fits it,
    // what lies below it right under it; the laid-out size where it is not
    // (only for a window that grows).
    void setShrunkSize(const QSize &size);
    // The client size as laid out at the display scale in force; for a
    // window whose size a layout manager keeps, its size.
    virtual QSize laidOutSize() const;
    // The frame's place as laid out (setLayoutGeometry, setLayoutPlace) at the
    // display scale in force, whatever moved it since; for a window placed
    // otherwise, where its frame stands.
    QPoint laidOutPlace() const;

    // Show the window, or bring it forward when it is open already.
    void showInFront();

    // Whether the title bar's close box leaves the window open: for the
    // windows the program draws into at any time. The program's own closing
    // still closes them.
    void setKeptOpenOnTitleBarClose(bool kept) { m_keptOpen = kept; }

signals:
    // The interface's language changed and the window has written its texts
    // again; texts the window takes from elsewhere are to be given again.
    void retranslated();
    // The window manager put its frame round the window: the frame's size is
    // known only from then on.
    void framed();

protected:
    // Write every text of the window in the interface's language: each
    // window's constructor calls it once its controls exist, and a change of
    // language calls it again.
    virtual void retranslate() {}
    // After the window was laid out again at a new display scale: for what a
    // window places or sizes from its fonts itself.
    virtual void displayScaleChanged() {}
    // The window's layouts at work now, the outer ones first: also hidden
    // (Qt lays out a hidden widget only once it is shown), its controls stand
    // at their places.
    void activateLayouts();

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Tells `framed` when the window manager has put its frame round the
    // window.
    void noticeFrame();
    // The windows open over the host whose transient parent is another
    // window shown again, transient for the host.
    static void showOverHost();
    // The host window's own window, whose transient this window is while it
    // opens over the host; null for a window that does not, or while there
    // is no host.
    QWindow *transientHost() const;
    // The frame's place in pixels for (m_left, m_top), kept on the screen.
    QPoint placeOnScreen() const;
    void place();
    // A window built from layouts, as a window of its own (its laid-out
    // size, fixed) or laid into another one (at least its layout's least
    // size; larger where it grows).
    void constrainSize();

    double m_left = 0;
    double m_top = 0;
    double m_width = 0; // client size in layout units; 0 when not fixed
    double m_height = 0;
    double m_scale = 1; // the display scale the pixels were last made at
    QPoint m_placedAt;  // where moveTo put the frame
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_escapeButton = nullptr;
    bool m_keptOpen = false;
    bool m_opensOverHost = true;
    std::optional<QPointF> m_laidOutPlace; // layout units, as laid out
    bool m_sizedByLayout = false;
    bool m_shrunk = false;      // a window of its own smaller than laid out
    QSize m_unshrunkSize;       // its client size before it was shrunk
    QSize m_frameMargins{0, 0}; // what the frame adds to the client size, as last seen
    DrawingSurface *m_growing = nullptr;
};
