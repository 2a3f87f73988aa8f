/*
 * Joins the windows, menus and openers to one shared ModelState and carries out the choices made
 * in them. The constructor only wires; start then fills the model, draws the first scene into
 * hidden windows and shows them, and openStartSet must follow it, since setUp writes the start-up
 * values over the parameters. A set opened from an example, a variant code or the defaults goes
 * through openSet to the panel, which holds resetAndDraw as its redraw callback; there an accepted
 * set reaches the net, the construction and the kept choices. Changes in the scene or the
 * construction come back through callbacks that rebuild the solid view.
 */
#include "app/Program.h"

#include "app/ViewNames.h"
#include "construction/ConstructionWindow.h"
#include "graph/GraphWindow.h"
#include "lesson/WorksheetDialog.h"
#include "model/lesson/LessonFile.h"
#include "model/lesson/Presets.h"
#include "model/parameters/Startup.h"
#include "model/run/RunSpeed.h"
#include "pictures/PictureMenu.h"
#include "pictures/RenderedPicture.h"
#include "solid/SolidView.h"
#include "ui/DisplayScale.h"
#include "ui/FileWrite.h"
#include "ui/KeptChoices.h"
#include "ui/Language.h"
#include "ui/Layout.h"
#include "ui/QtTranslator.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Width and height are passed on rather than right() and bottom(), which QRect puts one short: a
// rectangle at left 10 with width 100 has right() 109, not 110.
ScreenRect screenRect(const QRect &r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// What the window manager's frame adds to the window's size; nothing before
// it has put one round the window.
QSize frameMargins(const QWidget &window) {
    // Both sides are summed in one size: a window of 400 x 300 inside a frame of 410 x 335 gives
    // 10 x 35. A null size, 0 x 0, serves below as the sign that no frame has come yet.
    return window.frameGeometry().size() - window.size();
}

} // namespace

// The Platform is held by reference and must outlive the program. The scene's callback reaches
// graph and quiz, which are built after the scene, so it must not be called while the scene is
// being constructed.
Program::Program(Platform &seams)
    : platform(seams), config(model.parameters, seams),
      scene(model, seams, config, draw, draw2, [this] { closeAnalysisWindows(); }),
      graph(scene.characteristics(), scene.runTable()),
      quiz(model, scene.characteristics(), seams,
           [this](bool enabled) { enableQuestionButton(enabled); }),
      fileExport(model, scene.runTable(), seams), net(seams), help(seams),
      pictures(seams, [this] { return model.parameters.dimensions(); }), solidSaving(seams),
      lessonFiles(
          seams, &config, menus.recentMenu, [this] { return model.parameters.dimensions(); },
          [this](const Dimensions &d) { return openSet(d); }),
      pageLinks(seams, &config) {
    // Called from the body, not from an initialiser, because wiring touches members up to the last
    // one declared, lesson.
    wire();
}

void Program::closeAnalysisWindows() {
    quiz.closeAll();
    graph.close();
}

void Program::enableQuestionButton(bool enabled) {
    draw.enableRunButton(RunButton::Question, enabled);
}

void Program::copyPageLink() {
    // An open worksheet variant is linked by its code, which brings its quiz.
    std::optional<std::string> code;
    // resetAndDraw drops the variant once an accepted set differs from its parameters, so a code
    // found here belongs to the dimensions sent with it.
    if (model.quiz.variant)
        code = model.quiz.variant->code;
    pageLinks.copyLink(model.parameters.dimensions(), code);
}

