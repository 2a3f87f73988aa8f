#pragma once

#include <QObject>
#include <memory>

class PictureSource;
class Pictures;
class QAction;
class QMenu;
class QWidget;

// The context menu of one view, 画像として保存… and 印刷…, opened by a right
// click on the view and by the Menu key anywhere in its window. It belongs to
// the view and goes with it, its context menu with it.
class PictureMenu : public QObject {
    Q_OBJECT
public:
    PictureMenu(QWidget *view, std::unique_ptr<PictureSource> source, Pictures &pictures);
    ~PictureMenu() override;

    QWidget *view() const { return m_view; }
    const PictureSource &source() const { return *m_source; }

    QMenu *contextMenu;
    QAction *saveImageAction;
    QAction *printAction;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    QWidget *m_view;
    std::unique_ptr<PictureSource> m_source;
    Pictures &m_pictures;
};
