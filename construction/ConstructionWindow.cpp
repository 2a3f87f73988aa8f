/*
 * Shows a construction step by step and prints or saves it. rebuild makes the construction and its
 * sheet from the dimensions and the plane count; showStep then sets the current step, draws it and
 * brings the explanation, the counter and the buttons into line. Navigation, a change of language
 * and a rebuild all end in showStep. Printing and saving take their step from writtenStep, which
 * follows the worksheet controls and not the step on view.
 */
#include "construction/ConstructionWindow.h"

#include "construction/ConstructionFiles.h"
#include "construction/ConstructionPainter.h"
#include "construction/ConstructionView.h"
#include "ui/Button.h"
#include "ui/FileErrorBox.h"
#include "ui/Layout.h"
#include "ui/Platform.h"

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
    return makeButton(parent, QString::fromLatin1(name), QString(), 0, 0, 1095, 435);
}

} // namespace

ConstructionWindow::ConstructionWindow(Platform &platform, const Dimensions &d, QWidget *parent)
    : Form(parent), m_platform(platform), m_dimensions(d) {
    // The order matters. buildLayout makes the widgets, and rebuild reads planesSpin and gives
    // worksheetStepsSpin its range, so the starting value below is cut to the last step if the
    // construction is shorter. retranslate needs the buttons and menu actions to exist.
    buildLayout();
    rebuild();
    // A worksheet of the scene and the first two planes unless chosen otherwise.
    worksheetStepsSpin->setValue(8);
    retranslate();
    // The explanation follows the language too.
    connect(this, &Form::retranslated, this, [this] { showStep(m_step); });
}

