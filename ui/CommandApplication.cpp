#include "ui/CommandApplication.h"

#include <cstdio>

namespace {

void criticalOnly(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tobrane: %s\n", message.toLocal8Bit().constData());
}

} // namespace

CommandApplication::CommandApplication(const std::vector<std::string> &qtArguments)
    : m_args{"tobrane"} {
    m_args.insert(m_args.end(), qtArguments.begin(), qtArguments.end());
    // Offscreen whatever platform was asked for: a command writes a file, and
    // no platform that needs a display may end it for want of one. It also
    // keeps away from the display: the platform would still connect to it for
    // OpenGL, which no file of a command needs, and load and unload the GL
    // driver for nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISPLAY");
    qInstallMessageHandler(criticalOnly);
    for (std::string &a : m_args)
        m_argv.push_back(a.data());
    m_argv.push_back(nullptr);
    m_argc = static_cast<int>(m_args.size());
    if (!QCoreApplication::instance())
        m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
}

CommandApplication::~CommandApplication() = default;
