#include "help/HelpOpener.h"

#include "help/HelpWindow.h"
#include "ui/HelpFile.h"
#include "ui/Language.h"
#include "ui/Platform.h"

#include <QCoreApplication>

HelpOpener::HelpOpener(Platform &platform) : m_platform(platform) {}

HelpOpener::~HelpOpener() {
    delete m_window;
}

void HelpOpener::open() {
    if (HelpWindow *w = window()) {
        w->showInFront();
        return;
    }
    auto *w = new HelpWindow;
    if (!w->showHelpText()) {
        delete w;
        m_platform.boxes.show(
            QStringLiteral("information"),
            QCoreApplication::translate("HelpOpener", "ヘルプファイル %1 が見つかりません。\r\n"
                                                      "プログラムと同じフォルダに置いてください。")
                .arg(helpFileName(programLanguage())),
            MessageIcon::Information);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_window = w;
    w->showInFront();
}

HelpWindow *HelpOpener::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
