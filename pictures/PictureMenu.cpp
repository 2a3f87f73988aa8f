#include "pictures/PictureMenu.h"

#include "pictures/Pictures.h"
#include "ui/PictureSource.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

PictureMenu::PictureMenu(QWidget *view, std::unique_ptr<PictureSource> source, Pictures &pictures)
    : QObject(view), m_view(view), m_source(std::move(source)), m_pictures(pictures) {
    setObjectName(view->objectName() + QStringLiteral("Menu"));
    contextMenu = new QMenu(view);
    contextMenu->setObjectName(QStringLiteral("pictureContextMenu"));
    saveImageAction = contextMenu->addAction(QString());
    saveImageAction->setObjectName(QStringLiteral("saveImageAction"));
    printAction = contextMenu->addAction(QString());
    printAction->setObjectName(QStringLiteral("printAction"));
    retranslate();
    connect(saveImageAction, &QAction::triggered, this, [this] { m_pictures.saveView(*this); });
    connect(printAction, &QAction::triggered, this, [this] { m_pictures.printView(*this); });
    view->installEventFilter(this);
    view->window()->installEventFilter(this);
}

PictureMenu::~PictureMenu() {
    // Made after the menu in the same view, the context menu is still there:
    // it goes with the menu.
    delete contextMenu;
}

void PictureMenu::retranslate() {
    saveImageAction->setText(tr("画像として保存(&S)…"));
    printAction->setText(tr("印刷(&P)…"));
}

bool PictureMenu::eventFilter(QObject *watched, QEvent *event) {
    // The view is told of a new language; the menu follows it.
    if (watched == m_view && event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto *request = static_cast<QContextMenuEvent *>(event);
    // A right click belongs to the view it is on; the Menu key to the view of
    // the window that has the focus, wherever the focus is.
    QPoint at;
    if (watched == m_view)
        at = request->reason() == QContextMenuEvent::Keyboard
                 ? m_view->mapToGlobal(m_view->rect().center())
                 : request->globalPos();
    else if (request->reason() == QContextMenuEvent::Keyboard)
        at = m_view->mapToGlobal(m_view->rect().center());
    else
        return false;
    contextMenu->popup(at);
    return true;
}
