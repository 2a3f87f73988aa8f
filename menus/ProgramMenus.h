#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QEvent;
class QMenu;
class QMenuBar;
class QWidget;

// The program's menu bar: ファイル (開く…, 上書き保存, 名前を付けて保存…,
// 授業メモ…, 最近使ったファイル, 例題, 初期値に戻す, 展開図…, 作図…,
// 図を画像で保存…, 立体を書き出す…, 問題用紙…, 問題用紙のコードから開く…,
// ブラウザーで開くリンクをコピー, 終了), 表示 (表示倍率, 言語, 再生速度,
// ブラウザーのアドレス…, レイアウト) and ヘルプ (ヘルプ, バージョン情報). The
// choices of scale carry the factor, those of language its code ("ja",
// "en"). The bar writes its texts again whenever the interface's language
// changes; what an entry does, the program decides.
class ProgramMenus : public QObject {
    Q_OBJECT
public:
    // The bar as a child of `window`, where the window places it.
    explicit ProgramMenus(QWidget *window);
    ~ProgramMenus() override;

    QMenuBar *bar;
    // ファイル's parameter files: 開く…, 上書き保存, 名前を付けて保存…,
    // 授業メモ… (the file's title and notes), 最近使ったファイル (filled by
    // whoever keeps the list), 初期値に戻す.
    QAction *openAction;
    QAction *saveAction;
    QAction *saveAsAction;
    QAction *notesAction;
    QMenu *recentMenu;
    // 例題: one entry per preset, carrying its index, its note as tool tip.
    QMenu *examplesMenu;
    QAction *defaultsAction;
    QAction *netAction;
    QAction *constructionAction; // 作図…
    QAction *pictureAction;
    QAction *solidAction;
    QAction *worksheetAction;
    // 問題用紙のコードから開く…: a worksheet's variant with its quiz.
    QAction *variantCodeAction;
    // ブラウザーで開くリンクをコピー: the web page's address for the set.
    QAction *pageLinkAction;
    QAction *quitAction;
    QMenu *scaleMenu;
    QActionGroup *scaleChoices;
    QMenu *languageMenu;
    QActionGroup *languageChoices;
    // 表示 → 再生速度: the run's speeds, each carrying its factor.
    QMenu *speedMenu;
    QActionGroup *speedChoices;
    // 表示 → レイアウト: "single" or "windows" as each choice's data.
    QMenu *layoutMenu;
    QActionGroup *layoutChoices;
    // 表示 → ブラウザーのアドレス…: the web page's base address for the links.
    QAction *pageAddressAction;
    // ヘルプ → ヘルプ, F1 in every window of the program.
    QAction *helpAction;
    QAction *versionAction;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    QMenu *m_fileMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
};
