#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

// The application object of a command that writes a file without a window
// (--net, --picture): on the offscreen platform whatever the environment or
// -platform asks for, so that no display is needed nor used, and with only
// Qt's critical errors on standard error, not its notes on its set-up.
class CommandApplication {
public:
    // `qtArguments`: Qt's own options from the command line, -platform not
    // among them.
    explicit CommandApplication(const std::vector<std::string> &qtArguments);
    ~CommandApplication();
    CommandApplication(const CommandApplication &) = delete;
    CommandApplication &operator=(const CommandApplication &) = delete;

private:
    std::vector<std::string> m_args;
    std::vector<char *> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};
