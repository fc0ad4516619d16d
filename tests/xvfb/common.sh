# What the sessions of this folder share, sourced as `. "$here/common.sh" NAME`: the scripts'
# shell (../support/xvfb.sh), its waits of 20 seconds, and fail and skip, which end the session
# with a line under NAME (status 1; status 77, the session skipped).
WAIT_S=20 # for the server, a window to appear, move or go, the program to end
SKIP=77
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

session_name=$1
fail() {
    echo "$session_name: $*" >&2
    exit 1
}
skip() {
    echo "$session_name: skipped: $*"
    exit "$SKIP"
}
