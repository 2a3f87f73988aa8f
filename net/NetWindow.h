#pragma once

#include "model/Dimensions.h"
#include "model/net/Net.h"
#include "model/net/NetPages.h"
#include "ui/FileErrorBox.h"
#include "ui/Form.h"
#include "ui/QtTranslator.h"

class NetView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
struct Platform;

// "展開図": the paper model's net of the pierced cone for the current
// parameters, scaled to fit the window, saved as SVG, DXF or PDF at true
// scale, or printed.
class NetWindow : public Form {
    Q_OBJECT
public:
    NetWindow(Platform &platform, const Dimensions &d, QWidget *parent = nullptr);

    // The net for new parameters, drawn at once.
    void setDimensions(const Dimensions &d);
    const Net &net() const { return m_net; }
    // Tiles at true scale, or smaller to fit the paper ("用紙に合わせる").
    PageFit pageFit() const;

    // The paper model's choices as the window has them: the optional parts
    // and the material's thickness.
    NetOptions options() const;

    NetView *netDrawing;
    QCheckBox *fitCheck;
    QLabel *pageCount;
    QCheckBox *baseCheck;
    QCheckBox *capsCheck;
    QLabel *thicknessLabel;
    QDoubleSpinBox *thicknessSpin;
    QCheckBox *cutterCheck;
    QLabel *seamLabel;
    QDoubleSpinBox *seamSpin; // degrees, within the range the holes leave
    QLabel *ordinatesLabel;
    QComboBox *ordinatesChoice; // none, or the divisions of the ordinate table
    QLabel *warningLabel;
    QPushButton *svgButton;
    QPushButton *dxfButton;
    QPushButton *pdfButton;
    QPushButton *printButton;
    QPushButton *closeButton;

protected:
    void retranslate() override;

private:
    void buildLayout();
    void showPages();
    // The path the user chooses for a file ending in `suffix`; empty when none.
    QString chooseFile(const QString &title, const QString &filter, const QString &suffix);
    void saved(const QString &path, const std::optional<FileError> &failure);
    void saveSvg();
    void saveDxf();
    void optionsChanged();
    void savePdf();
    void print();

    Platform &m_platform;
    QtTranslator m_tr;
    Dimensions m_dimensions;
    NetOptions m_options = paperModelOptions();
    Net m_net;
};
