#!/usr/bin/env bash
# Installs what is missing, builds TORVI and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
bash tools/build.sh
if [ -x build/bin/TORVI_WIN ]; then
  exec build/bin/TORVI_WIN "$@"
fi
# No front-end yet: solve the bundled example from the command line.
example=build/example
rm -rf "$example" && mkdir -p "$example"
cp resources/example/* "$example"/
(cd "$example" && ../bin/TORVI_PX12 </dev/null) || echo "The solver ended with status $?"
echo "Results are in $example/:"
ls -l "$example"
