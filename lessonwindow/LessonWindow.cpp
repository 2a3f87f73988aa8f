/*
 * Lays four existing windows into the columns of one main window and hands them back as windows of
 * their own. The constructor builds only the surroundings: splitters, titles and scroll areas.
 * takeWindows moves the forms in, fits the window to the screen and sizes the parts;
 * giveWindowsBack undoes this. m_holding tells which state is in force and makes a repeated call
 * of either do nothing. Splitter sizes are stored as the user drags and are preferred to the
 * computed ones whenever the parts are arranged.
 */
#include "lessonwindow/LessonWindow.h"

#include "model/placement/LessonArrangement.h"
#include "model/placement/WindowLayout.h"
#include "ui/DisplayScale.h"
#include "ui/Form.h"
#include "ui/Icon.h"
#include "ui/KeptChoices.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Indices into m_parts, in the order the constructor fills it; the constructor, placeFront,
// retranslate and arrangeParts rely on that order.
enum { panelPart, planPart, frontPart, solidPart };

} // namespace

LessonWindow::LessonWindow(Form &panel, Form &plan, Form &front, Form &solid)
    : m_columns(new QSplitter(Qt::Horizontal)), m_middle(new QSplitter(Qt::Vertical)),
      m_right(new QSplitter(Qt::Vertical)) {
    setObjectName(QStringLiteral("LessonWindow"));
    setWindowTitle(QStringLiteral("Tobrane"));
    setWindowIcon(programIcon());
    m_parts = {makePart(panel, false, false), makePart(plan, true, true),
               makePart(front, true, true), makePart(solid, true, true)};
    m_columns->setObjectName(QStringLiteral("splColumns"));
    m_middle->setObjectName(QStringLiteral("splMiddle"));
    m_right->setObjectName(QStringLiteral("splRight"));
    m_columns->addWidget(m_parts[panelPart].frame);
    m_columns->addWidget(m_middle);
    m_columns->addWidget(m_right);
    // A first placement, so that the columns have their widgets before anything is sized;
    // arrangeParts may move the front view later.
    placeFront(false);
    for (QSplitter *splitter : {m_columns, m_middle, m_right}) {
        splitter->setChildrenCollapsible(false);
        // Kept as the user arranges it, not later: the arrangement made by
        // hand is the one to come back.
        connect(splitter, &QSplitter::splitterMoved, this, [this] { keepArrangement(); });
    }
    // The views take what the window gains, the panel keeps its width.
    m_columns->setStretchFactor(0, 0);
    m_columns->setStretchFactor(1, 1);
    m_columns->setStretchFactor(2, 1);
    setCentralWidget(m_columns);

    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this,
            [this] { isFullScreen() ? showNormal() : showFullScreen(); });
    retranslate();
}

// A scroll area deletes the widget it holds, so forms still laid in are taken out and left without
// a parent before the frames go.
LessonWindow::~LessonWindow() {
    if (!m_holding)
        return;
    Form::setHostWindow(nullptr);
    for (Part &part : m_parts) {
        part.scroll->takeWidget();
        part.form->setParent(nullptr, Qt::Window);
    }
}

// With `fills` the scroll area stretches the form to its viewport and scrolls only below the
// form's least size. Without it the form keeps its own size, as the panel does.
LessonWindow::Part LessonWindow::makePart(Form &form, bool titled, bool fills) {
    Part part{&form, new QWidget, nullptr, new QScrollArea, {}};
    auto *column = new QVBoxLayout(part.frame);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    if (titled) {
        part.title = new QLabel;
        part.title->setAlignment(Qt::AlignCenter);
        column->addWidget(part.title);
    }
    part.scroll->setFrameShape(QFrame::NoFrame);
    part.scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    part.scroll->setWidgetResizable(fills);
    column->addWidget(part.scroll, 1);
    return part;
}

// insertWidget moves a widget that already sits in this splitter or in another, so a later call
// can switch between the two placements. One column ends with two parts, the other with one.
void LessonWindow::placeFront(bool underPlan) {
    m_middle->insertWidget(0, m_parts[planPart].frame);
    if (underPlan) {
        m_middle->insertWidget(1, m_parts[frontPart].frame);
        m_right->insertWidget(0, m_parts[solidPart].frame);
    } else {
        m_right->insertWidget(0, m_parts[frontPart].frame);
        m_right->insertWidget(1, m_parts[solidPart].frame);
    }
    for (QSplitter *column : {m_middle, m_right})
        for (int k = 0; k < column->count(); ++k)
            column->setStretchFactor(k, 1);
}

// The panel is left out because its title is null.
void LessonWindow::retranslate() {
    m_parts[planPart].title->setText(tr("平面図・側面図"));
    m_parts[frontPart].title->setText(tr("正面図"));
    m_parts[solidPart].title->setText(tr("立体図"));
}

void LessonWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Compares addresses, so it answers also while the forms are windows of their own; null for a form
// that is not one of the four.
QWidget *LessonWindow::partOf(const Form &form) const {
    for (const Part &part : m_parts)
        if (part.form == &form)
            return part.frame;
    return nullptr;
}

