#include "quiz/Quiz.h"

#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"

#include <QPushButton>

namespace {

// A window closed by its button or its title bar waits for its deferred
// deletion; it no longer counts as open.
template <class Window> Window *openOrNull(const QPointer<Window> &window) {
    return window && window->isVisible() ? window.data() : nullptr;
}

template <class Window> void destroy(QPointer<Window> &window) {
    if (window)
        window->close();
    window = nullptr;
}

} // namespace

Quiz::Quiz(ModelState &model, Platform &platform,
           std::function<void(bool)> setQuestionButtonEnabled)
    : m_model(model), m_platform(platform),
      m_setQuestionButtonEnabled(std::move(setQuestionButtonEnabled)) {}

Quiz::~Quiz() {
    delete m_menu;
    delete m_question;
}

void Quiz::openMenu() {
    // The question button is disabled while a quiz window is open, so there
    // is none here; a stale menu would go.
    destroy(m_menu);
    m_menu = new QuestionMenu;
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_model.results.topContactCos == 0)
        m_menu->questionButtons[3]->setEnabled(false);
    if (m_model.results.sideDiscriminant > 0) {
        m_menu->questionButtons[4]->setEnabled(false);
        m_menu->questionButtons[5]->setEnabled(false);
    }
    QObject::connect(m_menu, &QuestionMenu::questionChosen, m_menu,
                     [this](int index) { chooseQuestion(index); });
    QObject::connect(m_menu, &QuestionMenu::closeClicked, m_menu, [this] { closeMenu(); });
    m_setQuestionButtonEnabled(false);
    m_menu->showInFront();
}

void Quiz::chooseQuestion(int index) {
    m_model.quiz.questionIndex = static_cast<int16_t>(index);
    destroy(m_menu);
    destroy(m_question);
    m_question = new QuestionWindow(m_model, m_platform);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_question, &QuestionWindow::closeClicked, m_question,
                     [this] { closeQuestion(); });
    m_question->showInFront();
}

void Quiz::closeMenu() {
    destroy(m_menu);
    m_setQuestionButtonEnabled(true);
}

void Quiz::closeQuestion() {
    destroy(m_question);
    m_setQuestionButtonEnabled(true);
    m_model.quiz.blackVolume.reset();
}

void Quiz::closeAll() {
    destroy(m_menu);
    destroy(m_question);
}

QuestionMenu *Quiz::menu() const {
    return openOrNull(m_menu);
}

QuestionWindow *Quiz::question() const {
    return openOrNull(m_question);
}
