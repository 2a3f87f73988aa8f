// The texts of the page's views, run, graph, quiz and construction: the
// desktop windows' own texts, under their contexts, so that both say the same
// in every language.
#include "PageCore.h"

#include <emscripten/bind.h>

namespace {

// One row of the table below: the name the page reads a text by, and the context and source it is
// looked up under. The rows are filled by position, so the order of the fields has to match them.
// The pointers refer to string literals, which live as long as the program, so nothing here owns
// or frees memory.
struct ViewText {
    // Becomes a property name of the object `texts` builds, so it has to be unique: a second row
    // with the same key would overwrite the first one's text. It also tells equal sources apart,
    // as "graphClose", "quizClose" and "questionClose" all have the source "close".
    const char *key;
    // Has to equal the context inside the row's QT_TRANSLATE_NOOP. The macro yields only the
    // source, so the context is written a second time here for the lookup; if the two differ, the
    // text is collected under one context and sought under another.
    const char *context;
    // Both half of the lookup key and the text shown in Japanese, so changing even one character
    // here needs the same change in the translation file. Literals split over several lines are
    // joined with nothing between them and count as one source.
    const char *source;
};

// QT_TRANSLATE_NOOP marks a literal for Qt's extraction tool and leaves it unchanged, so the table
// holds untranslated sources and the language is chosen only when `texts` runs. The tool reads the
// source code, so the literals have to stand inside the macro itself. Markers such as %1 are not
// filled in here: "段階 %1 / %2" reaches the page with both still in place.
const ViewText viewTexts[] = {
    {"draw", "ParameterPanel", QT_TRANSLATE_NOOP("ParameterPanel", "draw")},
    {"drawTip", "ParameterPanel", QT_TRANSLATE_NOOP("ParameterPanel", "接点の描画")},
    {"planSideName", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "平面図・側面図")},
    {"planSideTip", "PlanSideWindow",
     QT_TRANSLATE_NOOP("PlanSideWindow",
                       "上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、"
                       "側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域")},
    {"planSideDescription", "PlanSideWindow",
     QT_TRANSLATE_NOOP(
         "PlanSideWindow",
         "円錐と、手前から奥へ差し込まれる円柱を、真上から見た平面図（上）と横から見た"
         "側面図（下）。")},
    {"question", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "question")},
    {"questionTip", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "質問")},
    {"graph", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "graph")},
    {"graphTip", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "解析ｸﾞﾗﾌの描画")},
    {"stop", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "stop")},
    {"resume", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "resume")},
    {"stopTip", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "一時停止")},
    {"stepBack", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "前へ")},
    {"stepBackName", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "前の接点")},
    {"stepBackTip", "PlanSideWindow",
     QT_TRANSLATE_NOOP("PlanSideWindow", "一時停止中、一つ前の接点を表示（←）")},
    {"stepForward", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "次へ")},
    {"stepForwardName", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "次の接点")},
    {"stepForwardTip", "PlanSideWindow",
     QT_TRANSLATE_NOOP("PlanSideWindow", "一時停止中、一つ次の接点を表示（→）")},
    {"entrySlider", "PlanSideWindow", QT_TRANSLATE_NOOP("PlanSideWindow", "接点の位置")},
    {"entrySliderTip", "PlanSideWindow",
     QT_TRANSLATE_NOOP("PlanSideWindow", "一時停止中、この段階の接点を選んで表示")},
    {"frontName", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "正面図")},
    {"frontDescription", "FrontViewWindow",
     QT_TRANSLATE_NOOP(
         "FrontViewWindow",
         "円柱の軸に沿って手前から見た円錐と円柱、実行中は円柱先端面の円錐に入った部分。")},
    {"readoutX", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "接点の座標x (mm)")},
    {"readoutY", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "接点の座標y (mm)")},
    {"readoutZ", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "接点の座標z (mm)")},
    {"readoutTheta", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "x-y角(θ)")},
    {"readoutLambda", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "x-z角(λ)")},
    {"readoutKappa", "FrontViewWindow", QT_TRANSLATE_NOOP("FrontViewWindow", "x-y角(κ)")},
    {"insertionEnded", "Run", QT_TRANSLATE_NOOP("Run", "挿入終了！")},
    {"extractionEnded", "Run", QT_TRANSLATE_NOOP("Run", "挿出終了！")},
    {"speed", "ProgramMenus", QT_TRANSLATE_NOOP("ProgramMenus", "再生速度(&R)")},
    {"construction", "ProgramMenus", QT_TRANSLATE_NOOP("ProgramMenus", "作図(&C)…")},
    {"graphName", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "解析グラフ")},
    {"gapLegend", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "円柱と円錐の間隔")},
    {"insertedLegend", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "円柱の挿入長")},
    {"headLegend", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "円柱先端面の最上端接触点")},
    {"gapMarkerTip", "GraphWindow",
     QT_TRANSLATE_NOOP("GraphWindow", "縦線：間隔が最小になる角度（90度ずらして）")},
    {"insertedMarkerTip", "GraphWindow",
     QT_TRANSLATE_NOOP("GraphWindow", "縦線：先端面の全体が円錐に接する角度")},
    {"headMarkerTip", "GraphWindow",
     QT_TRANSLATE_NOOP("GraphWindow",
                       "縦線：接触点が先端面の最上端に達する角度。横線：先端面の直径")},
    {"graphDrawingTip", "GraphWindow",
     QT_TRANSLATE_NOOP("GraphWindow", "縦軸：項目値、横軸：θ(度)")},
    {"graphDescription", "GraphWindow",
     QT_TRANSLATE_NOOP(
         "GraphWindow",
         "円柱先端面の角度θに対する、円柱と円錐の間隔（緑）、円柱の挿入長（青）、"
         "円柱先端面の最上端接触点（赤）のグラフと、特徴的な角度の縦線、先端面の直径の横線。")},
    {"angleAxis", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "先端面の角度 θ (度)")},
    {"lengthAxis", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "長さ (mm)")},
    {"graphClose", "GraphWindow", QT_TRANSLATE_NOOP("GraphWindow", "close")},
    {"quizName", "QuestionMenu", QT_TRANSLATE_NOOP("QuestionMenu", "質問")},
    {"quizClose", "QuestionMenu", QT_TRANSLATE_NOOP("QuestionMenu", "close")},
    {"questionName", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "質問 Q%1")},
    {"questionText", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "質問文")},
    {"solution", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "解答")},
    {"options", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "回答")},
    {"wholeVolume", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "全体積")},
    {"wholeVolumeTip", "QuestionWindow",
     QT_TRANSLATE_NOOP("QuestionWindow", "黒塗りつぶし部分を含んだ挿入体積の表示")},
    {"answer", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "answer")},
    {"answerTip", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "回答の評価")},
    {"questionClose", "QuestionWindow", QT_TRANSLATE_NOOP("QuestionWindow", "close")},
    {"chooseAnswer", "QuestionWindow",
     QT_TRANSLATE_NOOP("QuestionWindow", "回答を選択してください。")},
    {"constructionName", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "作図")},
    {"constructionDescription", "ConstructionWindow",
     QT_TRANSLATE_NOOP("ConstructionWindow",
                       "平面図、側面図、正面図に、水平な切断平面で円錐と円柱の交線を作図する")},
    {"firstStep", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "最初から")},
    {"previousStep", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "前へ")},
    {"nextStep", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "次へ")},
    {"allSteps", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "全部")},
    {"firstStepTip", "ConstructionWindow",
     QT_TRANSLATE_NOOP("ConstructionWindow", "最初の段階に戻る (Home)")},
    {"previousStepTip", "ConstructionWindow",
     QT_TRANSLATE_NOOP("ConstructionWindow", "一つ前の段階 (←)")},
    {"nextStepTip", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "次の段階 (→)")},
    {"allStepsTip", "ConstructionWindow",
     QT_TRANSLATE_NOOP("ConstructionWindow", "最後の段階まで、交線を結ぶ (End)")},
    {"stepOf", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "段階 %1 / %2")},
    {"planes", "ConstructionWindow",
     QT_TRANSLATE_NOOP("ConstructionWindow", "等間隔の平面の数(&P)")},
    {"saveSvg", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "SVG保存…")},
    {"constructionClose", "ConstructionWindow", QT_TRANSLATE_NOOP("ConstructionWindow", "閉じる")},
    {"badCode", "WorksheetDialog",
     QT_TRANSLATE_NOOP("WorksheetDialog", "問題用紙の番号は K7Q2-05 のように書きます。")},
};

