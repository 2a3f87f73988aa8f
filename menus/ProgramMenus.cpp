/*
 * Builds the menu bar once, with empty texts, and writes all translated texts in a single place,
 * retranslate. The constructor creates menus, actions and exclusive choice groups and stores in
 * each choice's data the value it stands for. It then calls retranslate, and an event filter on
 * the bar calls it again when the language changes. The actions are not connected to anything
 * here; other code reaches them through the public members.
 */
#include "menus/ProgramMenus.h"

#include "model/lesson/Presets.h"
#include "model/run/RunSpeed.h"
#include "ui/Label.h"
#include "ui/QtTranslator.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <utility>

// The bar is a child of `window` and the menus, actions and groups hang from the bar, so `window`
// deletes them and the destructor has nothing to do.
ProgramMenus::ProgramMenus(QWidget *window) {
    bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("programMenus"));
    // Keeps the bar inside the window also on desktops that would otherwise move it to a menu bar
    // of their own.
    bar->setNativeMenuBar(false);

    m_fileMenu = bar->addMenu(QString());
    openAction = m_fileMenu->addAction(QString());
    openAction->setShortcut(QKeySequence::Open);
    saveAction = m_fileMenu->addAction(QString());
    saveAction->setShortcut(QKeySequence::Save);
    saveAsAction = m_fileMenu->addAction(QString());
    // Ctrl+Shift+S on every desktop, not only where the platform binds it.
    saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    notesAction = m_fileMenu->addAction(QString());
    recentMenu = m_fileMenu->addMenu(QString());
    examplesMenu = m_fileMenu->addMenu(QString());
    // A QMenu shows no tool tips unless asked, and the presets' notes are given as tool tips.
    examplesMenu->setToolTipsVisible(true);
    // The index stored here is what retranslate uses to find the preset again, so it has to stay a
    // valid index into presets().
    for (int i = 0; i < presetCount; ++i)
        examplesMenu->addAction(QString())->setData(i);
    defaultsAction = m_fileMenu->addAction(QString());
    m_fileMenu->addSeparator();
    netAction = m_fileMenu->addAction(QString());
    constructionAction = m_fileMenu->addAction(QString());
    pictureAction = m_fileMenu->addAction(QString());
    solidAction = m_fileMenu->addAction(QString());
    worksheetAction = m_fileMenu->addAction(QString());
    variantCodeAction = m_fileMenu->addAction(QString());
    pageLinkAction = m_fileMenu->addAction(QString());
    m_fileMenu->addSeparator();
    quitAction = m_fileMenu->addAction(QString());

    m_viewMenu = bar->addMenu(QString());
    scaleMenu = m_viewMenu->addMenu(QString());
    scaleChoices = new QActionGroup(bar);
    // The text shows the percentage, the data holds the factor: 125 is shown as "125 %" and
    // carries 1.25.
    for (const int percent : {100, 125, 150, 200, 300}) {
        QAction *choice = scaleMenu->addAction(QStringLiteral("%1 %").arg(percent));
        choice->setCheckable(true);
        choice->setData(percent / 100.0);
        scaleChoices->addAction(choice);
    }
    // Each language under its own name, so that it can be found from either.
    languageMenu = m_viewMenu->addMenu(QString());
    languageChoices = new QActionGroup(bar);
    for (const auto &[code, name] : {std::pair{"ja", "日本語"}, std::pair{"en", "English"}}) {
        QAction *choice = languageMenu->addAction(QString::fromUtf8(name));
        choice->setCheckable(true);
        choice->setData(QString::fromLatin1(code));
        languageChoices->addAction(choice);
    }

    speedMenu = m_viewMenu->addMenu(QString());
    speedChoices = new QActionGroup(bar);
    // Text and data come from the same number: a speed of 0.5 reads "0.5×" and carries 0.5.
    for (const double speed : runSpeeds) {
        QAction *choice = speedMenu->addAction(QStringLiteral("%1×").arg(speed));
        choice->setCheckable(true);
        choice->setData(speed);
        speedChoices->addAction(choice);
    }

    pageAddressAction = m_viewMenu->addAction(QString());
    layoutMenu = m_viewMenu->addMenu(QString());
    layoutChoices = new QActionGroup(bar);
    // retranslate names these two by position, so their order here and there has to stay the same.
    for (const char *layout : {"single", "windows"}) {
        QAction *choice = layoutMenu->addAction(QString());
        choice->setCheckable(true);
        choice->setData(QString::fromLatin1(layout));
        layoutChoices->addAction(choice);
    }

    m_helpMenu = bar->addMenu(QString());
    helpAction = m_helpMenu->addAction(QString());
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    // The default context would limit F1 to the window that holds the bar.
    helpAction->setShortcutContext(Qt::ApplicationShortcut);
    versionAction = m_helpMenu->addAction(QString());

    retranslate();
    bar->installEventFilter(this);
}

