#!/usr/bin/env bash
# Every action that moves value, killed at a sample of the writes it makes to the save (its
# first, its last and one between): each kill must really happen and leave the progress from
# before the action or from after it. scripts/crashtest kills at every write.
set -euo pipefail
: "${TINDLERS:?set TINDLERS to the game executable}"
exec python3 "$(dirname "$0")/kill_at_every_write.py" --sample 3 "$@"
