/*
 * Lets the user walk through a construction, change its number of planes, and print or save it.
 * New dimensions or a new plane count go through rebuild, which replaces m_construction and
 * m_sheet and then calls showStep. showStep alone changes m_step; it updates the drawing, the
 * texts and the buttons and emits stepShown. Output uses the same m_construction but asks
 * writtenStep how far to draw, independently of the step on screen.
 */
#include "construction/frmConstruction.h"

#include "construction/ConstructionFiles.h"
#include "construction/ConstructionPainter.h"
#include "construction/ConstructionView.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Platform.h"
#include "ui/error_disp.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A button of a row under the views; the row's layout places it.
QPushButton *rowButton(QWidget *parent, const char *name) {
    // Only the object name is given here; the visible text comes from retranslate.
    return makeButton(parent, QString::fromLatin1(name), QString(), 0, 0, 1095, 435);
}

} // namespace

frmConstruction::frmConstruction(Platform &platform, const Dimensions &d, QWidget *parent)
    : Form(parent), m_platform(platform), m_dimensions(d) {
    // buildLayout comes first because rebuild reads spnPlanes and sets the range of
    // spnWorksheetSteps. The preset of 8 that follows is cut to the last step when the
    // construction is shorter.
    buildLayout();
    rebuild();
    // A worksheet of the scene and the first two planes unless chosen otherwise.
    spnWorksheetSteps->setValue(8);
    retranslate();
    // The explanation follows the language too.
    connect(this, &Form::retranslated, this, [this] { showStep(m_step); });
}

void frmConstruction::buildLayout() {
    setObjectName(QStringLiteral("frmConstruction"));
    moveTo(900, 600);

    picConstruction = new ConstructionView(this);
    picConstruction->setObjectName(QStringLiteral("picConstruction"));
    // Under the default policy a context menu event the view leaves unhandled passes to its
    // parent, where contextMenuEvent opens the menu.
    picConstruction->setContextMenuPolicy(Qt::DefaultContextMenu);
    lblExplain = new QLabel(this);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setWordWrap(true);
    lblExplain->setMinimumHeight(toPixels(700));
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStep = new QLabel(this);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    cmdFirst = rowButton(this, "cmdFirst");
    cmdBack = rowButton(this, "cmdBack");
    cmdNext = rowButton(this, "cmdNext");
    cmdAll = rowButton(this, "cmdAll");
    lblPlanes = new QLabel(this);
    lblPlanes->setObjectName(QStringLiteral("lblPlanes"));
    spnPlanes = new QSpinBox(this);
    spnPlanes->setObjectName(QStringLiteral("spnPlanes"));
    // No slot is connected to spnPlanes yet. These calls would otherwise run rebuild while
    // spnWorksheetSteps has not been created.
    spnPlanes->setRange(minPlaneCount, maxPlaneCount);
    spnPlanes->setValue(defaultPlaneCount);
    lblPlanes->setBuddy(spnPlanes);
    chkWorksheet = new QCheckBox(this);
    chkWorksheet->setObjectName(QStringLiteral("chkWorksheet"));
    spnWorksheetSteps = new QSpinBox(this);
    spnWorksheetSteps->setObjectName(QStringLiteral("spnWorksheetSteps"));
    // The box starts unchecked, so its field starts disabled; the toggled connection below keeps
    // the two together.
    spnWorksheetSteps->setEnabled(false);
    cmdPrint = rowButton(this, "cmdPrint");
    cmdPdf = rowButton(this, "cmdPdf");
    cmdSvg = rowButton(this, "cmdSvg");
    cmdClose = rowButton(this, "cmdClose");
    setEscapeButton(cmdClose);

    auto *steps = new QHBoxLayout;
    for (QPushButton *b : {cmdFirst, cmdBack, cmdNext, cmdAll})
        steps->addWidget(b);
    // The step counter takes the spare width of the row, which pushes the plane count to the
    // right.
    steps->addWidget(lblStep, 1);
    steps->addWidget(lblPlanes);
    steps->addWidget(spnPlanes);
    auto *files = new QHBoxLayout;
    files->addWidget(chkWorksheet);
    files->addWidget(spnWorksheetSteps);
    files->addStretch(1);
    for (QPushButton *b : {cmdPrint, cmdPdf, cmdSvg, cmdClose})
        files->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    // The drawing alone grows with the window's height, as no other entry of the column has a
    // stretch factor.
    layout->addWidget(picConstruction, 1);
    layout->addWidget(lblExplain);
    layout->addLayout(steps);
    layout->addLayout(files);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { showStep(0); });
    // The test keeps the unsigned m_step from wrapping below 0, which showStep would turn into a
    // jump to the last step. cmdNext can do without one because showStep limits its argument.
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            showStep(m_step - 1);
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] { showStep(m_step + 1); });
    connect(cmdAll, &QPushButton::clicked, this,
            [this] { showStep(m_construction.steps.size() - 1); });
    const std::pair<Qt::Key, QPushButton *> keys[] = {{Qt::Key_Home, cmdFirst},
                                                      {Qt::Key_Left, cmdBack},
                                                      {Qt::Key_Right, cmdNext},
                                                      {Qt::Key_End, cmdAll}};
    // Each shortcut acts through its button, and click() is ignored on a disabled button, so the
    // keys obey the same limits as the mouse.
    for (const auto &[key, button] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button,
                &QPushButton::click);
    // Each change of the number builds the construction anew and keeps the current step as far as
    // possible.
    connect(spnPlanes, &QSpinBox::valueChanged, this, [this] { rebuild(); });
    connect(chkWorksheet, &QCheckBox::toggled, spnWorksheetSteps, &QWidget::setEnabled);
    connect(cmdSvg, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The focused button answers to the space bar, so the steps can be followed without the mouse.
    cmdNext->setFocus();
}

