#pragma once

#include "model/lesson/VariantCode.h"
#include "ui/Platform.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// The variant a code typed in stands for (" k7q2-05 " as K7Q2-05); a text
// that is no variant's code is told in a box over the platform's boxes, and
// then there is none.
std::optional<CodedVariant> typedVariant(Platform &platform, const QString &text);

// ファイル → 問題用紙のコードから開く…: a worksheet's variant code typed in,
// "開く" opens the variant through `open` (its parameters and its quiz's
// draw) and closes the dialog; a code that is no variant's, or a variant not
// taken, leaves it open.
class VariantCodeDialog : public QDialog {
    Q_OBJECT
public:
    VariantCodeDialog(Platform &platform, std::function<bool(const CodedVariant &)> open,
                      QWidget *parent = nullptr);

    QLineEdit *codeEdit;
    QPushButton *openButton;
    QPushButton *cancelButton;

private:
    void openTyped();

    Platform &m_platform;
    std::function<bool(const CodedVariant &)> m_open;
};