void Program::wire() {
    // The windows that live from start-up to the end keep their places; the
    // others open over the plan and side view, which they belong to.
    for (Form *window : std::initializer_list<Form *>{&config, &draw, &draw2, &solid})
        window->setOpensOverHost(false);
    Form::setHostWindow(&draw);
    scene.changed = [this] { showSolid(); };
    scene.runStateChanged = [this] { showRunState(); };
    construction.changed = [this] { showSolid(); };
    config.setRedraw([this] { return resetAndDraw(); });
    // These connections name no receiver, so they last until their sender goes. The lambdas use
    // this, so no sender may outlive the program.
    QObject::connect(config.drawButton, &QPushButton::clicked, [this] { scene.startRun(); });
    QObject::connect(config.saveButton, &QPushButton::clicked,
                     [this] { fileExport.open(SaveKind::ContactCoordinates); });
    QObject::connect(draw.saveButton(), &QPushButton::clicked,
                     [this] { fileExport.open(SaveKind::AnalysisData); });
    QObject::connect(draw.graphButton(), &QPushButton::clicked, [this] { graph.open(); });
    QObject::connect(draw.questionButton(), &QPushButton::clicked, [this] { quiz.openMenu(); });
    QObject::connect(menus.netAction, &QAction::triggered,
                     [this] { net.open(model.parameters.dimensions()); });
    QObject::connect(&config, &ParameterPanel::helpRequested, [this] { help.open(); });
    QObject::connect(menus.constructionAction, &QAction::triggered,
                     [this] { construction.open(model.parameters.dimensions()); });
    QObject::connect(menus.solidAction, &QAction::triggered,
                     [this] { solidSaving.save(&config, model.parameters.dimensions()); });
    wireMenu();
    wireLessonFiles();
    // V and S come from the model: their tool tips are written again in the
    // new language.
    QObject::connect(&draw2, &Form::retranslated, [this] { scene.rewriteVolumeAndArea(); });
    attachPictures();
    // The windows' frames are known only once the window manager has put
    // them round the windows: they are kept apart again once all four are.
    const std::array<Form *, 4> separate{&config, &draw, &draw2, &solid};
    // Each lambda takes its own copy of the array, because the local one is gone by the time a
    // frame arrives.
    for (Form *window : separate)
        QObject::connect(window, &Form::framed, [this, separate] {
            // The window framed last sets off the placing: with three frames on, one margin is
            // still null and nothing moves.
            const bool allFramed = std::none_of(separate.begin(), separate.end(),
                                                [](Form *w) { return frameMargins(*w).isNull(); });
            if (allFramed && !lesson.holdsWindows())
                keepWindowsApart();
        });
    // No signal has come yet, so the menu entries and the titles get their first state by direct
    // calls.
    showRunState();
    showLessonState();
}

void Program::attachPictures() {
    // The views' names in the interface's language whenever they are asked.
    pictures.attachSurface(draw.planSideDrawing(), planSideViewName);
    pictures.attachSurface(draw2.frontDrawing(), frontViewName);
    // The graph window is built on demand, and each one built brings a new drawing, so its surface
    // is attached from this callback instead of once at start-up.
    graph.setOnBuilt([this](GraphWindow &window) {
        std::vector<const QWidget *> legend;
        for (int i = 0; i < 3; ++i)
            legend.insert(legend.end(), {window.legendLines[i], window.legendLabels[i]});
        pictures.attachSurface(
            window.graphDrawing,
            [] { return QCoreApplication::translate("Program", "解析グラフ"); }, legend);
    });
    PictureMenu *solidMenu =
        pictures.attach(&solid, std::make_unique<RenderedPicture>(
                                    [] { return QCoreApplication::translate("Program", "立体図"); },
                                    [this] { return QSizeF(solid.size()); },
                                    [this](const QSize &pixels) { return solidImage(pixels); }));
    solidMenu->contextMenu->addSeparator();
    // The window's own actions are added, not copies, so their checked and enabled states are the
    // same here as wherever else they appear.
    solidMenu->contextMenu->addAction(solid.hideCylinderAction);
    solidMenu->contextMenu->addAction(solid.hideConeAction);
    QObject::connect(menus.pictureAction, &QAction::triggered,
                     [this] { pictures.saveAllViews(&config); });
}

