/*
 * Leads the quiz from the menu to one question. openMenu() disables the view window's question
 * button, choosing a question swaps the menu for the question window with the button still
 * disabled, and the "close" of either window enables it again. Each window is built by a function
 * handed to its OnDemandWindow, which reads the model and the characteristics when it runs.
 */
#include "quiz/Quiz.h"

#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "ui/Platform.h"

#include <QPushButton>

// The model, the characteristics and the platform are kept as references, so all three must
// outlive the quiz.
Quiz::Quiz(const ModelState &model, const Characteristics &characteristics, Platform &platform,
           std::function<void(bool)> setQuestionButtonEnabled)
    : m_model(model), m_characteristics(characteristics), m_platform(platform),
      m_setQuestionButtonEnabled(std::move(setQuestionButtonEnabled)) {}

Quiz::~Quiz() = default;

void Quiz::openMenu() {
    // The question button is disabled while a quiz window is open, so there
    // is none here; a stale menu would go.
    m_menu.close();
    m_setQuestionButtonEnabled(false);
    m_menu.open([this] {
        auto *menu = new QuestionMenu;
        if (!m_characteristics.hasTopContact)
            menu->questionButtons[3]->setEnabled(false);
        if (m_characteristics.sticksOut) {
            menu->questionButtons[4]->setEnabled(false);
            menu->questionButtons[5]->setEnabled(false);
        }
        if (const std::optional<CodedVariant> &variant = m_model.quiz.variant)
            menu->setVariantCode(variant->code);
        // The menu is also the context of the connection, so the handler goes when the menu does.
        QObject::connect(menu, &QuestionMenu::questionChosen, menu,
                         [this](int index) { chooseQuestion(index); });
        QObject::connect(menu, &QuestionMenu::closeClicked, menu, [this] { closeMenu(); });
        return menu;
    });
}

void Quiz::chooseQuestion(int index) {
    m_menu.close();
    m_question.close();
    m_question.open([this, index] {
        // A variant opened by its code asks its sheet's question; else the
        // question draws as it opens.
        const std::optional<CodedVariant> &variant = m_model.quiz.variant;
        // A variant's draws are indexed from 0 like the buttons, so Q3 takes questions[2]; random
        // numbers are used up only when there is no variant.
        const QuestionDraw draw =
            variant ? variant->quiz.questions[static_cast<std::size_t>(index)]
                    : drawQuestion(index, [this] { return m_platform.random.next(); });
        auto *question = new QuestionWindow(quizBasis(m_characteristics, m_model.quiz.q6Fraction),
                                            index, draw, m_platform);
        if (variant)
            question->setVariantCode(variant->code);
        QObject::connect(question, &QuestionWindow::closeClicked, question,
                         [this] { closeQuestion(); });
        return question;
    });
}

void Quiz::closeMenu() {
    m_menu.close();
    m_setQuestionButtonEnabled(true);
}

void Quiz::closeQuestion() {
    m_question.close();
    m_setQuestionButtonEnabled(true);
}

// Leaves the question button as it is, unlike closeMenu() and closeQuestion().
void Quiz::closeAll() {
    m_menu.close();
    m_question.close();
}

QuestionMenu *Quiz::menu() const {
    return m_menu.window();
}

QuestionWindow *Quiz::question() const {
    return m_question.window();
}
