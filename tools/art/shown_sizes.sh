#!/usr/bin/env bash
# Lists the sizes at which the screens show art that the build did not draw ahead of time, at the window that the
# benchmark measures and on phones 720, 1080 and 1440 pixels wide, into assets/shown-sizes.txt, for the build to draw:
# the larger ones, any size of art that it draws at some size, and any size of what a screen draws as it shows it,
# which would take the main thread's time in that frame. What is read on a worker thread, as the frames of the tokens'
# animations are, is left to be drawn there while it is small. Run it after a change of layout; what is missing is
# still drawn, only at run time.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/setup.sh"
build default zerinth-tour
list=$root/assets/shown-sizes.txt
gathered=$(mktemp -d)
trap 'rm -rf "$gathered"' EXIT
run() {  # NAME WINDOW RATIO
    ZERINTH_SIZE=$2 QT_SCALE_FACTOR=$3 QT_LOGGING_RULES="zerinth.info=true" ZERINTH_LOG=1 \
        "$build_dir/bin/zerinth-tour" --gtest_brief=1 "$gathered/$1" >"$gathered/$1.log" 2>&1 || true
}
run desktop 675x1200 1 &
run phone720 360x780 2 &
run phone1080 360x780 3 &
run phone1440 360x780 4 &
wait
# The larger sizes, any size of the art that the build draws, which a larger drawing would be made smaller for, and
# any size that is not read on a worker thread.
drawn=$build_dir/assets/prerendered/prerendered/drawn
{ cat "$list" 2>/dev/null || true; sed -n 's/.*Art drawn at run time: //p' "$gathered"/*.log; } |
    awk 'NR == FNR { if (/\/$/) drawn[$0] = 1; next } { art = $1; sub(/\.svg$/, "/", art) }
         $2 * $3 >= 60000 || art in drawn || $5 != "aside" { print $1, $2, $3, $4 }' "$drawn" - | sort -u >"$list.new"
mv "$list.new" "$list"
echo "$(wc -l <"$list") sizes in $list"