// The shown scene is put together anew on each call from the characteristics, the run table and
// the cursor, so a caller need not say what changed. The construction's share goes in last, on top
// of the finished scene.
void Program::showSolid() {
    SolidScene shown = solidScene(scene.characteristics(), scene.runTable(), model.run.cursor);
    // The construction's plane in hand and its points, while it is open.
    if (const ConstructionWindow *w = construction.window())
        showInSolid(shown, w->construction(), w->step());
    solid.showScene(shown);
}

// Tries the OpenGL drawing first. A missing drawing and a null image both lead to the fallback, so
// the caller gets an image of the size asked for there too.
QImage Program::solidImage(const QSize &pixels) {
    if (solid.solidDrawing) {
        const QImage rendered = solid.solidDrawing->renderedImage(pixels);
        if (!rendered.isNull())
            return rendered;
    }
    // Without OpenGL the window as it stands: its notice.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The window is stretched to the picture on each axis by itself: a window of 400 x 300 drawn
    // into 800 x 600 pixels is scaled by 2 both ways, while other proportions would distort it.
    painter.scale(double(pixels.width()) / solid.width(), double(pixels.height()) / solid.height());
    // DrawChildren alone leaves out the window's own background, so the white fill stays behind
    // the child widgets.
    solid.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void Program::start(WindowLayout layout) {
    setUp();
    if (layout == WindowLayout::Single) {
        takeWindowsIntoOne();
    } else {
        showWindows();
    }
    // This has to follow the layout step, because the check on the layout entries is read from
    // lesson.holdsWindows().
    showChoices();
    config.startColourTimer();
}

// layoutChosen comes here without asking whether the windows are in the one window already, so
// takeWindows must bear a repeated call.
void Program::takeWindowsIntoOne() {
    lesson.takeWindows();
    lesson.activateWindow();
    // Enter presses "draw" in the one window as on the panel.
    if (QPushButton *button = config.defaultButton())
        button->setFocus(Qt::OtherFocusReason);
}

void Program::showWindows() {
    draw.show();
    draw2.show();
    // The solid view opens after the three others without taking the panel's
    // place in front.
    solid.placeBeside(draw2, config);
    // Set before show(), since Qt looks at this attribute as the window is shown.
    solid.setAttribute(Qt::WA_ShowWithoutActivating);
    solid.show();
    // Frames may still be missing at this point; the framed handler from wire repeats the placing
    // when all four are on.
    keepWindowsApart();
    config.showInFront();
}

// Measures the four windows with their frames, has separateWindowFrames find places for them on
// the panel's screen, then takes the frames off again to size the windows themselves. The arrays
// windows, margins, shrinks, laidOut and placed share one index, so a change to the order of one
// must be made in all.
void Program::keepWindowsApart() {
    Form *const windows[] = {&config, &draw, &draw2, &solid};
    const QScreen *screen = config.screen();
    if (!screen)
        return;
    // A frame the window manager has not put round its window yet is taken
    // to be as large as the largest there is.
    QSize largest(0, 0);
    // The maximum is taken for each axis separately: frames of 10 x 30 and 8 x 40 give 10 x 40.
    // With no frame on yet it stays 0 x 0, and the windows are placed as if they had none.
    for (const Form *window : windows)
        largest = largest.expandedTo(frameMargins(*window));
    std::vector<QSize> margins;
    for (const Form *window : windows)
        margins.push_back(frameMargins(*window).isNull() ? largest : frameMargins(*window));
    // The views shrink with their drawings, the solid view as a whole; the
    // panel keeps its size.
    GrowingView solidView;
    solidView.drawingWidth = solid.laidOutSize().width();
    solidView.drawingHeight = solid.laidOutSize().height();
    solidView.shortSide = std::min(solidView.drawingWidth, solidView.drawingHeight);
    // The empty entry belongs to the panel and marks it as not to be shrunk, both for the placing
    // and in the loop that applies it.
    const std::optional<GrowingView> shrinks[] = {std::nullopt, draw.growingView(),
                                                  draw2.growingView(), solidView};
    std::vector<SeparateWindow> laidOut;
    // The laid-out place and size go in, not the geometry the window has at the moment; the
    // margins are added so that frames, not only contents, are kept apart.
    for (std::size_t i = 0; i < std::size(windows); ++i)
        laidOut.push_back(
            {screenRect(QRect(windows[i]->laidOutPlace(), windows[i]->laidOutSize() + margins[i])),
             shrinks[i]});
    const std::vector<ScreenRect> placed =
        separateWindowFrames(screenRect(screen->availableGeometry()), laidOut);
    // The loop runs over the result, so an empty one leaves the windows as they are.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The places are for whole frames: 810 x 640 with margins of 10 x 40 leaves 800 x 600 for
        // the window itself.
        const QSize client = QSize(placed[i].width, placed[i].height) - margins[i];
        if (windows[i] == &solid)
            solid.resize(client);
        else if (shrinks[i])
            windows[i]->setShrunkSize(client);
        // Both corners compared are those of the frame, in screen pixels, and a window already
        // there is not moved. moveTo takes layout units, hence the conversion.
        if (windows[i]->frameGeometry().topLeft() != QPoint(placed[i].left, placed[i].top))
            windows[i]->moveTo(toLayoutUnits(placed[i].left), toLayoutUnits(placed[i].top));
    }
}

