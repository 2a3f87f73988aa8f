/*
 * Shows the net in a window and lets the user choose its options, save it or print it. A change of
 * parameters, options or language leads to setDimensions, which rebuilds the net from the stored
 * dimensions and options and refreshes the drawing, the warning and the sheet count. The save and
 * print commands use that same stored net, so they put out what is on show. The fit and cutter
 * boxes do not alter the net; they are read when sheets are planned or an SVG is saved.
 */
#include "net/NetWindow.h"

#include "model/net/NetOrdinates.h"
#include "model/net/NetPaperModel.h"
#include "net/NetFiles.h"
#include "net/NetPainter.h"
#include "net/NetView.h"
#include "ui/Button.h"
#include "ui/FileErrorBox.h"
#include "ui/Layout.h"
#include "ui/Platform.h"
#include "ui/SaveFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A button of the row under the net; the row's layout places it.
QPushButton *rowButton(QWidget *parent, const char *name) {
    // The caption is left empty, because retranslate supplies it.
    return makeButton(parent, QString::fromLatin1(name), QString(), 0, 0, 1095, 435);
}

} // namespace

NetWindow::NetWindow(Platform &platform, const Dimensions &d, QWidget *parent)
    : Form(parent), m_platform(platform) {
    // The order matters: retranslate and setDimensions both write to widgets that buildLayout
    // creates, and setDimensions also reads the seam from its spin box.
    buildLayout();
    retranslate();
    setDimensions(d);
    // The net's captions follow the language too.
    connect(this, &Form::retranslated, this, [this] { setDimensions(m_dimensions); });
}

