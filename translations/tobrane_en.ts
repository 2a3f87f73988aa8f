<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Characteristics</name>
    <message>
        <source>円柱先端面のすべてが挿入・接触したときの挿入総体積 V (mm³)(内訳：V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)</source>
        <translation>Volume V (mm³) of cylinder inside the cone once the whole front face has gone in (parts: V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)</translation>
    </message>
    <message>
        <source>円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた円錐表面積 S (mm²)(内訳：S1=%1, S2=%2)、円柱先端面積比=%3</source>
        <translation>Area S (mm²) of the cone&apos;s surface inside the contact curve once the whole front face has gone in (parts: S1=%1, S2=%2); ratio to the area of the face=%3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 には値が必要です。</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>不明な引数です: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>%1 は値をとりません。</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>%1 は %2 と一緒には使えません。</source>
        <translation>%1 cannot be used together with %2.</translation>
    </message>
    <message>
        <source>%1 のファイル名は .svg か .pdf で終わります: %2</source>
        <translation>The file name for %1 must end in .svg or .pdf: %2</translation>
    </message>
    <message>
        <source>%1 のファイル名は .png か .svg で終わります: %2</source>
        <translation>The file name for %1 must end in .png or .svg: %2</translation>
    </message>
    <message>
        <source>--params: %1 は %2 から %3 の範囲です。</source>
        <translation>--params: %1 must lie between %2 and %3.</translation>
    </message>
    <message>
        <source>--params は R,H,h,r の四つの数です: %1</source>
        <translation>--params takes four numbers, R,H,h,r: %1</translation>
    </message>
    <message>
        <source>--scale は 1 から 3 までの 0.25 刻みの数です: %1</source>
        <translation>--scale takes a number from 1 to 3 in steps of 0.25: %1</translation>
    </message>
    <message>
        <source>--lang は ja か en です: %1</source>
        <translation>--lang takes ja or en: %1</translation>
    </message>
    <message>
        <source>--planes は 3 から 24 までの整数です: %1</source>
        <translation>--planes takes a whole number from 3 to 24: %1</translation>
    </message>
    <message>
        <source>--steps は 1 以上の整数です: %1</source>
        <translation>--steps takes a whole number from 1 up: %1</translation>
    </message>
    <message>
        <source>%1 は --construction と一緒に使います。</source>
        <translation>%1 goes with --construction.</translation>
    </message>
    <message>
        <source>%1 のファイル名は .stl か .3mf で終わります: %2</source>
        <translation>The file name of %1 ends in .stl or .3mf: %2</translation>
    </message>
    <message>
        <source>--part は cone、cylinder か both です: %1</source>
        <translation>--part is cone, cylinder or both: %1</translation>
    </message>
    <message>
        <source>--part は --solid と一緒に使います。</source>
        <translation>--part goes together with --solid.</translation>
    </message>
    <message>
        <source>%1 のファイル名は .svg か .pdf か .dxf で終わります: %2</source>
        <translation>The file name for %1 must end in .svg, .pdf or .dxf: %2</translation>
    </message>
    <message>
        <source>--thickness は 0 から 3 までの数です: %1</source>
        <translation>--thickness is a number from 0 to 3: %1</translation>
    </message>
    <message>
        <source>--seam は角度（度）の数です: %1</source>
        <translation>--seam is an angle in degrees: %1</translation>
    </message>
    <message>
        <source>--cutter は --net FILE.svg と、--thickness と --seam は --net と一緒に使います。</source>
        <translation>--cutter goes with --net FILE.svg, and --thickness and --seam with --net.</translation>
    </message>
    <message>
        <source>--seam: この寸法では継ぎ目は %1° から %2° の範囲です。</source>
        <translation>--seam: for these dimensions the seam lies from %1° to %2°.</translation>
    </message>
    <message>
        <source>%1 はほかのオプションなしで開きます。</source>
        <translation>%1 is opened without other options.</translation>
    </message>
    <message>
        <source>--params-from-code は問題用紙の番号です (K7Q2-05 など): %1</source>
        <translation>--params-from-code takes a worksheet&apos;s variant code (such as K7Q2-05): %1</translation>
    </message>
    <message>
        <source>%1 のファイル名は .pdf で終わります: %2</source>
        <translation>The file name for %1 must end in .pdf: %2</translation>
    </message>
    <message>
        <source>--variants は 1 から %1 までの整数です: %2</source>
        <translation>--variants takes a whole number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>--seed は問題用紙の 4 文字のコードです (K7Q2 など): %1</source>
        <translation>--seed takes a worksheet&apos;s four-character code (such as K7Q2): %1</translation>
    </message>
    <message>
        <source>--worksheet と --answers は一緒に使います。</source>
        <translation>--worksheet and --answers go together.</translation>
    </message>
    <message>
        <source>--worksheet と --answers には別のファイルを指定します。</source>
        <translation>--worksheet and --answers need two different files.</translation>
    </message>
    <message>
        <source>--variants と --seed は --worksheet と一緒に使います。</source>
        <translation>--variants and --seed go together with --worksheet.</translation>
    </message>
    <message>
        <source>--params-from-code は --params とも --worksheet とも一緒には使えません。</source>
        <translation>--params-from-code cannot be used together with --params or --worksheet.</translation>
    </message>
    <message>
        <source>--layout は single か windows です: %1</source>
        <translation>--layout is single or windows: %1</translation>
    </message>
    <message>
        <source>--contents は questions、quantities、net、construction をコンマで区切って並べます: %1</source>
        <translation>--contents lists questions, quantities, net and construction apart by commas: %1</translation>
    </message>
    <message>
        <source>--contents は --worksheet と一緒に使います。</source>
        <translation>--contents goes with --worksheet.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます: %1</source>
        <translation>The file name is too long: %1</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます。</source>
        <translation>%1 can be given only once.</translation>
    </message>
    <message>
        <source>%1 のファイル名が拡張子だけです: %2</source>
        <translation>The file name for %1 is only an extension: %2</translation>
    </message>
    <message>
        <source>使い方: tobrane [オプション] [FILE.tobrane]
オプションがなければウィンドウを開きます。
</source>
        <translation>Usage: tobrane [options] [FILE.tobrane]
Without options the program opens its windows.
</translation>
    </message>
    <message>
        <source>ウィンドウ:
  FILE.tobrane                 パラメーターのファイルを開く
  --scale F                    表示倍率 (1 から 3、0.25 刻み)
  --layout single|windows      1つのウィンドウか別々のウィンドウか
</source>
        <translation>The windows:
  FILE.tobrane                 open a parameter file
  --scale F                    display scale (1 to 3, in steps of 0.25)
  --layout single|windows      one window, or a window for each view
</translation>
    </message>
    <message>
        <source>展開図:
  --net FILE.svg|FILE.pdf|FILE.dxf
                               穴のあいた円錐の展開図を書き出す (DXF は切断機用)
  --cutter                     --net FILE.svg を切断プロッター用に
  --thickness MM               板厚 (0 から 3 mm) の中央の面で展開
  --seam DEG                   円錐の継ぎ目を穴の間で動かす (度)
</source>
        <translation>The net:
  --net FILE.svg|FILE.pdf|FILE.dxf
                               write the net of the pierced cone (DXF for cutting machines)
  --cutter                     with --net FILE.svg: for a cutting plotter
  --thickness MM               develop on the mid-surface of material 0 to 3 mm thick
  --seam DEG                   move the cone&apos;s seam round between the holes (degrees)
</translation>
    </message>
    <message>
        <source>三つの図:
  --picture FILE.png|FILE.svg  三つの図を画像で書き出す
</source>
        <translation>The three views:
  --picture FILE.png|FILE.svg  write the three views as a picture
</translation>
    </message>
    <message>
        <source>作図:
  --construction FILE.svg|FILE.pdf
                               切断平面による交線の作図を書き出す
  --planes N                   作図の等間隔の平面の数 (3 から 24、既定 8)
  --steps K                    作図の最初の K 段階だけの作業用紙
</source>
        <translation>The construction:
  --construction FILE.svg|FILE.pdf
                               write the construction of the meeting curve
  --planes N                   the construction&apos;s evenly spaced planes (3 to 24, default 8)
  --steps K                    a worksheet of the construction&apos;s first K steps
