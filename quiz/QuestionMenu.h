#pragma once

#include "ui/Form.h"

#include <array>

class CaptionFrame;
class QPushButton;

// The question menu: six buttons Q1 to Q6 and "close".
class QuestionMenu : public Form {
    Q_OBJECT
public:
    explicit QuestionMenu(QWidget *parent = nullptr);

    CaptionFrame *questionFrame;
    std::array<QPushButton *, 6> questionButtons;
    static_assert(std::tuple_size_v<decltype(questionButtons)> == 6);
    QPushButton *closeButton;

signals:
    // Button Q1 (0) to Q6 (5) was pressed.
    void questionChosen(int index);
    // "close" was pressed.
    void closeClicked();

protected:
    void retranslate() override;
};