void Program::setUp() {
    // The ranges come before the tool tips and the knob places; the view geometry and the reset
    // before the first drawing, which goes into the still hidden windows.
    for (int k = 0; k < Parameters::count; ++k) {
        setStartupParameter(model.parameters, k);
        config.setParameterTexts(k);
    }
    // A loop of its own, so that all the parameters have their values and texts before the first
    // knob is placed.
    for (int k = 0; k < Parameters::count; ++k)
        config.placeKnob(k);
    setViewGeometry(scene.geometry(), draw.planSideDrawing()->innerWidth(),
                    draw.planSideDrawing()->innerHeight(), draw2.frontDrawing()->innerWidth(),
                    draw2.frontDrawing()->innerHeight());
    resetForParameters(scene);
    scene.drawStaticScene();
}

// On a refusal the scene has been reset already, but the net, the construction and the kept set
// stay with the last accepted parameters.
Refusal Program::resetAndDraw() {
    resetForParameters(scene);
    const Refusal refusal = scene.drawStaticScene();
    // The windows that follow the parameters in force, and the set kept for
    // the next start: only accepted ones.
    if (refusal == Refusal::None) {
        // A variant's quiz holds for its own parameters only: changed by any
        // other way, the quiz draws as it opens again.
        if (model.quiz.variant && model.parameters.dimensions() != model.quiz.variant->params)
            model.quiz.variant.reset();
        net.setDimensions(model.parameters.dimensions());
        construction.setDimensions(model.parameters.dimensions());
        keepLastSet();
        showLessonState();
    }
    return refusal;
}