// The views' texts in `language`, by key; without the desktop's keyboard
// mnemonics, which the page has no menus for.
emscripten::val texts(const std::string &language) {
    // Fetched once and used for all rows, so one call gives texts of a single language.
    const Translator &tr = translatorFor(language);
    // A new object for each call: one handed out earlier keeps its language, and the page has to
    // call again after a change.
    emscripten::val out = emscripten::val::object();
    // The lookup comes first and the mnemonic is taken off its result, because the mnemonic is
    // part of the source that serves as key. The row "construction" is looked up as "作図(&C)…" and
    // in Japanese gives "作図…"; stripped beforehand, it would be sought as "作図…" and miss its
    // entry. A translation may also carry a mnemonic of its own, which this order removes as well.
    for (const ViewText &t : viewTexts)
        out.set(t.key, withoutMnemonic(tr.text(t.context, t.source)));
    // The strings were copied into JavaScript when they were set, so the object does not depend on
    // the table or the translator afterwards.
    return out;
}

} // namespace

// Runs while the module starts up, before the page can call anything. The name in parentheses is
// not visible to JavaScript, but has to differ from that of the other binding blocks linked into
// the module, such as tobrane_scene.
EMSCRIPTEN_BINDINGS(tobrane_view_texts) {
    // The page calls this as `viewTexts` with a language and gets the object of texts, not the C++
    // array of the same name. `texts` has internal linkage, so this registration is its way out of
    // the file.
    emscripten::function("viewTexts", &texts);
}
