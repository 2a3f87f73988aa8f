#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

class QOpenGLContext;

// The start of OpenGL on a thread of its own, from construction on, beside
// whatever the program does meanwhile (building its windows): the context
// the solid view draws with is made there, which loads the driver (Mesa's
// software renderer: about 30 ms), and is then handed to the application's
// thread.
class OpenGLStart {
public:
    // `check`, where given, answers instead, on the thread, and no context
    // is made.
    explicit OpenGLStart(std::function<bool()> check = {});
    ~OpenGLStart();
    OpenGLStart(const OpenGLStart &) = delete;
    OpenGLStart &operator=(const OpenGLStart &) = delete;

    // Whether an OpenGL context can be had; waits for the answer.
    bool available() const;
    // The context made, of the application's thread now and current
    // nowhere; null where none could be made, with `check`, or once taken.
    std::unique_ptr<QOpenGLContext> takeContext();

private:
    void makeContext();

    std::promise<bool> m_answer;
    std::shared_future<bool> m_available = m_answer.get_future().share();
    std::unique_ptr<QOpenGLContext> m_context;
    std::thread m_thread;
};