void frmConstruction::retranslate() {
    setWindowTitle(tr("作図"));
    picConstruction->setAccessibleName(tr("作図"));
    picConstruction->setAccessibleDescription(
        tr("平面図、側面図、正面図に、水平な切断平面で円錐と円柱の交線を作図する"));
    cmdFirst->setText(tr("最初から"));
    cmdBack->setText(tr("前へ"));
    cmdNext->setText(tr("次へ"));
    cmdAll->setText(tr("全部"));
    cmdFirst->setToolTip(tr("最初の段階に戻る (Home)"));
    cmdBack->setToolTip(tr("一つ前の段階 (←)"));
    cmdNext->setToolTip(tr("次の段階 (→)"));
    cmdAll->setToolTip(tr("最後の段階まで、交線を結ぶ (End)"));
    // &P gives the label the key Alt+P, which moves the focus to its buddy spnPlanes.
    lblPlanes->setText(tr("等間隔の平面の数(&P)"));
    chkWorksheet->setText(tr("作業用紙：最初の"));
    spnWorksheetSteps->setSuffix(tr(" 段階まで"));
    chkWorksheet->setToolTip(tr("印刷と保存で、最初の K 段階だけを描き、残りを生徒の作図に残す"));
    cmdPrint->setText(tr("印刷…"));
    cmdPdf->setText(tr("PDF保存…"));
    cmdSvg->setText(tr("SVG保存…"));
    cmdClose->setText(tr("閉じる"));
    // showStep composes the explanation and the counter, so calling it with the unchanged step
    // renews them in the new language.
    showStep(m_step);
}

void frmConstruction::setDimensions(const Dimensions &d) {
    m_dimensions = d;
    rebuild();
}

