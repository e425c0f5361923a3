#!/usr/bin/env bash
# Every test: the desktop tests, the same under the sanitizers with random play, the packages,
# and the browser build in Chromium. Each step installs the Debian (and npm) packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/test.sh
./scripts/test-sanitized.sh
./scripts/test-package.sh
./scripts/test-web.sh
