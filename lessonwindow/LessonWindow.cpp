#include "lessonwindow/LessonWindow.h"

#include "model/WindowLayout.h"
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

enum { panelPart, planPart, frontPart, solidPart };

} // namespace

LessonWindow::LessonWindow(Form &panel, Form &plan, Form &front, Form &solid)
    : m_columns(new QSplitter(Qt::Horizontal)), m_right(new QSplitter(Qt::Vertical)) {
    setObjectName(QStringLiteral("LessonWindow"));
    setWindowTitle(QStringLiteral("Tobrane"));
    setWindowIcon(programIcon());
    m_parts = {makePart(panel, false, false), makePart(plan, true, false),
               makePart(front, true, false), makePart(solid, true, true)};
    m_columns->setObjectName(QStringLiteral("splColumns"));
    m_right->setObjectName(QStringLiteral("splRight"));
    m_columns->addWidget(m_parts[panelPart].frame);
    m_columns->addWidget(m_parts[planPart].frame);
    m_right->addWidget(m_parts[frontPart].frame);
    m_right->addWidget(m_parts[solidPart].frame);
    m_columns->addWidget(m_right);
    for (QSplitter *splitter : {m_columns, m_right}) {
        splitter->setChildrenCollapsible(false);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { keepArrangement(); });
    }
    // The solid view takes what the window gains.
    m_columns->setStretchFactor(2, 1);
    m_right->setStretchFactor(1, 1);
    setCentralWidget(m_columns);

    auto *fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this,
            [this] { isFullScreen() ? showNormal() : showFullScreen(); });
    retranslate();
}

LessonWindow::~LessonWindow() {
    if (!m_holding)
        return;
    Form::setHostWindow(nullptr);
    for (Part &part : m_parts) {
        part.scroll->takeWidget();
        part.form->setParent(nullptr, Qt::Window);
    }
}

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

QWidget *LessonWindow::partOf(const Form &form) const {
    for (const Part &part : m_parts)
        if (part.form == &form)
            return part.frame;
    return nullptr;
}

QSize LessonWindow::wantedSize() const {
    auto laidOut = [this](int k) {
        const Part &part = m_parts[static_cast<std::size_t>(k)];
        const int title = part.title ? part.title->sizeHint().height() : 0;
        return part.windowSize + QSize(8, 8 + title);
    };
    const QSize panel = laidOut(panelPart);
    const QSize plan = laidOut(planPart);
    const QSize front = laidOut(frontPart);
    const QSize solid = laidOut(solidPart);
    const int width = panel.width() + plan.width() + std::max(front.width(), solid.width()) +
                      2 * m_columns->handleWidth();
    const int height = std::max(
        {panel.height(), plan.height(), front.height() + solid.height() + m_right->handleWidth()});
    return {width, height};
}

void LessonWindow::takeWindows() {
    if (m_holding)
        return;
    m_holding = true;
    for (Part &part : m_parts) {
        part.windowSize = part.form->size();
        part.form->hide();
        part.scroll->setWidget(part.form);
        part.form->setWindowFlags(Qt::Widget);
        part.form->show();
    }
    const QSize wanted = wantedSize();
    // Without a kept arrangement every part at its laid-out size, or the
    // window's share of it.
    auto laidOut = [this](int k) {
        const Part &part = m_parts[static_cast<std::size_t>(k)];
        const int title = part.title ? part.title->sizeHint().height() : 0;
        return part.windowSize + QSize(8, 8 + title);
    };
    if (!m_columns->restoreState(keptLayoutArrangement(QStringLiteral("columns"))))
        m_columns->setSizes({laidOut(panelPart).width(), laidOut(planPart).width(),
                             std::max(laidOut(frontPart).width(), laidOut(solidPart).width())});
    if (!m_right->restoreState(keptLayoutArrangement(QStringLiteral("right"))))
        m_right->setSizes({laidOut(frontPart).height(), laidOut(solidPart).height()});

    fitToScreen(wanted);
    show();
    // Only a shown window knows the margins of its frame.
    fitToScreen(wanted);
    Form::setHostWindow(this);
}

void LessonWindow::fitToScreen(const QSize &wanted) {
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn) {
        resize(wanted);
        return;
    }
    const QSize margins = frameGeometry().size() - size();
    const QRect area = shownOn->availableGeometry();
    const ScreenRect r =
        singleWindowFrame({area.left(), area.top(), area.width(), area.height()},
                          wanted.width() + margins.width(), wanted.height() + margins.height());
    resize(r.width - margins.width(), r.height - margins.height());
    move(r.left, r.top);
}

void LessonWindow::giveWindowsBack() {
    if (!m_holding)
        return;
    m_holding = false;
    keepArrangement();
    // The other windows open over the plan and side view again.
    Form::setHostWindow(m_parts[planPart].form);
    hide();
    for (Part &part : m_parts) {
        part.scroll->takeWidget();
        part.form->setParent(nullptr, Qt::Window);
        part.form->resize(part.windowSize);
        part.form->moveTo(part.form->layoutLeft(), part.form->layoutTop());
    }
}

void LessonWindow::keepArrangement() const {
    keepLayoutArrangement(QStringLiteral("columns"), m_columns->saveState());
    keepLayoutArrangement(QStringLiteral("right"), m_right->saveState());
}

void LessonWindow::closeEvent(QCloseEvent *event) {
    // Closing the one window ends the program, as closing the panel does.
    keepArrangement();
    event->accept();
    QCoreApplication::exit(0);
}
