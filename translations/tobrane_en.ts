<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>--params は --net か --picture と一緒に使います。</source>
        <translation>--params goes together with --net or --picture.</translation>
    </message>
    <message>
        <source>--layout は single か windows です: %1</source>
        <translation>--layout is single or windows: %1</translation>
    </message>
    <message>
        <source>使い方: tobrane [オプション]
オプションがなければウィンドウを開きます。
  --net FILE.svg|FILE.pdf      穴のあいた円錐の展開図を書き出す
  --picture FILE.png|FILE.svg  三つの図を画像で書き出す
  --params R,H,h,r             --net と --picture のパラメーター
                               (既定は %1)
  --scale F                    表示倍率 (1 から 3、0.25 刻み)
  --lang ja|en                 表示の言語
  --layout single|windows      1つのウィンドウか別々のウィンドウか
  --help-path                  ヘルプファイルのパスを表示する
  --help                       この説明を表示する
</source>
        <translation>Usage: tobrane [options]
Without options the program opens its windows.
  --net FILE.svg|FILE.pdf      write the net of the pierced cone
  --picture FILE.png|FILE.svg  write the three views as a picture
  --params R,H,h,r             the parameters for --net and --picture
                               (default %1)
  --scale F                    display scale (1 to 3, in steps of 0.25)
  --lang ja|en                 language of the interface
  --layout single|windows      one window, or a window for each view
  --help-path                  print the path of the help file
  --help                       show this help
</translation>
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
</context>
<context>
    <name>Judge</name>
    <message>
        <source>円柱先端面のすべてが挿入・接触したときの挿入総体積(内訳：V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)</source>
        <translation>Volume of cylinder inside the cone once the whole front face has gone in (parts: V1=%1, V2=%2, V3=%3, V4=%4, V5=%5)</translation>
    </message>
    <message>
        <source>円柱先端面のすべてが挿入・接触したときの挿入接点で囲まれた円錐表面積(内訳：S1=%1, S2=%2)、円柱先端面積比=%3</source>
        <translation>Area of the cone&apos;s surface inside the contact curve once the whole front face has gone in (parts: S1=%1, S2=%2); ratio to the area of the face=%3</translation>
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
    <name>frmConfig</name>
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
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>展開図(&amp;N)…</source>
        <translation>&amp;Net…</translation>
    </message>
    <message>
        <source>図を画像で保存(&amp;P)…</source>
        <translation>Save Views as &amp;Picture…</translation>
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
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Tobrane</translation>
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
        <source>ヘルプファイル %1 が見つかりません。<byte value="xd"/>
プログラムと同じフォルダに置いてください。</source>
        <translation>The help file %1 was not found.<byte value="xd"/>
Put it in the same folder as the program.</translation>
    </message>
    <message>
        <source>ヘルプを表示できません。<byte value="xd"/>
テキストを表示するプログラム (xdg-open) を起動できませんでした。<byte value="xd"/>
</source>
        <translation>The help cannot be shown.<byte value="xd"/>
The program that shows text files (xdg-open) could not be started.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>パラメーターの設定</source>
        <translation>Parameter panel</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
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
</context>
<context>
    <name>frmDraw</name>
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
</context>
<context>
    <name>frmDraw2</name>
    <message>
        <source>正面図、小赤○は円柱先端面接触点、黒球面三角は側面図の黒塗りつぶし部分対応の円柱挿入領域、ｸﾘｯｸで画面位置を移動</source>
        <translation>Front view. Small red circle: the contact point on the cylinder&apos;s front face; black curved triangle: the inserted region that matches the black part of the side view; click to move the window</translation>
    </message>
    <message>
        <source>接点の座標x</source>
        <translation>x of the contact point</translation>
    </message>
    <message>
        <source>接点の座標y</source>
        <translation>y of the contact point</translation>
    </message>
    <message>
        <source>接点の座標z</source>
        <translation>z of the contact point</translation>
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
</context>
<context>
    <name>frmFile</name>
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
    <name>frmGraph</name>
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
</context>
<context>
    <name>frmNet</name>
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
</context>
<context>
    <name>frmQuestion</name>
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
    <name>frmQuestions</name>
    <message>
        <source>質問</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmSolid</name>
    <message>
        <source>立体図を表示するにはOpenGLが必要です</source>
        <translation>The solid view needs OpenGL</translation>
    </message>
    <message>
        <source>立体図</source>
        <translation>Solid view</translation>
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