</translation>
    </message>
    <message>
        <source>立体:
  --solid FILE.stl|FILE.3mf    立体を 3D プリンター用に書き出す
  --part cone|cylinder|both    --solid で書き出す立体 (既定は both)
</source>
        <translation>The solids:
  --solid FILE.stl|FILE.3mf    write the solids for a 3D printer
  --part cone|cylinder|both    the solids --solid writes (default both)
</translation>
    </message>
    <message>
        <source>どの使い方でも:
  --lang ja|en                 表示の言語
  --help-path                  ヘルプファイルのパスを表示する
  --help                       この説明を表示する
</source>
        <translation>With any of them:
  --lang ja|en                 language of the interface
  --help-path                  print the path of the help file
  --help                       show this help
</translation>
    </message>
    <message>
        <source>--construction-paper は a4 か a3 です: %1</source>
        <translation>--construction-paper is a4 or a3: %1</translation>
    </message>
    <message>
        <source>--construction-paper は --worksheet の --contents に construction があるときに使います。</source>
        <translation>--construction-paper goes with --worksheet whose --contents hold construction.</translation>
    </message>
    <message>
        <source>問題用紙:
  --worksheet FILE.pdf --answers FILE.pdf
                               問題用紙と解答を書き出す
  --variants N                 問題用紙の枚数 (1 から 60、既定は 30)
  --seed CODE                  問題用紙のコード (K7Q2、既定は新しいコード)
  --contents LIST              問題用紙の内容
                               (questions,quantities,net,construction)
  --construction-paper a4|a3   作図のページの用紙 (既定は a4)
</source>
        <translation>The worksheets:
  --worksheet FILE.pdf --answers FILE.pdf
                               write worksheets and their answer key
  --variants N                 the number of worksheets (1 to 60, default 30)
  --seed CODE                  the worksheets&apos; code (K7Q2; a new one unless given)
  --contents LIST              what each sheet holds
                               (questions,quantities,net,construction)
  --construction-paper a4|a3   the paper of the construction&apos;s pages (default a4)
</translation>
    </message>
    <message>
        <source>パラメーター (ウィンドウにも、書き出すファイルにも):
  --params R,H,h,r             パラメーター (既定は %1)
  --params-from-code CODE      問題用紙の番号 (K7Q2-05) のパラメーター
                               (ウィンドウでは描画のあとの質問も問題用紙のとおり)
</source>
        <translation>The parameters (of the windows and of any file written):
  --params R,H,h,r             the parameters (default %1)
  --params-from-code CODE      the parameters of a worksheet&apos;s variant (K7Q2-05),
                               and in the windows its sheet&apos;s questions after a run
</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>作図：切断平面による交線</source>
        <translation>Construction: the meeting curve by cutting planes</translation>
    </message>
    <message>
        <source>円錐と円柱を水平な平面で切り、切り口の交点を結んで交線を作図する。</source>
        <translation>Cut the cone and the cylinder by horizontal planes and join the points where the sections meet: that is the meeting curve.</translation>
    </message>
    <message>
        <source>点を順に滑らかに結ぶ。見える部分は実線、隠れる部分は破線で描く。</source>
        <translation>Join the points in order with a smooth curve: solid where it is seen, dashed where it is hidden.</translation>
    </message>
    <message>
        <source>平面 %1 (y = %2)：</source>
        <translation>Plane %1 (y = %2): </translation>
    </message>
    <message>
        <source>円柱の最上の母線を通る平面。</source>
        <translation> It passes through the cylinder&apos;s top generator.</translation>
    </message>
    <message>
        <source>円柱の最下の母線を通る平面。</source>
        <translation> It passes through the cylinder&apos;s bottom generator.</translation>
    </message>
    <message>
        <source>円柱の軸を通る平面：平面図で最も外側の点が得られる。</source>
        <translation> It passes through the cylinder&apos;s axis: the outermost points in the plan view.</translation>
    </message>
    <message>
        <source>円柱が円錐の側面と交わる高さ：交線の二つの輪がつながる。</source>
        <translation> Here the cylinder crosses the cone&apos;s side: the two loops of the curve join.</translation>
    </message>
    <message>
        <source>側面図と正面図に平面の跡（水平線）を引く。</source>
        <translation>draw its trace (a horizontal line) in the side and front views.</translation>
    </message>
    <message>
        <source>円錐を半径 %1 の円で、円柱を x = 0 の1本の母線で切る。</source>
        <translation>it cuts the cone in a circle of radius %1 and the cylinder in one generator, x = 0.</translation>
    </message>
    <message>
        <source>円錐を半径 %1 の円で、円柱を x = ±%2 の2本の母線で切る。</source>
        <translation>it cuts the cone in a circle of radius %1 and the cylinder in two generators, x = ±%2.</translation>
    </message>
    <message>
        <source>円と母線の交点 %1 が曲線上の点。</source>
        <translation>where the circle meets the generators, %1 are points of the curve.</translation>
    </message>
    <message>
        <source>点 %1 を投影線で側面図と正面図に移す。</source>
        <translation>carry %1 along projection lines into the side and front views.</translation>
    </message>
    <message>
        <source>点の名前：数字は切断平面の番号、b は奥 (z &lt; 0) の点、′ は左 (x &lt; 0) の点。( ) は隠れて見えない点。</source>
        <translation>Point names: the number is the cutting plane&apos;s, b marks a back point (z &lt; 0), ′ a left one (x &lt; 0); a hidden point&apos;s name is in brackets.</translation>
    </message>
