#pragma once

#include "model/Dimensions.h"
#include "ui/Platform.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class QWidget;

// The web page's address for the set in force, for a teacher to share by
// link: ファイル → ブラウザーで開くリンクをコピー puts it on the clipboard,
// the base address of the page (where the school keeps it) followed by the
// set, #R=130&H=260&h=115&r=55, or by the code of the worksheet variant open,
// #code=K7Q2-05. The base address is set once, 表示 → ブラウザーのアドレス…,
// and kept in the settings; empty at first, and then the entry says so
// instead of copying.
class PageLinks : public QObject {
    Q_OBJECT
public:
    explicit PageLinks(Platform &platform, QWidget *dialogParent);

    // The link for `d`, or for the variant of `code`, on the clipboard with
    // a box that shows it; without a base address, the box that tells where
    // to set one.
    void copyLink(const Dimensions &d, const std::optional<std::string> &code);
    // The base address asked for over the dialogs' parent, the one kept shown
    // at first, and kept unless cancelled (blanks around it dropped).
    void askBaseAddress();

    // The base address kept; empty when none is.
    static QString baseAddress();

private:
    Platform &m_platform;
    QWidget *m_dialogParent;
};