void Program::wireLessonFiles() {
    QObject::connect(menus.openAction, &QAction::triggered, [this] { lessonFiles.openAsked(); });
    QObject::connect(menus.saveAction, &QAction::triggered, [this] { lessonFiles.saveAsked(); });
    QObject::connect(menus.saveAsAction, &QAction::triggered,
                     [this] { lessonFiles.saveAsAsked(); });
    QObject::connect(menus.notesAction, &QAction::triggered, [this] { lessonFiles.notesAsked(); });
    QObject::connect(&lessonFiles, &LessonFiles::lessonChanged, [this] { showLessonState(); });
    // The entry's data is an index into presets(), so the menu must number its entries in the
    // order of that list.
    QObject::connect(menus.examplesMenu, &QMenu::triggered, [this](QAction *entry) {
        openSet(presets()[static_cast<std::size_t>(entry->data().toInt())].params);
    });
    // exec() returns only when the dialog is closed, so it can live on the stack and refer to this
    // method's objects.
    QObject::connect(menus.worksheetAction, &QAction::triggered, [this] {
        WorksheetDialog dialog(
            platform, [this](const CodedVariant &v) { return openVariant(v); }, &config);
        dialog.exec();
    });
    QObject::connect(menus.variantCodeAction, &QAction::triggered, [this] { variantCodeAsked(); });
    QObject::connect(menus.defaultsAction, &QAction::triggered,
                     [this] { openSet(startupDimensions()); });
    QObject::connect(menus.pageLinkAction, &QAction::triggered, [this] { copyPageLink(); });
    QObject::connect(menus.pageAddressAction, &QAction::triggered,
                     [this] { pageLinks.askBaseAddress(); });
    for (QWidget *window : std::initializer_list<QWidget *>{&config, &draw, &draw2, &solid})
        lessonFiles.acceptDrops(window);
}

bool Program::openSet(const Dimensions &d) {
    if (scene.runTicking()) {
        platform.boxes.show(QStringLiteral("information"),
                            QCoreApplication::translate("Program",
                                                        "描画の途中はパラメーターを開けません。\r\n"
                                                        "\"stop\" で止めてから開いてください。"),
                            MessageIcon::Information);
        return false;
    }
    // The paused run is ended before the panel judges the set, so it is over even when the set is
    // then refused.
    scene.endPausedRun();
    return config.setParameters(d);
}

bool Program::openVariant(const CodedVariant &variant) {
    if (!openSet(variant.params))
        return false;
    // Stored only once the parameters are taken: a refused set leaves the former variant in place,
    // and resetAndDraw cannot drop the new one by comparing it with the old parameters. The titles
    // are written again because the variant was not known until now.
    model.quiz.variant = variant;
    showLessonState();
    return true;
}