</context>
<context>
    <name>ConstructionWindow</name>
    <message>
        <source>作図</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>平面図、側面図、正面図に、水平な切断平面で円錐と円柱の交線を作図する</source>
        <translation>The meeting curve of the cone and the cylinder constructed by horizontal cutting planes in the plan, side and front views</translation>
    </message>
    <message>
        <source>最初から</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>最初の段階に戻る (Home)</source>
        <translation>Back to the first step (Home)</translation>
    </message>
    <message>
        <source>一つ前の段階 (←)</source>
        <translation>The step before (←)</translation>
    </message>
    <message>
        <source>次の段階 (→)</source>
        <translation>The next step (→)</translation>
    </message>
    <message>
        <source>最後の段階まで、交線を結ぶ (End)</source>
        <translation>On to the last step: the curve joined (End)</translation>
    </message>
    <message>
        <source>等間隔の平面の数(&amp;P)</source>
        <translation>Evenly spaced &amp;planes</translation>
    </message>
    <message>
        <source>印刷と保存で、最初の K 段階だけを描き、残りを生徒の作図に残す</source>
        <translation>Print and save only the first K steps and leave the rest for the students to construct</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>PDF保存…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>SVG保存…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>段階 %1 / %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>作図を保存しました。</source>
        <translation>The construction has been saved.</translation>
    </message>
    <message>
        <source>SVG保存</source>
        <translation>Save SVG</translation>
    </message>
    <message>
        <source>SVG ファイル (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>PDF保存</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>作業用紙：最初の</source>
        <translation>Worksheet: the first</translation>
    </message>
    <message>
        <source> 段階まで</source>
        <translation> steps</translation>
    </message>
</context>
<context>
    <name>Crossings</name>
    <message>
        <source>円柱が円錐からはみ出します！<byte value="xd"/>
円柱の太さの補正を推奨します。<byte value="xd"/>
（%1以下）<byte value="xd"/>
併せて、はみ出す部分の座標を表示します。</source>
        <translation>The cylinder sticks out of the side of the cone!<byte value="xd"/>
Try a smaller cylinder radius<byte value="xd"/>
(%1 or less).<byte value="xd"/>
The points where it comes out are shown as well.</translation>
    </message>
</context>
<context>
    <name>ExplanationPicture</name>
    <message>
        <source>円錐の高さ</source>
        <translation>cone height</translation>
    </message>
    <message>
        <source>円柱の高さ</source>
        <translation>axis height</translation>
    </message>
    <message>
        <source>円柱の太さ</source>
        <translation>cylinder radius</translation>
    </message>
    <message>
        <source>円錐の底辺</source>
        <translation>base radius</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>ﾌｧｲﾙ読込・保存</source>
        <translation>Save to a File</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>データがありません。</source>
        <translation>There is no data to save yet.</translation>
    </message>
    <message>
        <source>%1件のデータを作成しました。</source>
        <translation>%1 records were written.</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Replace the file?</translation>
    </message>
    <message>
        <source>%1 は既に存在します。上書きしますか？</source>
        <translation>%1 exists already. Do you want to replace it?</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>保存先のパス</source>
        <translation>Path to save to</translation>
    </message>
</context>
<context>
    <name>FileErrorBox</name>
    <message>
        <source>ファイル %1 に保存できません。</source>
        <translation>The file %1 cannot be saved.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>ﾌｧｲﾙ名または番号が不正です。(ｺｰﾄﾞ %1)</source>
        <translation>The file name or number is not valid. (code %1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが見つかりません。(ｺｰﾄﾞ %1)</source>
        <translation>The file was not found. (code %1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾓｰﾄﾞが不正です。(ｺｰﾄﾞ %1)</source>
        <translation>The file mode is not valid. (code %1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙは既に開かれています。(ｺｰﾄﾞ %1)</source>
        <translation>The file is open already. (code %1)</translation>
    </message>
    <message>
        <source>ﾃﾞﾊﾞｲｽI/Oｴﾗｰです。(ｺｰﾄﾞ %1)</source>
        <translation>The device reported an input/output error. (code %1)</translation>
    </message>
    <message>
        <source>既に同名のﾌｧｲﾙが存在しています。(ｺｰﾄﾞ %1)</source>
        <translation>A file of that name exists already. (code %1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの空き容量が不足しています。(ｺｰﾄﾞ %1)</source>
        <translation>There is not enough space left on the disk. (code %1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙにこれ以上ﾃﾞｰﾀがありません。(ｺｰﾄﾞ %1)</source>
        <translation>There is no more data in the file. (code %1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが多すぎます。(ｺｰﾄﾞ %1)</source>
        <translation>Too many files are open. (code %1)</translation>
    </message>
    <message>
        <source>ﾃﾞﾊﾞｲｽが準備されていません。(ｺｰﾄﾞ %1)</source>
        <translation>The device is not ready to take data. (code %1)</translation>
    </message>
    <message>
        <source>書き込みができません。(ｺｰﾄﾞ %1)</source>
        <translation>The file cannot be written. (code %1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸが準備されていません。(ｺｰﾄﾞ %1)</source>
        <translation>The disk is not ready. (code %1)</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸは変更できません。(ｺｰﾄﾞ %1)</source>
        <translation>The disk cannot be changed. (code %1)</translation>
    </message>
    <message>
        <source>ﾊﾟｽが無効です。(ｺｰﾄﾞ %1)</source>
        <translation>The path is not valid. (code %1)</translation>
    </message>
    <message>
        <source>ﾊﾟｽが見つかりません。(ｺｰﾄﾞ %1)</source>
        <translation>The path was not found. (code %1)</translation>
    </message>
    <message>
        <source>ｴﾗｰが発生しました。(ｺｰﾄﾞ %1)</source>
        <translation>An error occurred. (code %1)</translation>
    </message>
    <message>
        <source>ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ %1)</source>
        <translation>The path is a folder: give the name of a file. (code %1)</translation>
    </message>
    <message>
        <source>読み取る側が途中で閉じました。(ｺｰﾄﾞ %1)</source>
        <translation>The reader closed before all the data was written. (code %1)</translation>
    </message>
</context>
<context>
    <name>FrontViewWindow</name>
    <message>
        <source>正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動</source>
        <translation>Front view. Small red circle: the contact point on the cylinder&apos;s front face; black curved triangle: the inserted region that matches the black part of the side view; click to move the window</translation>
    </message>
    <message>
        <source>x-y角(θ)</source>
        <translation>x-y angle (θ)</translation>
    </message>
    <message>
        <source>x-z角(λ)</source>
        <translation>x-z angle (λ)</translation>
    </message>
    <message>
        <source>x-y角(κ)</source>
        <translation>x-y angle (κ)</translation>
    </message>
    <message>
        <source>正面図</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>円柱の軸に沿って手前から見た円錐と円柱、実行中は円柱先端面の円錐に入った部分。</source>
        <translation>The cone and the cylinder seen from the front, along the cylinder&apos;s axis; during a run, the part of the front face that is inside the cone. </translation>
    </message>
    <message>
        <source>接点の座標x (mm)</source>
        <translation>x of the contact point (mm)</translation>
    </message>
    <message>
        <source>接点の座標y (mm)</source>
        <translation>y of the contact point (mm)</translation>
    </message>
    <message>
        <source>接点の座標z (mm)</source>
        <translation>z of the contact point (mm)</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>縦軸：項目値、横軸：θ(度)</source>
        <translation>Vertical axis: value; horizontal axis: θ (degrees)</translation>
    </message>
    <message>
        <source>円柱と円錐の間隔</source>
        <translation>Gap, cylinder to cone</translation>
    </message>
    <message>
        <source>円柱の挿入長</source>
        <translation>Depth of insertion</translation>
    </message>
    <message>
        <source>円柱先端面の最上端接触点</source>
        <translation>Highest contact on the face</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>解析グラフ</source>
        <translation>Analysis graph</translation>
    </message>
    <message>
        <source>円柱先端面の角度θに対する、円柱と円錐の間隔（緑）、円柱の挿入長（青）、円柱先端面の最上端接触点（赤）のグラフと、特徴的な角度の縦線、先端面の直径の横線。</source>
        <translation>The gap between the cylinder and the cone (green), the cylinder&apos;s depth of insertion (blue) and the highest contact point on its front face (red) against the face angle θ, with upright lines at the characteristic angles and a level line at the face&apos;s diameter. </translation>
    </message>
    <message>
        <source>凡例の線：%1</source>
        <translation>Key line: %1</translation>
    </message>
    <message>
        <source>先端面の角度 θ (度)</source>
        <translation>face angle θ (°)</translation>
    </message>
    <message>
        <source>長さ (mm)</source>
        <translation>length (mm)</translation>
    </message>
    <message>
        <source>縦線：間隔が最小になる角度（90度ずらして）</source>
        <translation>Upright line: the angle of the least gap (shifted by 90°)</translation>
    </message>
    <message>
        <source>縦線：先端面の全体が円錐に接する角度</source>
        <translation>Upright line: the angle at which the whole face has touched the cone</translation>
    </message>
    <message>
        <source>縦線：接触点が先端面の最上端に達する角度。横線：先端面の直径</source>
        <translation>Upright line: the angle at which the contact reaches the top of the face. Level line: the face&apos;s diameter</translation>
    </message>
</context>
<context>
    <name>HelpOpener</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。<byte value="xd"/>
プログラムと同じフォルダに置いてください。</source>
        <translation>The help file %1 was not found.<byte value="xd"/>
Put it in the same folder as the program.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>検索(&amp;F):</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>Ctrl+F で検索</source>
        <translation>Ctrl+F to find</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>ファイル %1 を開けません。</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>テキストのファイルではありません。</source>
        <translation>It is not a text file.</translation>
    </message>
    <message>
        <source>JSON ではありません (%1 行 %2 文字目)。</source>
        <translation>It is not JSON (line %1, column %2).</translation>
    </message>
    <message>
        <source>Tobrane のファイルではありません。</source>
        <translation>It is not a Tobrane file.</translation>
    </message>
    <message>
        <source>ファイルの版が不明です。</source>
        <translation>The file&apos;s version is unknown.</translation>
    </message>
    <message>
        <source>このプログラムより新しい版のファイルです。</source>
        <translation>The file was written by a newer version of the program.</translation>
    </message>
    <message>
        <source>title と notes は文字列です。</source>
        <translation>title and notes must be text.</translation>
    </message>
    <message>
        <source>parameters がありません。</source>
        <translation>parameters is missing.</translation>
    </message>
    <message>
        <source>%1 の値がありません。</source>
        <translation>The value of %1 is missing.</translation>
    </message>
    <message>
        <source>%1 の値が数ではありません。</source>
        <translation>The value of %1 is not a number.</translation>
    </message>
    <message>
        <source>ファイルがありません。</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>フォルダです。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (1 MiB まで)。</source>
        <translation>The file is too large (1 MiB at most).</translation>
    </message>
    <message>
        <source>ファイルを読めません。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>%1 は %2 から %3 の範囲です。</source>
        <translation>%1 must lie between %2 and %3.</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>パラメーターを開く</source>
        <translation>Open Parameters</translation>
    </message>
    <message>
        <source>パラメーターを保存</source>
        <translation>Save Parameters</translation>
    </message>
    <message>
        <source>parameters.tobrane</source>
        <translation>parameters.tobrane</translation>
    </message>
    <message>
        <source>Tobrane のパラメーター (*.tobrane)</source>
        <translation>Tobrane parameters (*.tobrane)</translation>
    </message>
    <message>
        <source>一覧から外しました。</source>
        <translation>It was taken off the list.</translation>
    </message>
</context>
<context>
    <name>LessonNotesDialog</name>
    <message>
        <source>授業メモ</source>
        <translation>Lesson Notes</translation>
    </message>
    <message>
        <source>題名(&amp;T):</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>メモ(&amp;N):</source>
        <translation>&amp;Notes:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LessonWindow</name>
    <message>
        <source>平面図・側面図</source>
        <translation>Plan and side views</translation>
    </message>
    <message>
        <source>正面図</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>立体図</source>
        <translation>Solid view</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Net</name>
    <message>
        <source>R=%1 mm  H=%2 mm  h=%3 mm  r=%4 mm</source>
        <translation>R=%1 mm  H=%2 mm  h=%3 mm  r=%4 mm</translation>
    </message>
    <message>
        <source>円柱が円錐の側面からはみ出すので、円錐の側面は%1つに分かれる</source>
        <translation>The cylinder sticks out of the side of the cone, so the cone&apos;s side falls into %1 pieces</translation>
    </message>
    <message>
        <source>円柱が円錐の側面からはみ出すので、円錐の頂点の側は切り取られてなくなる</source>
        <translation>The cylinder sticks out of the side of the cone, so the part towards the apex is cut away</translation>
    </message>
    <message>
        <source>円錐の側面</source>
        <translation>Side of the cone</translation>
    </message>
    <message>
        <source>母線の長さ %1 mm  中心角 %2°</source>
        <translation>Slant height %1 mm  Sector angle %2°</translation>
    </message>
    <message>
        <source>実線で切り、破線で折る</source>
        <translation>Cut along the solid lines, fold along the dashed lines</translation>
    </message>
    <message>
        <source>円柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>周の長さ %1 mm  長さ %2 mm</source>
        <translation>Circumference %1 mm  Length %2 mm</translation>
    </message>
    <message>
        <source>赤線は円錐の側面と交わる線（上が手前）</source>
        <translation>Red lines: where the cylinder meets the side of the cone (top edge towards the viewer)</translation>
    </message>
    <message>
        <source>縮尺 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
    <message>
        <source>%1  %2/%3枚目（%4段目・%5列目）  %6  ＋印を重ねて貼り合わせる</source>
        <translation>%1  sheet %2 of %3 (row %4, column %5)  %6  lay the + marks on top of each other and glue</translation>
    </message>
    <message>
        <source>展開図  %1</source>
        <translation>Net  %1</translation>
    </message>
    <message>
        <source>PDF・印刷: A4 %1枚（%2）</source>
        <translation>PDF and printing: A4 sheets: %1 (%2)</translation>
    </message>
    <message>
        <source>PDF・印刷: A4 %1枚</source>
        <translation>PDF and printing: A4 sheets: %1</translation>
    </message>
    <message>
        <source>展開図</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>板厚 %1 mm: 板の厚さの中央の面で展開</source>
        <translation>Thickness %1 mm: developed on the mid-surface of the material</translation>
    </message>
    <message>
        <source>紙が 2 mm より細くなる部分があります（赤い丸）</source>
        <translation>The paper is narrower than 2 mm in places (red circles)</translation>
    </message>
    <message>
        <source>赤い点線は円錐の側面と交わる線（上が前）</source>
        <translation>Red dotted lines: where the tube meets the cone&apos;s side (front at the top)</translation>
    </message>
    <message>
        <source>組み立て方</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>底面</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>前のふた</source>
        <translation>Front cap</translation>
    </message>
    <message>
        <source>後のふた</source>
        <translation>Back cap</translation>
    </message>
    <message>
        <source>円柱のふた</source>
        <translation>Tube caps</translation>
    </message>
    <message>
        <source>紙が 2 mm より細くなる部分があります</source>
        <translation>The paper is narrower than 2 mm in places</translation>
    </message>
    <message>
        <source>前</source>
        <translation>front</translation>
    </message>
    <message>
        <source>後</source>
        <translation>back</translation>
    </message>
    <message>
        <source>この四角が 50 mm になるように印刷する</source>
        <translation>print so that this square measures 50 mm</translation>
    </message>
    <message>
        <source>実線で切る・破線で折る・点線は合わせ線</source>
        <translation>cut along solid lines, fold along dashed lines, dotted lines are matching lines</translation>
    </message>
    <message>
        <source>1. 実線に沿って円錐の側面と円柱を切り抜き、穴を切り取る</source>
        <translation>1. Cut out the cone&apos;s side and the tube along the solid lines, and cut out the holes</translation>
    </message>
    <message>
        <source>2. 円柱の合わせ線にあるのりしろの三辺を切り、破線で折る</source>
        <translation>2. Cut the three outer sides of the tabs on the tube&apos;s matching lines, and fold them along the dashed lines</translation>
    </message>
    <message>
        <source>3. 円柱を丸め、端ののりしろで貼る</source>
        <translation>3. Roll the tube and glue it with the tab at its edge</translation>
    </message>
    <message>
        <source>4. 円錐の側面を丸め、のりしろで貼る</source>
        <translation>4. Roll the cone&apos;s side and glue it with its tab</translation>
    </message>
    <message>
        <source>5. 円柱を前の穴から後の穴へ通し、同じ番号の印を合わせる</source>
        <translation>5. Push the tube through the front hole and out of the back hole; match the marks of the same number</translation>
    </message>
    <message>
        <source>6. 円柱ののりしろを円錐の内側に貼る</source>
        <translation>6. Glue the tube&apos;s tabs to the inside of the cone</translation>
    </message>
    <message>
        <source>7. 底面と円柱のふたをのりしろで貼る</source>
        <translation>7. Glue on the base and the tube&apos;s caps with their tabs</translation>
    </message>
    <message>
        <source>座標表（円柱の周を %1 等分、単位 mm）</source>
        <translation>Ordinate table (the tube&apos;s circumference in %1 equal parts, in mm)</translation>
    </message>
    <message>
        <source>円柱: 継ぎ目から周に沿って測った位置で、前の端からの距離</source>
        <translation>Tube: at the place measured round the circumference from the seam, the distance from the front end</translation>
    </message>
    <message>
        <source>円錐: 第一の切り口から底の弧に沿って測った位置で、その母線の上の底からの距離</source>
        <translation>Cone: at the place measured along the base&apos;s arc from the first cut edge, the distance from the base along that generator</translation>
    </message>
    <message>
        <source>— は円柱が円錐の外を通るところ</source>
        <translation>— where the tube passes outside the cone</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>円柱の周</source>
        <translation>Circumf.</translation>
    </message>
    <message>
        <source>円柱・前</source>
        <translation>Tube front</translation>
    </message>
    <message>
        <source>円柱・後</source>
        <translation>Tube back</translation>
    </message>
    <message>
        <source>前の穴・弧</source>
        <translation>Front arc</translation>
    </message>
    <message>
        <source>前の穴・母線</source>
        <translation>Front gen.</translation>
    </message>
    <message>
        <source>後の穴・弧</source>
        <translation>Back arc</translation>
    </message>
    <message>
        <source>後の穴・母線</source>
        <translation>Back gen.</translation>
    </message>
</context>
<context>
    <name>NetWindow</name>
    <message>
        <source>展開図</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>用紙に合わせる</source>
        <translation>Fit to paper</translation>
    </message>
    <message>
        <source>PDFと印刷で、大きな部品を何枚にも分けずに縮小して1枚に収める</source>
        <translation>For PDF and printing: shrink a large piece onto one sheet instead of spreading it over several</translation>
    </message>
    <message>
        <source>SVG保存…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>PDF保存…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>展開図を保存しました。</source>
        <translation>The net has been saved.</translation>
    </message>
    <message>
        <source>SVG保存</source>
        <translation>Save SVG</translation>
    </message>
    <message>
        <source>SVG ファイル (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>PDF保存</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The net could not be printed.</translation>
    </message>
    <message>
        <source>穴のあいた円錐の側面と円柱を切り開いた図。実線で切り、破線で折る</source>
        <translation>The side of the cone with its holes and the cylinder, cut open and laid flat. Cut along the solid lines, fold along the dashed lines</translation>
    </message>
    <message>
        <source>底面をつける</source>
        <translation>Add the base</translation>
    </message>
    <message>
        <source>円錐の底面の円を、のりしろをつけて加える</source>
        <translation>Add the cone&apos;s base as a disc with glue tabs</translation>
    </message>
    <message>
        <source>円柱のふたをつける</source>
        <translation>Add the tube&apos;s caps</translation>
    </message>
    <message>
        <source>円柱の両端をふさぐ二つの円を、のりしろをつけて加える</source>
        <translation>Add two discs with glue tabs that close the tube&apos;s ends</translation>
    </message>
    <message>
        <source>板厚(&amp;T):</source>
        <translation>&amp;Thickness:</translation>
    </message>
    <message>
        <source>板金などの厚い材料のとき、板の厚さの中央の面で展開する（0 で紙の展開図）</source>
        <translation>For thick material such as sheet metal: develop on the mid-surface of the material (0 for paper)</translation>
    </message>
    <message>
        <source>SVGを切断プロッター用に</source>
        <translation>SVG for a cutting plotter</translation>
    </message>
    <message>
        <source>切る線を純粋な赤、折る線を純粋な青、線の太さ 0.1 mm、文字なしで保存する</source>
        <translation>Save cut lines pure red, fold lines pure blue, 0.1 mm strokes, no text</translation>
    </message>
    <message>
        <source>DXF保存…</source>
        <translation>Save DXF…</translation>
    </message>
    <message>
        <source>切断機用の DXF (R12)。長さは mm なので、読み込むプログラムの単位を mm にする</source>
        <translation>DXF (R12) for cutting machines. Lengths are in mm: set the importing program to mm</translation>
    </message>
    <message>
        <source>DXF保存</source>
        <translation>Save DXF</translation>
    </message>
    <message>
        <source>DXF ファイル (*.dxf)</source>
        <translation>DXF files (*.dxf)</translation>
    </message>
    <message>
        <source>展開図を DXF で保存しました。長さは mm です。読み込むプログラムの単位を mm にしてください。</source>
        <translation>The net has been saved as DXF. Its lengths are in mm: set the importing program to mm.</translation>
    </message>
    <message>
        <source>座標表(&amp;O):</source>
        <translation>&amp;Ordinates:</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>PDFと印刷に、手で写すための座標表を円柱の周の等分ごとに加える</source>
        <translation>Add to the PDF and the printout a table of ordinates, at equal divisions of the tube&apos;s circumference, for marking out by hand</translation>
    </message>
    <message>
        <source>継ぎ目(&amp;S):</source>
        <translation>&amp;Seam:</translation>
    </message>
    <message>
        <source>円錐の側面を切り開く線を、穴の間で円錐のまわりに動かす（後ろへ正）</source>
        <translation>Move the line along which the cone&apos;s side is cut open round the cone, between the holes (positive towards the back)</translation>
    </message>
</context>
<context>
    <name>PageLinks</name>
    <message>
        <source>ブラウザーのアドレスが設定されていません。<byte value="xd"/>
表示 → ブラウザーのアドレス… で、生徒がブラウザーで開くページのアドレスを設定してください。</source>
        <translation>No browser address is set.<byte value="xd"/>
Set the address of the page your students open in a browser under View → Browser address….</translation>
    </message>
    <message>
        <source>ブラウザーで開くリンクをコピーしました。<byte value="xd"/>
%1</source>
        <translation>The link to open in a browser has been copied.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>ブラウザーのアドレス</source>
        <translation>Browser address</translation>
    </message>
    <message>
        <source>生徒がブラウザーで開くページのアドレス (例 https://example.jp/tobrane/):</source>
        <translation>The address of the page your students open in a browser (for example https://example.jp/tobrane/):</translation>
    </message>
</context>
<context>
    <name>PaperQuestions</name>
    <message>
        <source>円柱を手前から円錐に差し込むと、先端面の点は順に円錐の側面に触れる。先端面の点 P の座標 x, y が下のとおりのとき、P が円錐の側面に触れるところの座標 z は何 mm か?
座標は正面図のもので、原点は円柱の中心 O、x は右、y は上、z は手前向きです (図)。</source>
        <translation>The cylinder is pushed into the cone from the front, so that the points of its front face touch the cone&apos;s surface one after another. A point P of the face has the x and y below: at what z does P touch the cone&apos;s surface, in mm?
The coordinates are the front view&apos;s: the origin is the cylinder&apos;s centre O, x to the right, y up, z towards you (see the figure).</translation>
    </message>
    <message>
        <source>円柱が円錐を貫いているとき、正面図で円錐の斜辺と円柱の円との間隔 (いちばん狭いところ、図の ?) は何 mm か?</source>
        <translation>With the cylinder right through the cone, what is the gap in the front view between the cone&apos;s slant side and the cylinder&apos;s circle where it is narrowest (? in the figure), in mm?</translation>
    </message>
    <message>
        <source>円柱の中心の位置を変えずに半径だけを大きくしていくとき、正面図で円柱の円が円錐の斜辺からはみ出さない最大の半径 (図の破線の円) は何 mm か?
Q2 の間隔が 0 になる半径です。</source>
        <translation>If the cylinder&apos;s radius grows while its centre stays where it is, what is the largest radius at which its circle in the front view does not stick out of the cone&apos;s slant side (the dashed circle in the figure), in mm?
It is the radius at which the gap of Q2 becomes 0.</translation>
    </message>
    <message>
        <source>円柱を手前から差し込むと、先端面の円周は最下点から円錐の側面に触れ始め、触れる点 C は円周を左右に上がっていく。円周の最上点 T が円錐の側面に触れたとき、C の角 θ は何度か?
θ は中心 O から見て真下の向きから C まで測ります (図)。</source>
        <translation>As the cylinder is pushed in from the front, the rim of its front face first touches the cone&apos;s surface at its lowest point, and the touching point C climbs the rim on both sides. When the rim&apos;s top point T touches the cone&apos;s surface, what is C&apos;s angle θ in degrees?
θ is measured at the centre O from straight down round to C (see the figure).</translation>
    </message>
    <message>
        <source>円柱を手前から差し込んでいくとき、先端面の円周で最後に円錐の側面に触れる点 C (このとき先端面の全体が円錐に触れている) の角 θ は何度か?
θ は中心 O から見て真下の向きから C まで測ります (図)。</source>
        <translation>As the cylinder is pushed in from the front, what is the angle θ, in degrees, of the point C of its front face&apos;s rim that touches the cone&apos;s surface last (the whole face is then in contact)?
θ is measured at the centre O from straight down round to C (see the figure).</translation>
    </message>
    <message>
        <source>円柱を手前から差し込むと、先端面が円錐の側面に触れる点は円周を最下点から上がっていく。その高さが下の条件に達したとき、その高さより下で円錐の中に入った円柱の部分の体積は、先端面の面積の何倍か?
図の斜線は、先端面のうちその高さより下の部分です。</source>
        <translation>As the cylinder is pushed in from the front, the point where its front face touches the cone&apos;s surface climbs the rim from the lowest point. When it reaches the height below, what is the volume of the part of the cylinder below that height that has entered the cone, as a multiple of the front face&apos;s area?
Hatched in the figure: the part of the front face below that height.</translation>
    </message>
    <message>
        <source>P：x=%1, y=%2</source>
        <translation>P: x=%1, y=%2</translation>
    </message>
    <message>
        <source>高さ：先端面の最下点から円柱の半径の %1%</source>
        <translation>Height: %1% of the cylinder&apos;s radius above the face&apos;s lowest point</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>数ではありません。%1 には %2 から %3 までの数を入力してください。</source>
        <translation>Not a number. Enter a number from %2 to %3 for %1.</translation>
    </message>
    <message>
        <source>範囲外です。%1 は %2 から %3 までの値です。</source>
        <translation>Out of range. %1 takes a value from %2 to %3.</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>円錐の底辺(半径)</source>
        <translation>Base radius</translation>
    </message>
    <message>
        <source>円錐の高さ</source>
        <translation>Cone height</translation>
    </message>
    <message>
        <source>円柱の中心の高さ</source>
        <translation>Axis height</translation>
    </message>
    <message>
        <source>円柱の太さ(半径)</source>
        <translation>Cylinder radius</translation>
    </message>
    <message>
        <source>ﾊﾟﾗﾒｰﾀｰの説明</source>
        <translation>What the four parameters are</translation>
    </message>
    <message>
        <source>兜みたい (^_^)</source>
        <translation>Looks like a samurai helmet (^_^)</translation>
    </message>
    <message>
        <source>Clickで設定変更(+1.0単位)</source>
        <translation>Click to raise by 1.0</translation>
    </message>
    <message>
        <source>DragDropで設定変更</source>
        <translation>Drag along the line to change</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>接点座標のﾌｧｲﾙ保存</source>
        <translation>Save the contact coordinates to a file</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>接点の描画</source>
        <translation>Trace the contact points</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>%1-%2、Clickで設定変更(-1.0単位)</source>
        <translation>%1 to %2; click to lower by 1.0</translation>
    </message>
    <message>
        <source>パラメーターの設定</source>
        <translation>Parameter panel</translation>
    </message>
    <message>
        <source>パラメーター</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>パラメーターの説明図</source>
        <translation>Diagram of the parameters</translation>
    </message>
    <message>
        <source>：円錐と円柱を横から見た図。矢印が円錐の高さ、円柱の中心の高さ、円柱の太さ、円錐の底辺を示す</source>
        <translation>: the cone and the cylinder seen from the side, with arrows for the cone&apos;s height, the height of the cylinder&apos;s axis, the cylinder&apos;s radius and the cone&apos;s base radius</translation>
    </message>
    <message>
        <source>円柱が貫通した円錐の絵</source>
        <translation>Picture of a cone pierced by a cylinder</translation>
    </message>
    <message>
        <source>%1のつまみ</source>
        <translation>%1 knob</translation>
    </message>
    <message>
        <source>%1の線</source>
        <translation>%1 line</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>円錐を貫く円柱 (Tobrane)</source>
        <translation>A cylinder through a cone (Tobrane)</translation>
    </message>
    <message>
        <source>円錐の底辺(半径) R = %1&#x3000;円錐の高さ H = %2</source>
        <translation>Base radius R = %1   Cone height H = %2</translation>
    </message>
    <message>
        <source>円柱の中心の高さ h = %1&#x3000;円柱の太さ(半径) r = %2</source>
        <translation>Axis height h = %1   Cylinder radius r = %2</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>画像として保存(&amp;S)…</source>
        <translation>&amp;Save as Picture…</translation>
    </message>
    <message>
        <source>印刷(&amp;P)…</source>
        <translation>&amp;Print…</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>画像として保存</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg)</source>
        <translation>PNG images (*.png);;SVG images (*.svg)</translation>
    </message>
    <message>
        <source>画像は .png か .svg のファイルに保存します。<byte value="xd"/>
%1</source>
        <translation>Pictures are saved as .png or .svg files.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>画像を保存しました。<byte value="xd"/>
%1</source>
        <translation>The picture has been saved.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>すべての図</source>
        <translation>All views</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The picture could not be printed.</translation>
    </message>
</context>
<context>
    <name>PlanSideWindow</name>
    <message>
        <source>resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>上：平面図、下：側面図、小赤○は円柱先端面接触点、淡青点線は円柱移動線、側面図の黒・淡紫塗りつぶし部分は質問の円柱挿入領域</source>
        <translation>Top: plan view; bottom: side view. Small red circles: the contact point on the cylinder&apos;s front face; dotted pale blue lines: where the cylinder moves; black and pale violet in the side view: the inserted region of the question</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>質問</source>
        <translation>Questions about this run</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>解析ｸﾞﾗﾌの描画</source>
        <translation>Draw the analysis graph</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>解析ﾃﾞｰﾀのﾌｧｲﾙ保存</source>
        <translation>Save the analysis data to a file</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>平面図・側面図</source>
        <translation>Plan and side views</translation>
    </message>
    <message>
        <source>円錐と、手前から奥へ差し込まれる円柱を、真上から見た平面図（上）と横から見た側面図（下）。</source>
        <translation>The cone, and the cylinder pushed into it from the front, seen from above (plan view, top) and from the side (side view, bottom). </translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前の接点</source>
        <translation>Previous contact</translation>
    </message>
    <message>
        <source>一時停止中、一つ前の接点を表示（←）</source>
        <translation>While paused, show the previous contact (←)</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次の接点</source>
        <translation>Next contact</translation>
    </message>
    <message>
        <source>一時停止中、一つ次の接点を表示（→）</source>
        <translation>While paused, show the next contact (→)</translation>
    </message>
    <message>
        <source>接点の位置</source>
        <translation>Contact shown</translation>
    </message>
    <message>
        <source>一時停止中、この段階の接点を選んで表示</source>
        <translation>While paused, choose a contact of this phase to show</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>初期値</source>
        <translation>Start-up set</translation>
    </message>
    <message>
        <source>起動したときの円錐と円柱</source>
        <translation>The cone and cylinder the program starts with</translation>
    </message>
    <message>
        <source>細い円柱</source>
        <translation>Thin cylinder</translation>
    </message>
    <message>
        <source>細い円柱は円錐の中で小さな接点の曲線を描く</source>
        <translation>A thin cylinder traces a small contact curve inside the cone</translation>
    </message>
    <message>
        <source>太い円柱 (限界の近く)</source>
        <translation>Thick cylinder (near the limit)</translation>
    </message>
    <message>
        <source>円錐の斜辺まであと 1 mm たらずの太い円柱</source>
        <translation>A thick cylinder less than 1 mm from the cone&apos;s side</translation>
    </message>
    <message>
        <source>低い軸</source>
        <translation>Low axis</translation>
    </message>
    <message>
        <source>底面の近くを通る円柱</source>
        <translation>A cylinder passing close to the base</translation>
    </message>
    <message>
        <source>高い軸</source>
        <translation>High axis</translation>
    </message>
    <message>
        <source>頂点の近くの細い部分を通る円柱</source>
        <translation>A cylinder through the narrow part near the apex</translation>
    </message>
    <message>
        <source>斜辺に接する円柱</source>
        <translation>Cylinder touching the side</translation>
    </message>
    <message>
        <source>正面図で円柱の円が円錐の斜辺にちょうど接する</source>
        <translation>In the front view the cylinder&apos;s circle just touches the cone&apos;s side</translation>
    </message>
    <message>
        <source>はみ出す円柱</source>
        <translation>Cylinder sticking out</translation>
    </message>
    <message>
        <source>円柱が円錐の斜辺からはみ出す (警告が出る)</source>
        <translation>The cylinder sticks out of the cone&apos;s side (a warning is shown)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>平面図・側面図</source>
        <translation>Plan and side views</translation>
    </message>
    <message>
        <source>正面図</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>解析グラフ</source>
        <translation>Analysis graph</translation>
    </message>
    <message>
        <source>立体図</source>
        <translation>Solid view</translation>
    </message>
    <message>
        <source>描画の途中はパラメーターを開けません。<byte value="xd"/>
&quot;stop&quot; で止めてから開いてください。</source>
        <translation>No parameters can be opened while the run is going.<byte value="xd"/>
Press &quot;Stop&quot;, then open them.</translation>
    </message>
</context>
<context>
    <name>ProgramMenus</name>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>開く(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>例題(&amp;E)</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>初期値に戻す(&amp;D)</source>
        <translation>Back to the &amp;Defaults</translation>
    </message>
    <message>
        <source>展開図(&amp;N)…</source>
        <translation>&amp;Net…</translation>
    </message>
    <message>
        <source>作図(&amp;C)…</source>
        <translation>&amp;Construction…</translation>
    </message>
    <message>
        <source>図を画像で保存(&amp;P)…</source>
        <translation>Save Views as &amp;Picture…</translation>
    </message>
    <message>
        <source>問題用紙(&amp;W)…</source>
        <translation>&amp;Worksheets…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>表示倍率(&amp;S)</source>
        <translation>Display &amp;Scale</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>再生速度(&amp;R)</source>
        <translation>&amp;Run speed</translation>
    </message>
    <message>
        <source>レイアウト(&amp;L)</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>1つのウィンドウ</source>
        <translation>One window</translation>
    </message>
    <message>
        <source>別々のウィンドウ</source>
        <translation>Separate windows</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Tobrane</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>授業メモ(&amp;M)…</source>
        <translation>Lesson No&amp;tes…</translation>
    </message>
    <message>
        <source>立体を書き出す(&amp;I)…</source>
        <translation>Export the Sol&amp;id…</translation>
    </message>
    <message>
        <source>問題用紙のコードから開く(&amp;K)…</source>
        <translation>Open from a &amp;Variant Code…</translation>
    </message>
    <message>
        <source>ブラウザーで開くリンクをコピー(&amp;B)</source>
        <translation>Copy a link to open in a &amp;browser</translation>
    </message>
    <message>
        <source>ブラウザーのアドレス(&amp;B)…</source>
        <translation>&amp;Browser address…</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>質問</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>質問 (%1)</source>
        <translation>Questions (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionWindow</name>
    <message>
        <source>回答</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>全体積</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>黒塗りつぶし部分を含んだ挿入体積の表示</source>
        <translation>Show the inserted volume with the black part included</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>回答の評価</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>回答を選択してください。</source>
        <translation>Please choose an answer first.</translation>
    </message>
    <message>
        <source>質問 Q%1</source>
        <translation>Question Q%1</translation>
    </message>
    <message>
        <source>質問文</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>区切り線</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source> 円柱の接点座標が下記の場合、座標zは?
 接点座標とは正面図の座標を指し、横軸=x(→),
 縦軸=y(↑), 奥行軸=z(手前がﾍﾞｸﾄﾙ方向),
 原点=円柱の中心です。
 円柱は手前から奥へ移動・挿入されます。</source>
        <translation> For the contact point below, what is z?
 Coordinates are those of the front view:
 x to the right (→), y upward (↑), z the
 depth, towards you; the origin is the
 cylinder&apos;s centre. It moves away from you.</translation>
    </message>
    <message>
        <source> 円柱が円錐を貫通したとき、相互の最小間隔は?
 相互の間隔とは正面図での円錐斜辺と円柱間
 の巾を指します。</source>
        <translation> With the cylinder right through the cone,
 what is the least gap between them? The
 gap is measured in the front view, from
 the cone&apos;s slant side to the cylinder.</translation>
    </message>
    <message>
        <source> 円柱が円錐に挿入されるとき、円錐の斜辺から
 はみ出さない最大半径は?
 最大半径は Q2相互間隔=0となる半径を
 指します。</source>
        <translation> What is the largest cylinder radius that
 does not stick out of the cone&apos;s slant
 side? It is the radius for which the gap
 of Q2 becomes 0.</translation>
    </message>
    <message>
        <source> 円柱先端面の円錐接触点が円周最上端に
 達したときの円柱接点座標x-y角(θ)の角度は?
 円錐接触点とは正面図他で表示される小赤○の
 位置を指します。</source>
        <translation> When the contact point on the front face
 reaches the top of its circle, what is
 the x-y angle θ of the contact? The
 contact point is the small red circle in
 the front view and the other views.</translation>
    </message>
    <message>
        <source> 円柱先端面の全領域が円錐に接触したときの
 円柱接点座標x-y角(θ)の角度は?</source>
        <translation> What is the x-y angle θ of the contact
 when the whole front face of the cylinder
 touches the cone?</translation>
    </message>
    <message>
        <source> 現在側面図に表示されている接点より下の円柱
 領域(淡紫塗りつぶし部分)＝円錐に挿入された
 接点以下の円柱体積は、円柱の先端表面積の
 何倍か? 条件は正面図で塗りつぶされる
 淡紫部分の上端が次の場合です。</source>
        <translation> The cylinder below the contact in the side
 view (pale violet) is inside the cone. Its
 volume is how many times the area of the
 front face, when the top of the violet
 part in the front view is as follows?</translation>
    </message>
    <message>
        <source>座標z：%1</source>
        <translation>z: %1</translation>
    </message>
    <message>
        <source>最小間隔：%1</source>
        <translation>Least gap: %1</translation>
    </message>
    <message>
        <source>最大半径：%1</source>
        <translation>Largest radius: %1</translation>
    </message>
    <message>
        <source>x-y角(θ)：%1</source>
        <translation>x-y angle (θ): %1</translation>
    </message>
    <message>
        <source>座標x=%1, 座標y=%2</source>
        <translation>x=%1, y=%2</translation>
    </message>
    <message>
        <source>上端が円柱半径の%1%に達したとき</source>
        <translation>top at %1% of the radius</translation>
    </message>
    <message>
        <source>正解です！</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>不正解です！</source>
        <translation>Not correct!</translation>
    </message>
    <message>
        <source>(体積=%1 / 面積比=%2)</source>
        <translation>(volume=%1 / ratio=%2)</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <translation>%1–%2</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>挿入終了！</source>
        <translation>The cylinder is all the way in!</translation>
    </message>
    <message>
        <source>挿出終了！</source>
        <translation>The cylinder is all the way out!</translation>
    </message>
</context>
<context>
    <name>SolidSaving</name>
    <message>
        <source>立体を書き出す</source>
        <translation>Export the Solid</translation>
    </message>
    <message>
        <source>立体</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>STL ファイル (*.stl);;3MF ファイル (*.3mf)</source>
        <translation>STL files (*.stl);;3MF files (*.3mf)</translation>
    </message>
    <message>
        <source>立体は .stl か .3mf のファイルに書き出します。<byte value="xd"/>
%1</source>
        <translation>The solid is exported to a .stl or .3mf file.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>立体を書き出しました (単位は mm)。<byte value="xd"/>
%1</source>
        <translation>The solid was exported (lengths in mm).<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>円錐と円柱</source>
        <translation>The cone and the cylinder</translation>
    </message>
    <message>
        <source>円錐</source>
        <translation>The cone</translation>
    </message>
    <message>
        <source>円柱</source>
        <translation>The cylinder</translation>
    </message>
    <message>
        <source>書き出す立体:</source>
        <translation>Solid to export:</translation>
    </message>
</context>
<context>
    <name>SolidView</name>
    <message>
        <source>左ドラッグで回転、ホイールまたは＋／－で拡大・縮小、矢印キーで回転、ダブルクリックまたはHomeで初期の向き、Tで円錐の透視</source>
        <translation>Drag with the left button or use the arrow keys to turn; the wheel or + and - to zoom; double-click or Home for the first view; T to see through the cone</translation>
    </message>
    <message>
        <source>立体図</source>
        <translation>Solid view</translation>
    </message>
    <message>
        <source>円錐と円柱と接点の描く曲線を立体で見た図。</source>
        <translation>The cone, the cylinder and the curve the contact point traces, seen in three dimensions. </translation>
    </message>
    <message>
        <source>、Cで円柱を隠す、Kで円錐を隠す</source>
        <translation>; C hides the cylinder, K hides the cone</translation>
    </message>
</context>
<context>
    <name>SolidWindow</name>
    <message>
        <source>立体図を表示するにはOpenGLが必要です</source>
        <translation>The solid view needs OpenGL</translation>
    </message>
    <message>
        <source>立体図</source>
        <translation>Solid view</translation>
    </message>
    <message>
        <source>円柱を隠す(&amp;C)</source>
        <translation>Hide the &amp;Cylinder</translation>
    </message>
    <message>
        <source>円錐を隠す(&amp;K)</source>
        <translation>Hide the Cone (&amp;K)</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>円柱の中心の高さと円柱の太さの関係が不正です！</source>
        <translation>The cylinder&apos;s axis height and radius do not fit: the cylinder would reach below the cone&apos;s base or above its apex!</translation>
    </message>
    <message>
        <source>円柱の太さが不正です！<byte value="xd"/>
（%1以下）</source>
        <translation>The cylinder is too thick for the cone!<byte value="xd"/>
(radius %1 or less)</translation>
    </message>
    <message>
        <source>この中心の高さには太さ %1 以上の円柱は入りません。h か円錐を変えてください。</source>
        <translation>No cylinder of radius %1 or more fits at this axis height: change h or the cone.</translation>
    </message>
</context>
<context>
    <name>VariantCode</name>
    <message>
        <source>問題用紙 %1</source>
        <translation>Worksheet %1</translation>
    </message>
</context>
<context>
    <name>VariantCodeDialog</name>
    <message>
        <source>問題用紙の番号は K7Q2-05 のように書きます。</source>
        <translation>A variant code is written like K7Q2-05.</translation>
    </message>
    <message>
        <source>問題用紙のコードから開く</source>
        <translation>Open from a Variant Code</translation>
    </message>
    <message>
        <source>その問題用紙のパラメーターを開き、描画のあとの質問は問題用紙と同じ点と選択肢になります。</source>
        <translation>Opens the variant&apos;s parameters; after a run its questions have the same points and options as its sheet.</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>問題用紙のコード(&amp;C):</source>
        <translation>Variant &amp;code:</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>展開図をダウンロード (SVG、実寸)</source>
        <translation>Download the net (SVG, true scale)</translation>
    </message>
    <message>
        <source>展開図を印刷 (実寸)</source>
        <translation>Print the net (true size)</translation>
    </message>
    <message>
        <source>立体をダウンロード (STL)</source>
        <translation>Download the solids (STL)</translation>
    </message>
</context>
<context>
    <name>WholeVolume</name>
    <message>
        <source>黒塗りつぶし部分のみの体積：%1 (%2+%3)</source>
        <translation>Volume of the black part alone: %1 (%2+%3)</translation>
    </message>
    <message>
        <source>全体積の円柱移動体積比：%1</source>
        <translation>Whole volume over the volume the face swept: %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>ウィンドウを開くディスプレイがありません (設定されていないもの: %1)。</source>
        <translation>There is no display to open the windows on (not set: %1).</translation>
    </message>
    <message>
        <source>Qt のプラットフォーム %1 はありません (あるのは %2)。</source>
        <translation>There is no Qt platform %1 (there are %2).</translation>
    </message>
    <message>
        <source>ウィンドウを開けません: %1</source>
        <translation>The windows cannot open: %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>円柱の先端面のすべてが円錐に挿入・接触したとき</source>
        <translation>When the whole front face of the cylinder has entered and touches the cone:</translation>
    </message>
    <message>
        <source>挿入された体積 V (mm³) と、接点で囲まれた円錐の表面積 S (mm²) を求めなさい。</source>
        <translation>find the inserted volume V (mm³) and the area S (mm²) of the cone&apos;s surface enclosed by the contacts.</translation>
    </message>
    <message>
        <source>問題用紙</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>名前: ____________________</source>
        <translation>Name: ____________________</translation>
    </message>
    <message>
        <source>展開図</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>接点 x=%1 y=%2 z=%3</source>
        <translation>Contact x=%1 y=%2 z=%3</translation>
    </message>
    <message>
        <source>切断平面 1, 2, … (上から順) と円錐・円柱の交点を三つの図に求め、交線を結びなさい。</source>
        <translation>Find where the planes 1, 2, … (from the top) meet both solids in the three views, and join the curve.</translation>
    </message>
    <message>
        <source>座標 (x, y, z) mm：原点は円柱の軸と円錐の軸の交点 (正面図の円柱の中心)、x は右、y は上、z は手前 (読み取り値と同じ)</source>
        <translation>Coordinates (x, y, z) mm: the origin is where the cylinder&apos;s axis crosses the cone&apos;s (the cylinder&apos;s centre in the front view), x to the right, y up, z towards you (as the readouts)</translation>
    </message>
    <message>
        <source>完成した作図 (問題用紙と同じ縮尺・位置：重ねて見比べられます)</source>
        <translation>The finished construction (at the scale and place of the worksheet&apos;s: lay one over the other to compare)</translation>
    </message>
    <message>
        <source>作図の点 (次のページの作図)</source>
        <translation>The points of the construction (drawn on the next page)</translation>
    </message>
</context>
<context>
    <name>WorksheetCommand</name>
    <message>
        <source>--worksheet と --answers には別のファイルを指定します: %1 と %2 は同じファイルです。</source>
        <translation>--worksheet and --answers take two different files: %1 and %2 are the same file.</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>問題用紙</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>問題用紙の枚数(&amp;N):</source>
        <translation>&amp;Number of variants:</translation>
    </message>
    <message>
        <source>同じコードから同じ問題用紙ができます</source>
        <translation>The same code gives the same worksheets</translation>
    </message>
    <message>
        <source>新しいコード(&amp;C)</source>
        <translation>New &amp;Code</translation>
    </message>
    <message>
        <source>コード(&amp;S):</source>
        <translation>Code (&amp;seed):</translation>
    </message>
    <message>
        <source>六つの問題 (選択式)(&amp;Q)</source>
        <translation>The six &amp;questions (multiple choice)</translation>
    </message>
    <message>
        <source>体積 V と面積 S を求める(&amp;V)</source>
        <translation>Compute the &amp;volume V and the area S</translation>
    </message>
    <message>
        <source>切り抜く展開図(&amp;T)</source>
        <translation>The ne&amp;t to cut out</translation>
    </message>
    <message>
        <source>問題用紙の内容:</source>
        <translation>Each sheet holds:</translation>
    </message>
    <message>
        <source>言語(&amp;L):</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>書き出す(&amp;W)…</source>
        <translation>&amp;Write…</translation>
    </message>
    <message>
        <source>コードは 4 文字です (例 K7Q2)。</source>
        <translation>The code has four characters (for example K7Q2).</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>問題用紙を保存</source>
        <translation>Save the Worksheets</translation>
    </message>
    <message>
        <source>問題用紙-%1.pdf</source>
        <translation>worksheets-%1.pdf</translation>
    </message>
    <message>
        <source>解答を保存</source>
        <translation>Save the Answer Key</translation>
    </message>
    <message>
        <source>解答-%1.pdf</source>
        <translation>answers-%1.pdf</translation>
    </message>
    <message>
        <source>問題用紙と解答を保存しました。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The worksheets and the answer key were saved.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>完成させる作図(&amp;R)</source>
        <translation>The const&amp;ruction to complete</translation>
    </message>
    <message>
        <source>問題用紙の内容を一つ以上選んでください。</source>
        <translation>Choose at least one thing for the sheets to hold.</translation>
    </message>
    <message>
        <source>解答は問題用紙とは別のファイルに保存します。<byte value="xd"/>
%1</source>
        <translation>The answer key goes into another file than the worksheets.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>作図の用紙(&amp;P):</source>
        <translation>&amp;Paper of the construction:</translation>
    </message>
    <message>
        <source>作図のページの用紙: A3 では大きな縮尺で、平面を多くとれます</source>
        <translation>The paper of the construction&apos;s pages: on A3 it is drawn larger, with more planes</translation>
    </message>
    <message>
        <source>問題用紙のコードから開く</source>
        <translation>Open from a Variant Code</translation>
    </message>
    <message>
        <source>問題用紙の番号は K7Q2-05 のように書きます。</source>
        <translation>A variant code is written like K7Q2-05.</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>The help file %1 was not found</translation>
    </message>
</context>
</TS>