void NetWindow::buildLayout() {
    setObjectName(QStringLiteral("NetWindow"));
    // A window of its own size: the net is scaled to whatever it is made.
    moveTo(1200, 900);
    resize(toPixels(13500), toPixels(9000));
    setMinimumSize(toPixels(7200), toPixels(5400));

    // The widgets are children of the window, so Qt deletes them with it.
    netDrawing = new NetView(this);
    netDrawing->setObjectName(QStringLiteral("netDrawing"));
    fitCheck = new QCheckBox(this);
    fitCheck->setObjectName(QStringLiteral("fitCheck"));
    pageCount = new QLabel(this);
    pageCount->setObjectName(QStringLiteral("pageCount"));
    baseCheck = new QCheckBox(this);
    baseCheck->setObjectName(QStringLiteral("baseCheck"));
    capsCheck = new QCheckBox(this);
    capsCheck->setObjectName(QStringLiteral("capsCheck"));
    thicknessLabel = new QLabel(this);
    thicknessLabel->setObjectName(QStringLiteral("thicknessLabel"));
    thicknessSpin = new QDoubleSpinBox(this);
    thicknessSpin->setObjectName(QStringLiteral("thicknessSpin"));
    thicknessSpin->setRange(0, thicknessMax);
    thicknessSpin->setSingleStep(0.1);
    thicknessSpin->setDecimals(1);
    thicknessSpin->setSuffix(QStringLiteral(" mm"));
    thicknessLabel->setBuddy(thicknessSpin);
    cutterCheck = new QCheckBox(this);
    cutterCheck->setObjectName(QStringLiteral("cutterCheck"));
    seamLabel = new QLabel(this);
    seamLabel->setObjectName(QStringLiteral("seamLabel"));
    seamSpin = new QDoubleSpinBox(this);
    seamSpin->setObjectName(QStringLiteral("seamSpin"));
    // Whole degrees. The range is not set here, because it depends on the holes; setDimensions
    // sets it.
    seamSpin->setDecimals(0);
    seamSpin->setSuffix(QStringLiteral("°"));
    seamLabel->setBuddy(seamSpin);
    ordinatesLabel = new QLabel(this);
    ordinatesLabel->setObjectName(QStringLiteral("ordinatesLabel"));
    ordinatesChoice = new QComboBox(this);
    ordinatesChoice->setObjectName(QStringLiteral("ordinatesChoice"));
    // The entry for no table carries 0 as its data and must stay first, since retranslate sets its
    // text by index 0.
    ordinatesChoice->addItem(QString(), 0);
    // The number is stored as data too, so optionsChanged need not parse the shown text.
    for (int n : ordinateChoices)
        ordinatesChoice->addItem(QString::number(n), n);
    ordinatesLabel->setBuddy(ordinatesChoice);
    warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setStyleSheet(QStringLiteral("color: #d00000"));
    svgButton = rowButton(this, "svgButton");
    dxfButton = rowButton(this, "dxfButton");
    pdfButton = rowButton(this, "pdfButton");
    printButton = rowButton(this, "printButton");
    closeButton = rowButton(this, "closeButton");
    setDefaultButton(closeButton);
    setEscapeButton(closeButton);

    auto *choices = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{baseCheck, capsCheck, thicknessLabel,
                                                       thicknessSpin, cutterCheck, seamLabel,
                                                       seamSpin, ordinatesLabel, ordinatesChoice})
        choices->addWidget(w);
    // The stretch takes the spare width and keeps the choices together at the left.
    choices->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fitCheck);
    // The sheet count takes the spare width, which pushes the buttons to the right.
    buttons->addWidget(pageCount, 1);
    for (QPushButton *b : {svgButton, dxfButton, pdfButton, printButton, closeButton})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    // With the only stretch in this column, the drawing gets the height gained when the window
    // grows.
    layout->addWidget(netDrawing, 1);
    // The warning has a line of its own, so that it is never cut short.
    layout->addWidget(warningLabel);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    // Connected after the widgets are filled: adding the first item to the combo box changes its
    // index, and that would otherwise run optionsChanged before the window has any dimensions. The
    // fit box only recounts the sheets, as the net itself stays the same.
    connect(fitCheck, &QCheckBox::toggled, this, [this] { showPages(); });
    for (QCheckBox *c : {baseCheck, capsCheck})
        connect(c, &QCheckBox::toggled, this, [this] { optionsChanged(); });
    connect(thicknessSpin, &QDoubleSpinBox::valueChanged, this, [this] { optionsChanged(); });
    connect(ordinatesChoice, &QComboBox::currentIndexChanged, this, [this] { optionsChanged(); });
    connect(seamSpin, &QDoubleSpinBox::valueChanged, this, [this] { optionsChanged(); });
    connect(svgButton, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(dxfButton, &QPushButton::clicked, this, [this] { saveDxf(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Sets the texts of the widgets alone. The captions within the net, the warning and the sheet
// count are made by setDimensions, which the constructor connects to the retranslated signal.
void NetWindow::retranslate() {
    setWindowTitle(tr("展開図"));
    netDrawing->setAccessibleName(tr("展開図"));
    netDrawing->setAccessibleDescription(
        tr("穴のあいた円錐の側面と円柱を切り開いた図。実線で切り、破線で折る"));
    fitCheck->setText(tr("用紙に合わせる"));
    fitCheck->setToolTip(tr("PDFと印刷で、大きな部品を何枚にも分けずに縮小して1枚に収める"));
    baseCheck->setText(tr("底面をつける"));
    baseCheck->setToolTip(tr("円錐の底面の円を、のりしろをつけて加える"));
    capsCheck->setText(tr("円柱のふたをつける"));
    capsCheck->setToolTip(tr("円柱の両端をふさぐ二つの円を、のりしろをつけて加える"));
    thicknessLabel->setText(tr("板厚(&T):"));
    thicknessSpin->setToolTip(
        tr("板金などの厚い材料のとき、板の厚さの中央の面で展開する（0 で紙の展開図）"));
    cutterCheck->setText(tr("SVGを切断プロッター用に"));
    cutterCheck->setToolTip(
        tr("切る線を純粋な赤、折る線を純粋な青、線の太さ 0.1 mm、文字なしで保存する"));
    seamLabel->setText(tr("継ぎ目(&S):"));
    seamSpin->setToolTip(tr("円錐の側面を切り開く線を、穴の間で円錐のまわりに動かす（後ろへ正）"));
    ordinatesLabel->setText(tr("座標表(&O):"));
    // The other entries are plain numbers and need no translation.
    ordinatesChoice->setItemText(0, tr("なし"));
    ordinatesChoice->setToolTip(
        tr("PDFと印刷に、手で写すための座標表を円柱の周の等分ごとに加える"));
    svgButton->setText(tr("SVG保存…"));
    dxfButton->setText(tr("DXF保存…"));
    dxfButton->setToolTip(
        tr("切断機用の DXF (R12)。長さは mm なので、読み込むプログラムの単位を mm にする"));
    pdfButton->setText(tr("PDF保存…"));
    printButton->setText(tr("印刷…"));
    closeButton->setText(tr("閉じる"));
}

// The one place where the net is built. The steps depend on each other: the seam's range follows
// from the dimensions and the thickness, the net needs the seam, and the warning and the sheets
// need the net.
void NetWindow::setDimensions(const Dimensions &d) {
    // Kept so that a change of options or language can rebuild the net. Those callers pass
    // m_dimensions itself, so `d` may be the same object.
    m_dimensions = d;
    // The seam may move only as far as the holes of these parameters leave
    // room; none for a cone in pieces.
    const SeamRange seams = seamRange(meanSurface(d, m_options.thickness));
    {
        // Narrowing the range can change the value, and the signal would then call optionsChanged
        // and, through it, this method again before the net is built.
        const QSignalBlocker quiet(seamSpin);
        seamSpin->setRange(seams.from, seams.to);
    }
    // Equal bounds leave the seam nowhere to go, so the box is disabled.
    seamSpin->setEnabled(seams.to > seams.from);
    // Read back after the range is set, because the box may have moved its value: 20 in a new
    // range of -15 to 15 becomes 15, and the net must be built with the 15 that is shown.
    m_options.seam = seamSpin->value();
    m_net = buildNet(d, m_options, m_tr);
    netDrawing->setNet(m_net);
    // The warning shows only where the paper gets thin.
    warningLabel->setText(QString::fromStdString(thinWarning(m_net, m_tr)));
    // A hidden label takes no room in the layout, so the drawing gets the line when there is no
    // warning.
    warningLabel->setVisible(!warningLabel->text().isEmpty());
    showPages();
}

NetOptions NetWindow::options() const {
    return m_options;
}

// Reads the options from the widgets again, whichever of them changed, and rebuilds for the same
// dimensions. The thickness has to be stored before setDimensions runs, which derives the seam's
// range from it.
void NetWindow::optionsChanged() {
    m_options.baseDisc = baseCheck->isChecked();
    m_options.endCaps = capsCheck->isChecked();
    m_options.thickness = thicknessSpin->value();
    // 0 means no table.
    m_options.ordinateDivisions = ordinatesChoice->currentData().toInt();
    m_options.seam = seamSpin->value();
    setDimensions(m_dimensions);
}

// Read from the box at each call, so the sheet count, the PDF and the print follow the same
// choice.
PageFit NetWindow::pageFit() const {
    return fitCheck->isChecked() ? PageFit::FitToPaper : PageFit::TrueScale;
}

// Plans the sheets just to count them. No paper is passed, as in netPdf, so the count is that of
// the PDF; print plans again for the printer's own paper.
void NetWindow::showPages() {
    pageCount->setText(
        QString::fromStdString(sheetsSummary(planPages(m_net, pageFit(), m_tr), m_tr)));
}

// `suffix` comes without its dot, so "svg" suggests "tobrane-net.svg". On an empty result the
// callers stop without a message.
QString NetWindow::chooseFile(const QString &title, const QString &filter, const QString &suffix) {
    return askSavePath(m_platform.dialogs, this, FileKind::Net, title,
                       QStringLiteral("tobrane-net.") + suffix, filter, suffix);
}

// Reports the outcome of a save: an error with its path, or a confirmation.
void NetWindow::saved(const QString &path, const std::optional<FileError> &failure) {
    if (failure) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"), tr("展開図を保存しました。"),
                          MessageIcon::Information);
}

// The cutter box affects the saved file alone, not the drawing in the window.
void NetWindow::saveSvg() {
    const QString path =
        chooseFile(tr("SVG保存"), tr("SVG ファイル (*.svg)"), QStringLiteral("svg"));
    if (!path.isEmpty())
        saved(path, saveNetSvg(path, m_net, cutterCheck->isChecked()));
}

void NetWindow::saveDxf() {
    const QString path =
        chooseFile(tr("DXF保存"), tr("DXF ファイル (*.dxf)"), QStringLiteral("dxf"));
    if (path.isEmpty())
        return;
    // Does not go through `saved`, because the message on success also has to state the unit.
    if (const std::optional<FileError> failure = saveNetDxf(path, m_net)) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("展開図を DXF で保存しました。長さは mm です。読み込むプログラムの"
                             "単位を mm にしてください。"),
                          MessageIcon::Information);
}

void NetWindow::savePdf() {
    const QString path =
        chooseFile(tr("PDF保存"), tr("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        saved(path, saveNetPdf(path, m_net, pageFit(), m_tr));
}

void NetWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // With the full page, the painter's origin is the corner of the sheet and not of the printable
    // area, as printNet expects.
    printer.setFullPage(true);
    printer.setDocName(tr("展開図"));
    // The settings above come first so that the dialog opens with them; the user may still change
    // them there.
    if (!m_platform.dialogs.choosePrinter(this, printer))
        return;
    // The sheets as the printer has them, whatever paper was chosen.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // Planned after the dialog, since the paper is known only then. The size is that of the paper
    // regardless of its orientation; printNet turns each sheet as planned.
    const auto pages = planPages(m_net, pageFit(), m_tr, Paper{paper.width(), paper.height()});
    // Only a failure is reported; a print that succeeds shows no message.
    if (!printNet(printer, m_net, pages))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
