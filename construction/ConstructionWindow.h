#pragma once

#include "model/Dimensions.h"
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "ui/FileErrorBox.h"
#include "ui/Form.h"
#include "ui/QtTranslator.h"

#include <cstddef>
#include <optional>

class ConstructionView;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
struct Platform;

// "作図": the meeting curve constructed by horizontal cutting planes in the
// plan, side and front views, step by step with its explanation, for the
// current parameters; printed, or saved as PDF or SVG, whole or as a
// worksheet of its first steps.
class ConstructionWindow : public Form {
    Q_OBJECT
public:
    ConstructionWindow(Platform &platform, const Dimensions &d, QWidget *parent = nullptr);

    // The construction for new parameters, at the same step where it still
    // has one.
    void setDimensions(const Dimensions &d);
    const Construction &construction() const { return m_construction; }
    std::size_t step() const { return m_step; }
    void showStep(std::size_t step);
    // The step a file or a print shows: the last, or that of the worksheet.
    std::size_t writtenStep() const;

    ConstructionView *constructionDrawing;
    QLabel *explanationLabel;
    QLabel *stepLabel;
    QPushButton *firstButton;
    QPushButton *backButton;
    QPushButton *nextButton;
    QPushButton *allButton;
    QLabel *planesLabel;
    QSpinBox *planesSpin;
    QCheckBox *worksheetCheck;
    QSpinBox *worksheetStepsSpin;
    QPushButton *printButton;
    QPushButton *pdfButton;
    QPushButton *svgButton;
    QPushButton *closeButton;

signals:
    // The step shown changed (or the construction under it).
    void stepShown();

protected:
    void retranslate() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildLayout();
    void rebuild();
    QString chooseFile(const QString &title, const QString &filter, const QString &suffix);
    void saved(const QString &path, const std::optional<FileError> &failure);
    void saveSvg();
    void savePdf();
    void print();

    // 印刷…, PDF保存… and SVG保存… on a right click or the Menu key.
    QMenu *m_contextMenu = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_pdfAction = nullptr;
    QAction *m_svgAction = nullptr;
    Platform &m_platform;
    QtTranslator m_tr;
    Dimensions m_dimensions;
    Construction m_construction;
    ConstructionSheet m_sheet;
    std::size_t m_step = 0;
};
