#pragma once

#include "model/ModelState.h"
#include "model/geometry/Characteristics.h"
#include "ui/OnDemandWindow.h"

#include <functional>

struct Platform;
class QuestionWindow;
class QuestionMenu;

// The quiz: the question menu and the question window, at most one of them
// open at a time, and the enabling of the view window's "question" button.
// Its questions are asked from the characteristics of the scene in force and
// the model's Q6 draw as they stand when one is chosen, each with the draw of
// the variant opened by its code, or else drawn as it opens; both windows
// then name the variant.
class Quiz {
public:
    Quiz(const ModelState &model, const Characteristics &characteristics, Platform &platform,
         std::function<void(bool)> setQuestionButtonEnabled);
    ~Quiz();
    Quiz(const Quiz &) = delete;
    Quiz &operator=(const Quiz &) = delete;

    // "question": build and show the menu, disabling Q4 and Q5/Q6 where the
    // geometry has no such answer, and disable the question button.
    void openMenu();
    // Destroy both windows without running their handlers (a reset).
    void closeAll();
    // The open menu, or null.
    QuestionMenu *menu() const;
    // The open question window, or null.
    QuestionWindow *question() const;

private:
    void chooseQuestion(int index);
    void closeMenu();
    void closeQuestion();

    const ModelState &m_model;
    const Characteristics &m_characteristics;
    Platform &m_platform;
    std::function<void(bool)> m_setQuestionButtonEnabled;
    OnDemandWindow<QuestionMenu> m_menu;
    OnDemandWindow<QuestionWindow> m_question;
};
