# An X server of a script's own, for the scripts that start the real programs in a real window.
# Sourced, not run.
#
#   start_xvfb WORK [SCREEN]   starts Xvfb on the first free display (it picks the number itself),
#                              1280x1024x24 unless SCREEN says otherwise; its pid in $server_pid,
#                              its log in WORK/xvfb.log; exports DISPLAY, unsets XAUTHORITY.
#                              -noreset: an X server resets itself when its last client goes, and
#                              a client connecting during the reset (a window manager started
#                              right after an xwininfo, say) is turned away
#   stop_pid PID...            ends each of these processes still running, and waits for it
#
# start_xvfb waits up to $WAIT_S seconds (20 by default) and calls the caller's fail with the
# reason if the server does not start.

server_pid=

start_xvfb() {
    local work=$1 screen=${2:-1280x1024x24} _
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        [ -s "$work/display" ] && break
        kill -0 "$server_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
}

stop_pid() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
