#pragma once

#include "ui/Form.h"

#include <array>

class CaptionFrame;
class QPushButton;

// The question menu: six buttons Q1 to Q6 and "close".
class frmQuestions : public Form {
    Q_OBJECT
public:
    explicit frmQuestions(QWidget *parent = nullptr);

    CaptionFrame *fraQuestions;
    std::array<QPushButton *, 6> cmdQ;
    static_assert(std::tuple_size_v<decltype(cmdQ)> == 6);
    QPushButton *cmdClose;

signals:
    // Button Q1 (0) to Q6 (5) was pressed.
    void questionChosen(int index);
    // "close" was pressed.
    void closeClicked();

protected:
    void retranslate() override;
};
