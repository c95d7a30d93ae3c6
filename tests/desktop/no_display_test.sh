#!/usr/bin/env bash
# The menu and the editor with no display to show them on: each must say so in Czech on
# standard error and end at once with exit code 1 (not Qt's abort and a core), both with no
# display named at all and with a display that does not exist.
#   no_display_test.sh <dist folder>
set -u
dist=$(realpath "${1:?dist folder}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A runtime folder of our own: no Wayland socket of the desktop this runs on can be found.
mkdir "$work/runtime"
chmod 700 "$work/runtime"
# A display number with no server behind it.
bogus=$((500 + RANDOM % 400))
taken() {
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}
while taken "$bogus"; do bogus=$((bogus + 1)); done
failed=0
for program in kelmotmenu kelmotedit; do
    case $program in kelmotmenu) who=Menu ;; *) who=Editor ;; esac
    for display in "" ":$bogus"; do
        case_name="$program with DISPLAY='${display}'"
        cd "$work" || exit 1
        rm -f core core.*
        ulimit -c unlimited 2>/dev/null
        if [ -z "$display" ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$work/runtime" \
                HOME="$work" timeout 20 "$dist/$program" >out.txt 2>err.txt
        else
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET DISPLAY="$display" \
                XDG_RUNTIME_DIR="$work/runtime" HOME="$work" timeout 20 "$dist/$program" >out.txt 2>err.txt
        fi
        code=$?
        if [ "$code" != 1 ]; then
            echo "FAILED: $case_name ended with $code, not 1"; cat err.txt; failed=1
        fi
        if ! grep -q "^CHYBA: $who nelze zobrazit: není k dispozici žádná obrazovka" err.txt; then
            echo "FAILED: $case_name: no Czech message on standard error:"; cat err.txt; failed=1
        fi
        if ls core core.* >/dev/null 2>&1; then
            echo "FAILED: $case_name left a core file"; failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "PASSED"
exit "$failed"