void ConstructionWindow::buildLayout() {
    setObjectName(QStringLiteral("ConstructionWindow"));
    moveTo(900, 600);

    constructionDrawing = new ConstructionView(this);
    constructionDrawing->setObjectName(QStringLiteral("constructionDrawing"));
    constructionDrawing->setContextMenuPolicy(Qt::DefaultContextMenu);
    explanationLabel = new QLabel(this);
    explanationLabel->setObjectName(QStringLiteral("explanationLabel"));
    explanationLabel->setWordWrap(true);
    explanationLabel->setMinimumHeight(toPixels(700));
    explanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stepLabel = new QLabel(this);
    stepLabel->setObjectName(QStringLiteral("stepLabel"));
    firstButton = rowButton(this, "firstButton");
    backButton = rowButton(this, "backButton");
    nextButton = rowButton(this, "nextButton");
    allButton = rowButton(this, "allButton");
    planesLabel = new QLabel(this);
    planesLabel->setObjectName(QStringLiteral("planesLabel"));
    planesSpin = new QSpinBox(this);
    planesSpin->setObjectName(QStringLiteral("planesSpin"));
    planesSpin->setRange(minPlaneCount, maxPlaneCount);
    planesSpin->setValue(defaultPlaneCount);
    // The buddy gives the label's &P mnemonic its target: Alt+P moves the focus to the spin box.
    planesLabel->setBuddy(planesSpin);
    worksheetCheck = new QCheckBox(this);
    worksheetCheck->setObjectName(QStringLiteral("worksheetCheck"));
    worksheetStepsSpin = new QSpinBox(this);
    worksheetStepsSpin->setObjectName(QStringLiteral("worksheetStepsSpin"));
    // Matches the worksheet box, which starts unticked; the toggled connection below keeps the two
    // together afterwards.
    worksheetStepsSpin->setEnabled(false);
    printButton = rowButton(this, "printButton");
    pdfButton = rowButton(this, "pdfButton");
    svgButton = rowButton(this, "svgButton");
    closeButton = rowButton(this, "closeButton");
    setEscapeButton(closeButton);

    auto *steps = new QHBoxLayout;
    for (QPushButton *b : {firstButton, backButton, nextButton, allButton})
        steps->addWidget(b);
    steps->addWidget(stepLabel, 1);
    steps->addWidget(planesLabel);
    steps->addWidget(planesSpin);
    auto *files = new QHBoxLayout;
    files->addWidget(worksheetCheck);
    files->addWidget(worksheetStepsSpin);
    files->addStretch(1);
    for (QPushButton *b : {printButton, pdfButton, svgButton, closeButton})
        files->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    layout->addWidget(constructionDrawing, 1);
    layout->addWidget(explanationLabel);
    layout->addLayout(steps);
    layout->addLayout(files);

    connect(firstButton, &QPushButton::clicked, this, [this] { showStep(0); });
    connect(backButton, &QPushButton::clicked, this, [this] {
        // The step is unsigned where showStep takes it, so 0 - 1 would wrap to a huge number and
        // be cut to the last step. Going forward needs no such test, because showStep limits a
        // step past the end.
        if (m_step > 0)
            showStep(m_step - 1);
    });
    connect(nextButton, &QPushButton::clicked, this, [this] { showStep(m_step + 1); });
    connect(allButton, &QPushButton::clicked, this,
            [this] { showStep(m_construction.steps.size() - 1); });
    const std::pair<Qt::Key, QPushButton *> keys[] = {{Qt::Key_Home, firstButton},
                                                      {Qt::Key_Left, backButton},
                                                      {Qt::Key_Right, nextButton},
                                                      {Qt::Key_End, allButton}};
    // The keys click the buttons instead of calling showStep, so a disabled button switches off
    // its key as well: Left does nothing at step 0.
    for (const auto &[key, button] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button,
                &QPushButton::click);
    // Connected after planesSpin has its default value, so that setting it up does not start a
    // rebuild while the window is half made.
    connect(planesSpin, &QSpinBox::valueChanged, this, [this] { rebuild(); });
    connect(worksheetCheck, &QCheckBox::toggled, worksheetStepsSpin, &QWidget::setEnabled);
    connect(svgButton, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    nextButton->setFocus();

    // The context menu belongs to the window: closed while it shows, the
    // window takes the menu with it.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("constructionContextMenu"));
    // The actions start without text; retranslate copies it from the buttons.
    m_printAction = m_contextMenu->addAction(QString(), this, [this] { print(); });
    m_pdfAction = m_contextMenu->addAction(QString(), this, [this] { savePdf(); });
    m_svgAction = m_contextMenu->addAction(QString(), this, [this] { saveSvg(); });
}

// Ends in showStep because the explanation and the step counter are translated texts too. The step
// itself stays as it was.
void ConstructionWindow::retranslate() {
    setWindowTitle(tr("作図"));
    constructionDrawing->setAccessibleName(tr("作図"));
    constructionDrawing->setAccessibleDescription(
        tr("平面図、側面図、正面図に、水平な切断平面で円錐と円柱の交線を作図する"));
    firstButton->setText(tr("最初から"));
    backButton->setText(tr("前へ"));
    nextButton->setText(tr("次へ"));
    allButton->setText(tr("全部"));
    firstButton->setToolTip(tr("最初の段階に戻る (Home)"));
    backButton->setToolTip(tr("一つ前の段階 (←)"));
    nextButton->setToolTip(tr("次の段階 (→)"));
    allButton->setToolTip(tr("最後の段階まで、交線を結ぶ (End)"));
    planesLabel->setText(tr("等間隔の平面の数(&P)"));
    worksheetCheck->setText(tr("作業用紙：最初の"));
    worksheetStepsSpin->setSuffix(tr(" 段階まで"));
    worksheetCheck->setToolTip(tr("印刷と保存で、最初の K 段階だけを描き、残りを生徒の作図に残す"));
    printButton->setText(tr("印刷…"));
    pdfButton->setText(tr("PDF保存…"));
    svgButton->setText(tr("SVG保存…"));
    closeButton->setText(tr("閉じる"));
    // Copied once the buttons have their new texts; done earlier, the menu would keep the previous
    // language.
    m_printAction->setText(printButton->text());
    m_pdfAction->setText(pdfButton->text());
    m_svgAction->setText(svgButton->text());
    showStep(m_step);
}

// Keeps the chosen number of planes and, as far as the new construction reaches, the step on view.
void ConstructionWindow::setDimensions(const Dimensions &d) {
    m_dimensions = d;
    rebuild();
}

void ConstructionWindow::rebuild() {
    m_construction = buildConstruction(m_dimensions, planesSpin->value());
    // The sheet has to be replaced along with the construction: showStep draws from the one and
    // takes its texts and step count from the other.
    m_sheet = constructionSheet(m_construction);
    const int last = static_cast<int>(m_construction.steps.size()) - 1;
    // Steps count from 0, so with 13 of them the last is 12 and a worksheet may have 1 to 12.
    // setRange also pulls a larger value down to the new end.
    worksheetStepsSpin->setRange(1, last);
    // If step 15 was on view and the new construction ends at 12, the view falls back to 12.
    showStep(std::min<std::size_t>(m_step, m_construction.steps.size() - 1));
}

void ConstructionWindow::showStep(std::size_t step) {
    // With no steps, the size minus one below would wrap around and let any step through.
    if (m_construction.steps.empty())
        return;
    m_step = std::min(step, m_construction.steps.size() - 1);
    constructionDrawing->show(m_sheet, m_step);
    explanationLabel->setText(QString::fromStdString(stepText(m_construction, m_step, m_tr)));
    // The counter shows the index itself: 13 steps run from 0 / 12 to 12 / 12.
    stepLabel->setText(
        tr("段階 %1 / %2").arg(m_step).arg(static_cast<int>(m_construction.steps.size()) - 1));
    firstButton->setEnabled(m_step > 0);
    backButton->setEnabled(m_step > 0);
    nextButton->setEnabled(m_step + 1 < m_construction.steps.size());
    allButton->setEnabled(m_step + 1 < m_construction.steps.size());
    // Sent even when the step has not changed, as after a change of language, so it does not prove
    // that the user moved.
    emit stepShown();
}

// An unticked box passes 0, which the spin box cannot give because its range starts at 1, so the
// full drawing and a worksheet stay distinct.
std::size_t ConstructionWindow::writtenStep() const {
    return shownStep(m_construction, worksheetCheck->isChecked() ? worksheetStepsSpin->value() : 0);
}

// Right clicks on the drawing arrive here too, since the view does not handle them itself. popup
// returns at once, so the window can be closed while the menu is open.
void ConstructionWindow::contextMenuEvent(QContextMenuEvent *event) {
    m_contextMenu->popup(event->globalPos());
}

// The suffix serves twice, in the proposed name, such as tobrane-construction.svg, and as the
// dialog's own suffix argument. The callers take an empty result as a cancelled dialog.
QString ConstructionWindow::chooseFile(const QString &title, const QString &filter,
                                       const QString &suffix) {
    return m_platform.dialogs.saveFileName(
        this, title, QStringLiteral("tobrane-construction.") + suffix, filter, suffix);
}

// Reports the end of either kind of save; an empty `failure` means that the file was written.
void ConstructionWindow::saved(const QString &path, const std::optional<FileError> &failure) {
    if (failure) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"), tr("作図を保存しました。"),
                          MessageIcon::Information);
}

void ConstructionWindow::saveSvg() {
    const QString path =
        chooseFile(tr("SVG保存"), tr("SVG ファイル (*.svg)"), QStringLiteral("svg"));
    // After a cancelled dialog nothing is written and no message appears.
    if (!path.isEmpty())
        saved(path, saveConstructionSvg(path, m_construction, writtenStep(), m_tr));
}

void ConstructionWindow::savePdf() {
    const QString path =
        chooseFile(tr("PDF保存"), tr("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        saved(path, saveConstructionPdf(path, m_construction, writtenStep(), m_tr));
}

void ConstructionWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so that A4 on its side is the starting choice. printConstruction
    // reads the page size from the printer afterwards, so another paper chosen there only changes
    // the scale.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("作図"));
    if (!m_platform.dialogs.choosePrinter(this, printer))
        return;
    // The caption is always printed in full, for a worksheet as well; only the drawing is limited
    // by writtenStep.
    if (!printConstruction(printer, m_construction, writtenStep(),
                           constructionCaption(m_construction, m_tr)))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
