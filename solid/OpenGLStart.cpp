#include "solid/OpenGLStart.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QOpenGLContext>
#include <QThread>

OpenGLStart::OpenGLStart(std::function<bool()> check) {
    // The library loader takes one library at a time, and the driver holds
    // it for most of its loading: Qt's image plugins, which the first icon
    // of a window loads, are loaded before, so that the windows built
    // meanwhile do not wait for the driver.
    QImageReader::supportedImageFormats();
    if (check) {
        m_thread = std::thread([this, check = std::move(check)] { m_answer.set_value(check()); });
        return;
    }
    m_thread = std::thread([this] { makeContext(); });
}

OpenGLStart::~OpenGLStart() {
    m_thread.join();
}

bool OpenGLStart::available() const {
    return m_available.get();
}

std::unique_ptr<QOpenGLContext> OpenGLStart::takeContext() {
    available();
    return std::move(m_context);
}

void OpenGLStart::makeContext() {
    auto context = std::make_unique<QOpenGLContext>();
    if (context->create()) {
        // Its share group too, which goes when its last context does, later,
        // on the thread it belongs to.
        QThread *application = QCoreApplication::instance()->thread();
        context->shareGroup()->moveToThread(application);
        context->moveToThread(application);
        m_context = std::move(context);
    }
    m_answer.set_value(m_context != nullptr);
}
