// The sets of ファイル → 例題.
#include "model/lesson/Presets.h"

namespace {

constexpr const char *context = "Presets";

// The side touches where the axis lies (H - h) R / sqrt(R² + H²) from the
// side line: 130, 260 leave 64.85 at h = 115. A cone of R = 140, H = 105
// (slope 3/4, a 3-4-5 triangle) leaves exactly 0.8 (H - h) = 40 at h = 55,
// and every step of the side test is exact in binary there, so the program
// sees the touch itself, not a rounding on either side of it.
const std::array<Preset, presetCount> table = {{
    {QT_TRANSLATE_NOOP("Presets", "初期値"),
     QT_TRANSLATE_NOOP("Presets", "起動したときの円錐と円柱"),
     {130, 260, 115, 55},
     SideContact::Inside},
    {QT_TRANSLATE_NOOP("Presets", "細い円柱"),
     QT_TRANSLATE_NOOP("Presets", "細い円柱は円錐の中で小さな接点の曲線を描く"),
     {130, 260, 115, 15},
     SideContact::Inside},
    {QT_TRANSLATE_NOOP("Presets", "太い円柱 (限界の近く)"),
     QT_TRANSLATE_NOOP("Presets", "円錐の斜辺まであと 1 mm たらずの太い円柱"),
     {130, 260, 115, 64},
     SideContact::Inside},
    {QT_TRANSLATE_NOOP("Presets", "低い軸"),
     QT_TRANSLATE_NOOP("Presets", "底面の近くを通る円柱"),
     {130, 260, 40, 30},
     SideContact::Inside},
    {QT_TRANSLATE_NOOP("Presets", "高い軸"),
     QT_TRANSLATE_NOOP("Presets", "頂点の近くの細い部分を通る円柱"),
     {130, 260, 200, 20},
     SideContact::Inside},
    {QT_TRANSLATE_NOOP("Presets", "斜辺に接する円柱"),
     QT_TRANSLATE_NOOP("Presets", "正面図で円柱の円が円錐の斜辺にちょうど接する"),
     {140, 105, 55, 40},
     SideContact::Touches},
    {QT_TRANSLATE_NOOP("Presets", "はみ出す円柱"),
     QT_TRANSLATE_NOOP("Presets", "円柱が円錐の斜辺からはみ出す (警告が出る)"),
     {130, 260, 115, 70},
     SideContact::SticksOut},
}};

} // namespace

const std::array<Preset, presetCount> &presets() {
    return table;
}

std::string presetName(const Preset &p, const Translator &tr) {
    return tr.text(context, p.name);
}

std::string presetNote(const Preset &p, const Translator &tr) {
    return tr.text(context, p.note);
}
