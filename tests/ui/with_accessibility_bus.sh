#!/usr/bin/env bash
# Runs a command on a session bus of its own whose accessibility bus is up
# before the command starts, as on a desktop with a screen reader running, so
# that Qt turns its accessibility bridge on.
# Usage: with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [[ ${1:-} != --on-own-bus ]]; then
    exec dbus-run-session -- "$0" --on-own-bus "$@"
fi
shift
# Starts the accessibility bus; Qt only looks for one that is running.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
