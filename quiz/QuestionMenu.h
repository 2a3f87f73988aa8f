#pragma once

#include "ui/Form.h"

#include <array>
#include <string>

class CaptionFrame;
class QPushButton;

// The question menu: six buttons Q1 to Q6 and "close", under the name of the
// worksheet's variant whose quiz it is, if any.
class QuestionMenu : public Form {
    Q_OBJECT
public:
    explicit QuestionMenu(QWidget *parent = nullptr);

    CaptionFrame *questionFrame;
    std::array<QPushButton *, 6> questionButtons;
    static_assert(std::tuple_size_v<decltype(questionButtons)> == 6);
    QPushButton *closeButton;

    // The quiz is the one of the worksheet's variant `code`: the caption
    // ("質問 (問題用紙 K7Q2-05)") and the title name it.
    void setVariantCode(const std::string &code);

signals:
    // Button Q1 (0) to Q6 (5) was pressed.
    void questionChosen(int index);
    // "close" was pressed.
    void closeClicked();

protected:
    void retranslate() override;

private:
    std::string m_variantCode; // empty: no variant's
};
