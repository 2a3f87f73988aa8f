#!/usr/bin/env bash
# Both exports through the real file window after a run: "save" on the panel
# (contact coordinates) and "save" on the plan and side view (analysis data),
# a path typed into fileNameEdit, OK, the completion box closed; the files are read
# back.
. "$(dirname "$0")/smoke_lib.sh"

# ExportWindow opens over the plan and side view: fileNameEdit at (240, 4320)
# 5055 x 315, okButton at (3960, 4920) 1215 x 495 in it; the centres in screen
# pixels once its place (fx, fy in layout units) is known.
place_file_window() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local fx=$((X * 15)) fy=$((Y * 15))
  txt_x=$(((fx + 240 + 2527) / 15)); txt_y=$(((fy + 4320 + 157) / 15))
  ok_x=$(((fx + 3960 + 607) / 15)); ok_y=$(((fy + 4920 + 247) / 15))
}

# Save through the file window into $outdir/$1, the window opened by a click
# at ($2, $3); the completion box must read $4.
save_as() {
  local file=$1 id
  rm -f "$outdir/$file"
  click_at "$2" "$3"
  id=$(wait_windows '^ﾌｧｲﾙ読込・保存$' 10 | head -n 1)
  sleep 0.5
  shot "file_window_$file"
  place_file_window "$id"
  click_at "$txt_x" "$txt_y"
  xdotool windowfocus "$id"
  xdotool key ctrl+a
  xdotool type --delay 20 "$outdir/$file"
  sleep 0.3
  click_at "$ok_x" "$ok_y"
  id=$(wait_windows '^Information$' 10 | head -n 1)
  key_in "$id" Return
  wait_gone '^Information$' 10
  wait_gone '^ﾌｧｲﾙ読込・保存$' 10
  [ -f "$outdir/$file" ] || fail "no file $file"
}

# Lines of file $1 that end in CR LF, all lines, and the first line without CR.
crlf_lines() { grep -c $'\r$' "$outdir/$1"; }
all_lines() { wc -l <"$outdir/$1"; }
first_line() { head -n 1 "$outdir/$1" | tr -d '\r'; }

cd "$outdir"
keep_run_speed 4
start_and_wait

run_to_end

# saveButton at (2280, 4680) in the panel.
save_as contact.csv $(((panel_left + 2280 + 427) / 15)) $(((panel_top + 4680 + 217) / 15))
[ "$(all_lines contact.csv)" -eq 1030 ] || fail "contact.csv has $(all_lines contact.csv) lines"
[ "$(crlf_lines contact.csv)" -eq 1030 ] || fail "contact.csv lines without CR LF"
[ "$(first_line contact.csv)" = '1029,"",""' ] || fail "contact.csv starts $(first_line contact.csv)"
[ "$(sed -n 2p contact.csv | tr -d '\r')" = '100,-55,6.12323399573677E-15' ] ||
  fail "first contact point: $(sed -n 2p contact.csv)"

# saveButton at (2880, 6600) in PlanSideWindow at (6735, 1320).
save_as analysis.csv $(((6735 + 2880 + 487) / 15)) $(((1320 + 6600 + 217) / 15))
header='"Angle(DEG)","Gap(+90DEG)","Insert_Lenght","Head_Point","Insert_Space1","Insert_Space2","Insert_Space"'
[ "$(all_lines analysis.csv)" -eq 182 ] || fail "analysis.csv has $(all_lines analysis.csv) lines"
[ "$(crlf_lines analysis.csv)" -eq 182 ] || fail "analysis.csv lines without CR LF"
[ "$(first_line analysis.csv)" = "$header" ] || fail "analysis.csv starts $(first_line analysis.csv)"
[ "$(sed -n 2p analysis.csv | tr -d '\r')" = '0,17.5,0,0,0,0,0' ] ||
  fail "first analysis record: $(sed -n 2p analysis.csv)"

grep -q . "$outdir/program.log" && cat "$outdir/program.log" >&2 || true
quit_program
echo "export smoke test passed"
