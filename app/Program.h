#pragma once

#include "construction/ConstructionOpener.h"
#include "export/FileExport.h"
#include "graph/GraphOpener.h"
#include "help/HelpOpener.h"
#include "lesson/LessonFiles.h"
#include "lesson/PageLinks.h"
#include "lesson/VariantCodeDialog.h"
#include "lessonwindow/LessonWindow.h"
#include "menus/ProgramMenus.h"
#include "model/ModelState.h"
#include "model/commandline/CommandLine.h"
#include "model/placement/WindowLayout.h"
#include "net/NetOpener.h"
#include "panel/ParameterPanel.h"
#include "pictures/Pictures.h"
#include "quiz/Quiz.h"
#include "solid/OpenGLStart.h"
#include "solid/SolidSaving.h"
#include "solid/SolidWindow.h"
#include "ui/Platform.h"
#include "views/FrontViewWindow.h"
#include "views/PlanSideWindow.h"
#include "views/ScenePresenter.h"
#include "views/SceneWiring.h"

// The whole program: the one ModelState, the three windows that live from
// start-up to the end, the windows opened on demand, and the wiring between
// them.
// Each member is declared after what it refers to, a wiring after both of its
// ends, so that the members go in an order in which none reaches one gone.
class Program {
public:
    explicit Program(Platform &seams);

    // The start-up after the random source was seeded: setUp, then the
    // windows shown with the panel in front and knobColourTimer started.
    void start(WindowLayout layout = WindowLayout::Windows);
    // The start-up without showing anything: constants, ranges and values,
    // knobs, view geometry, the first scene drawn into the hidden views.
    void setUp();

    // After start: the parameters the windows open with, the first that is
    // given of the command line's file, its --params and the set kept from the
    // last run; the start-up values stay when none is or it is refused.
    void openStartSet(const CommandLine &command);
    // The parameters in force kept for the next start, on the disk at once:
    // whenever an accepted set comes into force (resetAndDraw), so that they
    // are kept however the program ends.
    void keepLastSet();

    // Reset and redraw for the parameters in force; the refusal, if any.
    // Accepted, the set is kept.
    Refusal resetAndDraw();

    // A parameter set opened (a file, a recent file, an example, the start-up
    // values, a worksheet's variant) as one change on the panel: refused with
    // a message while a run is ticking; a paused run is ended first. True
    // when the set was taken.
    bool openSet(const Dimensions &d);
    // A worksheet's variant opened by its code (the command line's
    // --params-from-code, ファイル → 問題用紙のコードから開く… or the worksheet
    // dialog): its parameters taken as openSet takes them, and its quiz's draw
    // kept in the model while they are in force, the titles naming it. True
    // when the parameters were taken.
    bool openVariant(const CodedVariant &variant);
    // ファイル → 問題用紙のコードから開く…: the dialog, open over the panel
    // until a variant is opened or it is cancelled; it goes when it closes.
    VariantCodeDialog *variantCodeAsked();

    // 表示 → 表示倍率 and 表示 → 言語: the choice in force at once in every
    // window, checked in the menu and kept for the next start.
    void scaleChosen(double f);
    void languageChosen(const QString &language);
    void speedChosen(double speed);
    // 表示 → レイアウト: the four windows laid into one, or each a window of
    // its own at its laid-out place, at once; kept for the next start.
    void layoutChosen(WindowLayout layout);

    // First: OpenGL starts, which takes longer than building the other
    // windows, beside which it goes on.
    const std::shared_ptr<OpenGLStart> openGL = std::make_shared<OpenGLStart>();
    ModelState model;
    Platform &platform;
    ParameterPanel config;
    // The menu bar, at the top of the panel.
    ProgramMenus menus{&config};
    PlanSideWindow draw;
    FrontViewWindow draw2;
    SolidWindow solid{nullptr, openGL};
    // The scene in the two views with what the core derives for it, and the
    // views' side of every reset (then the analysis windows closed).
    ScenePresenter scene;
    GraphOpener graph;
    Quiz quiz;
    FileExport fileExport;
    NetOpener net;
    HelpOpener help;
    ConstructionOpener construction{platform};
    // The views' context menus and the picture of all views.
    Pictures pictures;
    // The panel's timer and the plan and side view's run controls to the
    // scene; gone before the scene, the pictures and the windows opened on
    // demand go.
    RunWiring runWiring{scene, config, draw};
    // The solids saved for 3D printing.
    SolidSaving solidSaving;
    // The parameter files of ファイル, the recent ones, and files dropped on
    // the windows.
    LessonFiles lessonFiles;
    // The web page's link for the set, and its base address.
    PageLinks pageLinks;
    // The panel and the three views laid into one window.
    LessonWindow lesson{config, draw, draw2, solid};

private:
    void wire();
    // After a reset of the scene: the graph and the quiz go.
    void closeAnalysisWindows();
    void enableQuestionButton(bool enabled);
    // ファイル → ブラウザーで開くリンクをコピー for the set in force.
    void copyPageLink();
    void attachPictures();
    // The solid view for the model, with the construction's share when open.
    void showSolid();
    // The solid view's picture at `pixels` device pixels.
    QImage solidImage(const QSize &pixels);
    void wireMenu();
    void wireLessonFiles();
    // The menu's checks on the display scale and the language in force.
    void showChoices();
    // The entries that open a set disabled while a run is ticking, "stop"
    // enabled only during a run.
    void showRunState();
    // The variant opened by its code, the open lesson file's name and
    // whether the set differs from it, in the titles of the one window and
    // the panel.
    void showLessonState();
    // The four windows laid into the one window, which comes to the front
    // with the focus on "draw".
    void takeWindowsIntoOne();
    // The four windows each at its place, the panel in front.
    void showWindows();
    // The four windows moved apart where they would overlap or leave the
    // screen, when the screen has room for all of them.
    void keepWindowsApart();
};
