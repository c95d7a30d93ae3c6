# Sourced by the measuring scripts: a scratch copy of the built data folder, a private virtual
# X display, and the settings file a trial starts with. Everything is removed on exit.
#   trial_folder <build folder>        sets $trial: a copy of <build>/dist
#   start_display <screen, e.g. 1280x960x24>
#                                      starts Xvfb ($xpid) and exports DISPLAY, SDL_AUDIODRIVER
#   write_settings <speed 0..3> <sound 0|1> <music 0..3>
#                                      writes $trial/nastaveni.dat (no lives, no teleports)
#   cpu_shares <seconds>               processor time of $pid and of the X server over that
#                                      long, as "<program> <its kernel part> <X server>" in
#                                      % of one core
#   $pid, when set, is the game: ended on exit too.

trial_cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  [ -n "${trial:-}" ] && rm -rf "$trial"
}
trap trial_cleanup EXIT

trial_folder() {
  trial=$(mktemp -d)
  cp -r "$1/dist/." "$trial/"
}

start_display() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$fdfile")" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  rm -f "$fdfile"
}

write_settings() {
  python3 - "$trial/nastaveni.dat" "$@" <<'PY'
import struct, sys
speed, sound, music = (int(v) for v in sys.argv[2:5])
# speed, enemies' wits, enemies' speed, colours, sound, levels done, teleports, lives, music,
# then the best scores.
record = [speed, 2, 0, 0, -1 if sound else 0, 0, 0, 0, music] + [0] * 11
open(sys.argv[1], "wb").write(struct.pack("<20h", *record))
PY
}

cpu_shares() {
  local before after
  before="$(awk '{print $14, $15}' "/proc/$pid/stat") $(awk '{print $14 + $15}' "/proc/$xpid/stat") $(date +%s.%N)"
  sleep "$1"
  after="$(awk '{print $14, $15}' "/proc/$pid/stat") $(awk '{print $14 + $15}' "/proc/$xpid/stat") $(date +%s.%N)"
  python3 -c "
import os, sys
u0, k0, x0, t0, u1, k1, x1, t1 = map(float, sys.argv[1:])
share = lambda ticks: 100 * ticks / os.sysconf('SC_CLK_TCK') / (t1 - t0)
print('%.1f %.1f %.1f' % (share(u1 + k1 - u0 - k0), share(k1 - k0), share(x1 - x0)))
" $before $after
}
