#!/usr/bin/env bash
# The shipped data tables must pass every rule the resource tool checks.
set -euo pipefail
"$TINDLERS_BINARY_DIR/tindlers-resources" --check "$TINDLERS_SOURCE_DIR/data"