// The sheet must always come from the current construction, since showStep combines the two. A
// step beyond the new end falls back to the last one: step 9 of a construction that now has 8
// steps becomes 7.
void frmConstruction::rebuild() {
    m_construction = buildConstruction(m_dimensions, spnPlanes->value());
    m_sheet = constructionSheet(m_construction);
    // The last step's index is one less than the count because step 0 is a step too. The field
    // starts at 1, as 0 means "no worksheet" to writtenStep, and a value above the new maximum is
    // lowered to it.
    const int last = static_cast<int>(m_construction.steps.size()) - 1;
    spnWorksheetSteps->setRange(1, last);
    showStep(std::min<std::size_t>(m_step, m_construction.steps.size() - 1));
}

void frmConstruction::showStep(std::size_t step) {
    if (m_construction.steps.empty())
        return;
    // The limit lets callers ask for m_step + 1 without knowing where the construction ends.
    m_step = std::min(step, m_construction.steps.size() - 1);
    picConstruction->show(m_sheet, m_step);
    lblExplain->setText(QString::fromStdString(stepText(m_construction, m_step, m_tr)));
    lblStep->setText(
        tr("段階 %1 / %2").arg(m_step).arg(static_cast<int>(m_construction.steps.size()) - 1));
    cmdFirst->setEnabled(m_step > 0);
    cmdBack->setEnabled(m_step > 0);
    // With 11 steps these stay enabled up to step 9 and are disabled at step 10, the last.
    cmdNext->setEnabled(m_step + 1 < m_construction.steps.size());
    cmdAll->setEnabled(m_step + 1 < m_construction.steps.size());
    // Listeners hear of every refresh, including one that leaves m_step as it was.
    emit stepShown();
}

std::size_t frmConstruction::writtenStep() const {
    // An unchecked box passes 0, for which shownStep gives the last step; a checked one passes the
    // chosen length.
    return shownStep(m_construction, chkWorksheet->isChecked() ? spnWorksheetSteps->value() : 0);
}

void frmConstruction::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    // Taking the texts from the buttons keeps menu and buttons the same in any language. The menu
    // can be a local variable because exec waits until it is closed.
    menu.addAction(cmdPrint->text(), this, [this] { print(); });
    menu.addAction(cmdPdf->text(), this, [this] { savePdf(); });
    menu.addAction(cmdSvg->text(), this, [this] { saveSvg(); });
    menu.exec(event->globalPos());
}

QString frmConstruction::chooseFile(const QString &title, const QString &filter,
                                    const QString &suffix) {
    // The suffix serves both the proposed name and the dialog's own argument. An empty path means
    // that no file was chosen, and the callers stop there without a message.
    return m_platform.dialogs.saveFileName(
        this, title, QStringLiteral("tobrane-construction.") + suffix, filter, suffix);
}

void frmConstruction::saved(std::optional<FileFailure> failure) {
    // A set optional holds the reason the file was not written; an empty one means success.
    if (failure) {
        error_disp(m_platform, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"), tr("作図を保存しました。"),
                          MessageIcon::Information);
}

void frmConstruction::saveSvg() {
    const QString path =
        chooseFile(tr("SVG保存"), tr("SVG ファイル (*.svg)"), QStringLiteral("svg"));
    if (!path.isEmpty())
        saved(saveConstructionSvg(path, m_construction, writtenStep(), m_tr));
}

void frmConstruction::savePdf() {
    const QString path =
        chooseFile(tr("PDF保存"), tr("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        saved(saveConstructionPdf(path, m_construction, writtenStep(), m_tr));
}

void frmConstruction::print() {
    QPrinter printer(QPrinter::HighResolution);
    // These settings are in place before choosePrinter, which may change them. The page is then
    // laid out from the printer's own layout, so another paper size still gets a drawing that
    // fits.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("作図"));
    if (!m_platform.dialogs.choosePrinter(this, printer))
        return;
    // The caption is made at this moment with m_tr, so the printed title and parameters are in the
    // interface's language.
    if (!printConstruction(printer, m_construction, writtenStep(),
                           constructionCaption(m_construction, m_tr)))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