// open() returns at once, unlike the worksheet dialog's exec(), so the dialog lives on the heap
// and deletes itself on closing. The pointer returned is good only until then.
VariantCodeDialog *Program::variantCodeAsked() {
    auto *dialog = new VariantCodeDialog(
        platform, [this](const CodedVariant &v) { return openVariant(v); }, &config);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void Program::showRunState() {
    // Ticking and in progress are different states: a paused run does not tick but is still in
    // progress, so sets can be opened and the stop button works at the same time.
    const bool opens = !scene.runTicking();
    menus.openAction->setEnabled(opens);
    menus.examplesMenu->menuAction()->setEnabled(opens);
    menus.defaultsAction->setEnabled(opens);
    menus.variantCodeAction->setEnabled(opens);
    lessonFiles.setOpeningEnabled(opens);
    // "stop" pauses a run, "resume" goes on: nothing to do outside a run.
    draw.stopButton()->setEnabled(scene.runInProgress());
}

void Program::showLessonState() {
    // The one window shows the file's name; so does the panel while the
    // windows stand apart.
    const QString variant = model.quiz.variant
                                ? qtText(variantName(model.quiz.variant->code, programTranslator()))
                                : QString();
    // Both titles are written in either layout, so layoutChosen has no need to call this.
    lessonFiles.showInTitle(&lesson, variant);
    lessonFiles.showInTitle(&config, variant);
}

void Program::openStartSet(const CommandLine &command) {
    // The first source given decides alone: each branch returns whether or not its set was taken,
    // so a refused code or file does not fall through to the kept set.
    if (const std::optional<VariantCode> code = parseVariantCode(command.paramsCode)) {
        openVariant(codedVariant(*code));
        return;
    }
    if (!command.lessonFile.empty()) {
        lessonFiles.open(fileNameOf(command.lessonFile));
        return;
    }
    if (command.paramsGiven) {
        config.setParameters(command.params);
        return;
    }
    // A kept set the panel would refuse (kept by an older program, or edited
    // by hand) is passed over without a word.
    const std::optional<Dimensions> kept = keptParameters();
    // The set is checked before the panel sees it, because passing it on first would leave the
    // refusal to the panel.
    if (kept && parameterSetRefusal(*kept).empty())
        config.setParameters(*kept);
}

void Program::keepLastSet() {
    keepParameters(model.parameters.dimensions());
}

void Program::wireMenu() {
    config.placeMenuBar(menus.bar);
    QObject::connect(menus.quitAction, &QAction::triggered, [this] { config.quitClick(); });
    QObject::connect(menus.helpAction, &QAction::triggered, [this] { config.helpClick(); });
    QObject::connect(menus.versionAction, &QAction::triggered, [this] { config.versionClick(); });
    QObject::connect(menus.scaleChoices, &QActionGroup::triggered,
                     [this](QAction *choice) { scaleChosen(choice->data().toDouble()); });
    QObject::connect(menus.languageChoices, &QActionGroup::triggered,
                     [this](QAction *choice) { languageChosen(choice->data().toString()); });
    QObject::connect(menus.speedChoices, &QActionGroup::triggered,
                     [this](QAction *choice) { speedChosen(choice->data().toDouble()); });
    // An entry whose name layoutNamed does not know counts as the separate windows.
    QObject::connect(menus.layoutChoices, &QActionGroup::triggered, [this](QAction *choice) {
        layoutChosen(
            layoutNamed(choice->data().toString().toStdString()).value_or(WindowLayout::Windows));
    });
    // The speed must be in the model before showChoices compares the entries with it.
    model.run.speed = chosenRunSpeed(keptRunSpeed());
    showChoices();
}

void Program::scaleChosen(double f) {
    setDisplayScale(f);
    // Only the arrangement in force is laid out again at the new scale: the separate windows
    // around the front view, or the parts inside the one window.
    if (!lesson.holdsWindows()) {
        solid.placeBeside(draw2, config);
        keepWindowsApart();
    } else {
        lesson.arrangeParts();
    }
    keepDisplayScale(f);
    showChoices();
}

// A language that could not be set is not kept, and showChoices then moves the check back to the
// one in force. The titles are written again because the variant's name is translated.
void Program::languageChosen(const QString &language) {
    if (setProgramLanguage(language))
        keepLanguage(language);
    showChoices();
    showLessonState();
}

void Program::speedChosen(double speed) {
    // speedChanged carries no value, so the model has to hold the new speed before the call.
    model.run.speed = speed;
    scene.speedChanged();
    keepRunSpeed(speed);
    showChoices();
}

// Choosing separate windows while they already stand apart moves nothing, but the choice is still
// kept.
void Program::layoutChosen(WindowLayout layout) {
    if (layout == WindowLayout::Single) {
        takeWindowsIntoOne();
    } else if (lesson.holdsWindows()) {
        lesson.giveWindowsBack();
        showWindows();
    }
    keepLayout(QString::fromStdString(layoutName(layout)));
    showChoices();
}

// The checks are derived from the state in force, not from the entry clicked, so a choice that did
// not take effect is not shown as if it had.
void Program::showChoices() {
    // The numbers are compared exactly: an entry matches only when its data is the very value in
    // force, and a scale that is not on the menu matches none.
    for (QAction *choice : menus.scaleChoices->actions())
        choice->setChecked(choice->data().toDouble() == displayScale());
    for (QAction *choice : menus.languageChoices->actions())
        choice->setChecked(choice->data().toString() == programLanguage());
    const QString layout = QString::fromStdString(
        layoutName(lesson.holdsWindows() ? WindowLayout::Single : WindowLayout::Windows));
    for (QAction *choice : menus.layoutChoices->actions())
        choice->setChecked(choice->data().toString() == layout);
    for (QAction *choice : menus.speedChoices->actions())
        choice->setChecked(choice->data().toDouble() == model.run.speed);
}
