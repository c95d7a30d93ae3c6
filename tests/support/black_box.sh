# The start every black-box test of the real Qt programs shares. Sourced with the test's own
# arguments, after setting `black_box_tools` to any tool it needs beyond xvfb-run and xdotool:
#   . "$(dirname "$0")/../support/black_box.sh" "$@"
# Skips the test (exit 77) when a tool is missing; runs the test again on a virtual X display of
# its own (1280 × 960, no window manager), bounded to 170 s; gives it wait_for.
for tool in xvfb-run xdotool ${black_box_tools:-}; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
if [ -z "${KELMOT_UNDER_XVFB:-}" ]; then
    # A display number of its own, and a server that does not reset when its last client leaves.
    KELMOT_UNDER_XVFB=1 exec timeout 170 xvfb-run -a -n $((200 + RANDOM % 700)) \
        -s "-screen 0 1280x960x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
# The system's OpenGL driver leaves blocks behind at exit; the unit tests check for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORM

# wait_for SECONDS COMMAND...: true as soon as the command succeeds, false after the time.
wait_for() {
    local limit=$1
    shift
    for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}