ProgramMenus::~ProgramMenus() = default;

// This object is no widget and gets no LanguageChange itself, so it watches the bar, which does.
// The base class returns false, so the bar still handles the event.
bool ProgramMenus::eventFilter(QObject *watched, QEvent *event) {
    if (watched == bar && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

// Within the ファイル menu each letter after & is used once, so one key picks an entry; a new entry
// needs a letter still free there.
void ProgramMenus::retranslate() {
    bar->setAccessibleName(tr("メニュー"));
    m_fileMenu->setTitle(tr("ファイル(&F)"));
    openAction->setText(tr("開く(&O)…"));
    saveAction->setText(tr("上書き保存(&S)"));
    saveAsAction->setText(tr("名前を付けて保存(&A)…"));
    notesAction->setText(tr("授業メモ(&M)…"));
    recentMenu->setTitle(tr("最近使ったファイル(&R)"));
    examplesMenu->setTitle(tr("例題(&E)"));
    // Preset names and notes come from the model through programTranslator(), not through tr().
    // The status tip repeats the tool tip just set, so it has to follow it.
    for (QAction *entry : examplesMenu->actions()) {
        const Preset &preset = presets()[static_cast<std::size_t>(entry->data().toInt())];
        entry->setText(qtText(presetName(preset, programTranslator())));
        entry->setToolTip(qtText(presetNote(preset, programTranslator())));
        entry->setStatusTip(entry->toolTip());
    }
    defaultsAction->setText(tr("初期値に戻す(&D)"));
    netAction->setText(tr("展開図(&N)…"));
    constructionAction->setText(tr("作図(&C)…"));
    pictureAction->setText(tr("図を画像で保存(&P)…"));
    solidAction->setText(tr("立体を書き出す(&I)…"));
    worksheetAction->setText(tr("問題用紙(&W)…"));
    variantCodeAction->setText(tr("問題用紙のコードから開く(&K)…"));
    pageLinkAction->setText(tr("ブラウザーで開くリンクをコピー(&B)"));
    quitAction->setText(tr("終了(&X)"));
    m_viewMenu->setTitle(tr("表示(&V)"));
    scaleMenu->setTitle(tr("表示倍率(&S)"));
    languageMenu->setTitle(tr("言語(&L)"));
    speedMenu->setTitle(tr("再生速度(&R)"));
    layoutMenu->setTitle(tr("レイアウト(&L)"));
    layoutChoices->actions().at(0)->setText(tr("1つのウィンドウ"));
    layoutChoices->actions().at(1)->setText(tr("別々のウィンドウ"));
    pageAddressAction->setText(tr("ブラウザーのアドレス(&B)…"));
    m_helpMenu->setTitle(tr("ヘルプ(&H)"));
    helpAction->setText(tr("ヘルプ(&H)"));
    versionAction->setText(tr("バージョン情報(&A)"));
}
