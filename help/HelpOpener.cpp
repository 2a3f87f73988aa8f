/*
 * Opens the help window on demand, handing it to m_window only once its text has loaded; otherwise
 * a message names the help file expected for the program's language.
 */
#include "help/HelpOpener.h"

#include "help/HelpWindow.h"
#include "ui/HelpFile.h"
#include "ui/Language.h"
#include "ui/Platform.h"

#include <QCoreApplication>

HelpOpener::HelpOpener(Platform &platform) : m_platform(platform) {}

HelpOpener::~HelpOpener() = default;

void HelpOpener::open() {
    m_window.open([this]() -> HelpWindow * {
        auto *w = new HelpWindow;
        if (w->showHelpText())
            return w;
        // Not yet handed to m_window, so it is freed here, before the message is shown.
        delete w;
        m_platform.boxes.show(
            QStringLiteral("information"),
            QCoreApplication::translate("HelpOpener", "ヘルプファイル %1 が見つかりません。\r\n"
                                                      "プログラムと同じフォルダに置いてください。")
                .arg(helpFileName(programLanguage())),
            MessageIcon::Information);
        return nullptr;
    });
}

HelpWindow *HelpOpener::window() const {
    return m_window.window();
}
