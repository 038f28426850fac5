# For tests that work a real window with xdotool. Sourced, under an X server.

output=$(mktemp -d)
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$output"' EXIT

# open_window TITLE COMMAND...: the program's output goes to $output/log.
open_window() {
  local title=$1
  shift
  "$@" >"$output/log" &
  program=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "$title")
}

# click X Y, in canvas units, wherever the letterbox has put them.
click() {
  local geometry WIDTH HEIGHT X Y SCREEN WINDOW
  geometry=$(xdotool getwindowgeometry --shell "$window") || return 1
  eval "$geometry"
  local span=$((WIDTH * 1920 / 1080 < HEIGHT ? WIDTH * 1920 / 1080 : HEIGHT))
  xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * span / 1920)) $((HEIGHT / 2 - $2 * span / 1920)) click 1
}

# click_until X Y COMMAND...: clicks again and again until the command succeeds.
click_until() {
  local x=$1 y=$2 deadline=$((SECONDS + 90))
  shift 2
  until "$@"; do
    [ $SECONDS -lt $deadline ] || { echo "clicking at $x $y never led to: $*" >&2; return 1; }
    click "$x" "$y" 2>/dev/null || true
    sleep 0.15
  done
}

has_printed() { grep -q "$1" "$output/log"; }
has_ended() { ! kill -0 "$program" 2>/dev/null; }