void LessonWindow::takeWindows() {
    if (m_holding)
        return;
    m_holding = true;
    for (Part &part : m_parts) {
        // Read before the form is laid in, because the layout may resize it; giveWindowsBack
        // restores this size.
        part.windowSize = part.form->size();
        part.form->hide();
        part.scroll->setWidget(part.form);
        // Changing the flags hides a widget, so show() has to come after it.
        part.form->setWindowFlags(Qt::Widget);
        part.form->show();
    }
    fitToScreen();
    show();
    // Only a shown window knows the margins of its frame.
    fitToScreen();
    // Comes after the window is shown and fitted, since arrangeParts reads the width and height of
    // m_columns.
    arrangeParts();
    Form::setHostWindow(this);
}

void LessonWindow::fitToScreen() {
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    // resize takes the size without the frame while move places the frame itself, so only the size
    // is reduced: where the frame adds 16 to the width, 1920 becomes 1904.
    const QSize margins = frameGeometry().size() - size();
    const QRect area = shownOn->availableGeometry();
    const ScreenRect r = singleWindowFrame({area.left(), area.top(), area.width(), area.height()},
                                           area.width(), area.height());
    resize(r.width - margins.width(), r.height - margins.height());
    move(r.left, r.top);
}

void LessonWindow::giveWindowsBack() {
    if (!m_holding)
        return;
    m_holding = false;
    hide();
    for (Part &part : m_parts) {
        // The scroll area has to give up the form before it becomes a window again; the saved size
        // then replaces the one it had in the layout.
        part.scroll->takeWidget();
        part.form->setParent(nullptr, Qt::Window);
        part.form->resize(part.windowSize);
        part.form->moveTo(part.form->layoutLeft(), part.form->layoutTop());
    }
    // The other windows open over the plan and side view again, once it is a
    // window of its own.
    Form::setHostWindow(m_parts[planPart].form);
}

// The name joins splitter, scale and available area, for example "columns 1.5 1920x1040".
QString LessonWindow::arrangementName(const char *splitter) const {
    // An arrangement made at one scale on one screen is no good on another.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize area = shownOn ? shownOn->availableGeometry().size() : QSize();
    return QStringLiteral("%1 %2 %3x%4")
        .arg(QLatin1String(splitter))
        .arg(displayScale())
        .arg(area.width())
        .arg(area.height());
}

void LessonWindow::arrangeParts() {
    if (!m_holding)
        return;
    const Part &plan = m_parts[planPart];
    const QMargins margins = plan.frame->layout()->contentsMargins();
    LessonRoom room;
    room.width = m_columns->width();
    room.height = m_columns->height();
    room.panelWidth = m_parts[panelPart].form->width();
    room.handle = m_columns->handleWidth();
    // What a part needs around its form. With the margins and spacing of 2 from makePart,
    // partWidth is 4, and a title 20 high makes partHeight 26.
    room.partWidth = margins.left() + margins.right();
    room.partHeight = margins.top() + margins.bottom() + plan.frame->layout()->spacing() +
                      plan.title->sizeHint().height();
    const LessonArrangement a =
        arrangeLesson(room, plan.form->growingView(), m_parts[frontPart].form->growingView());
    // Has to precede restoreArrangement, which checks the kept sizes against the number of parts
    // each splitter holds now.
    placeFront(a.frontUnderPlan);
    if (restoreArrangement())
        return;
    m_columns->setSizes({a.panel, a.middle, a.right});
    // Only the column with two parts has heights to share; the single part of the other fills it.
    QSplitter *twoParts = a.frontUnderPlan ? m_middle : m_right;
    twoParts->setSizes({a.upper, a.lower});
}

std::array<LessonWindow::Splitter, 3> LessonWindow::splitters() const {
    // A screen's full size bounds what a splitter can have had, in full
    // screen too.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize side = shownOn ? shownOn->geometry().size() : QSize();
    return {{{m_columns, "columns", side.width()},
             {m_middle, "middle", side.height()},
             {m_right, "right", side.height()}}};
}

bool LessonWindow::restoreArrangement() {
    const std::array<Splitter, 3> all = splitters();
    std::array<QList<int>, 3> sizes;
    bool fits = true;
    // Goes on after a failure, so that each damaged entry is dropped in the same pass. No splitter
    // is touched until all three have passed.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString name = arrangementName(all[i].name);
        const std::optional<QList<int>> kept = keptLayoutArrangement(name);
        if (!kept) {
            fits = false;
            continue;
        }
        sizes[i] = *kept;
        if (!arrangementFits(std::vector<int>(kept->begin(), kept->end()),
                             static_cast<std::size_t>(all[i].splitter->count()), all[i].extent)) {
            // Damaged (by hand, or by another program): dropped, so that it
            // is neither tried again nor ever written back.
            keepLayoutArrangement(name, {});
            fits = false;
        }
    }
    if (!fits)
        return false;
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].splitter->setSizes(sizes[i]);
    return true;
}

// Stores all three although only one was moved, because restoreArrangement needs an entry for
// each. setSizes does not emit splitterMoved, so a computed arrangement is not stored until the
// user drags a handle.
void LessonWindow::keepArrangement() const {
    for (const Splitter &s : splitters())
        keepLayoutArrangement(arrangementName(s.name), s.splitter->sizes());
}

void LessonWindow::closeEvent(QCloseEvent *event) {
    // Closing the one window ends the program, as closing the panel does.
    event->accept();
    QCoreApplication::exit(0);
}
