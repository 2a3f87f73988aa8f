/*
 * Joins the base address kept in the settings with a fragment for the set or the worksheet code,
 * and copies the result. copyLink() reads the address afresh at each call, so one stored by
 * askBaseAddress() applies to the next copy.
 */
#include "lesson/PageLinks.h"

#include "model/lesson/PageLink.h"
#include "ui/KeptChoices.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString baseAddressKey = QStringLiteral("webPageAddress");

} // namespace

PageLinks::PageLinks(Platform &platform, QWidget *dialogParent)
    : m_platform(platform), m_dialogParent(dialogParent) {}

QString PageLinks::baseAddress() {
    return keptValue(baseAddressKey).toString();
}

void PageLinks::copyLink(const Dimensions &d, const std::optional<std::string> &code) {
    // A code takes precedence: when one is given, the dimensions are not used.
    const std::string fragment = code ? pageFragmentForCode(*code) : pageFragment(d);
    const QString link = QString::fromStdString(pageLink(baseAddress().toStdString(), fragment));
    // An empty link ends here, leaving the clipboard as it was.
    if (link.isEmpty()) {
        m_platform.boxes.show(QStringLiteral("information"),
                              tr("ブラウザーのアドレスが設定されていません。\r\n"
                                 "表示 → ブラウザーのアドレス… で、生徒がブラウザーで開く"
                                 "ページのアドレスを設定してください。"),
                              MessageIcon::Information);
        return;
    }
    QGuiApplication::clipboard()->setText(link);
    m_platform.boxes.show(QStringLiteral("information"),
                          tr("ブラウザーで開くリンクをコピーしました。\r\n%1").arg(link),
                          MessageIcon::Information);
}

void PageLinks::askBaseAddress() {
    const std::optional<QString> typed = m_platform.dialogs.askText(
        m_dialogParent, tr("ブラウザーのアドレス"),
        tr("生徒がブラウザーで開くページのアドレス (例 https://example.jp/tobrane/):"),
        baseAddress());
    // No value means nothing is stored. A field emptied and confirmed is still a value, so it
    // replaces the kept address with an empty one.
    if (typed)
        keepValue(baseAddressKey, typed->trimmed());
}
