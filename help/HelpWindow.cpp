#include "help/HelpWindow.h"

#include "help/frmHelp.h"
#include "ui/HelpFile.h"
#include "ui/Language.h"
#include "ui/Platform.h"

#include <QCoreApplication>

HelpWindow::HelpWindow(Platform &platform) : m_platform(platform) {}

HelpWindow::~HelpWindow() {
    delete m_window;
}

void HelpWindow::open() {
    if (frmHelp *w = window()) {
        w->showInFront();
        return;
    }
    auto *w = new frmHelp;
    if (!w->showHelpText()) {
        delete w;
        m_platform.boxes.show(
            QStringLiteral("information"),
            QCoreApplication::translate("HelpWindow", "ヘルプファイル %1 が見つかりません。\r\n"
                                                      "プログラムと同じフォルダに置いてください。")
                .arg(helpFileName(programLanguage())),
            MessageIcon::Information);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_window = w;
    w->showInFront();
}

frmHelp *HelpWindow::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
