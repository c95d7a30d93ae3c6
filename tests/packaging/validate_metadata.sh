#!/bin/bash
# The desktop entries and the AppStream metadata as installed pass the validators of the
# desktops (skipped, exit code 77, without desktop-file-validate or appstreamcli).
#   validate_metadata.sh <source folder>
set -u
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
packaging=$(realpath "${1:?source folder}")/packaging
status=0
for entry in "$packaging"/*.desktop; do
    desktop-file-validate "$entry" || { echo "FAILED: $entry"; status=1; }
    grep -q '^Categories=Game;ArcadeGame;$' "$entry" || { echo "FAILED: $entry is not in Game;ArcadeGame;"; status=1; }
    for key in 'Name\[cs\]' 'Comment\[cs\]' Name Comment; do
        grep -q "^$key=" "$entry" || { echo "FAILED: $entry has no $key"; status=1; }
    done
done
for meta in "$packaging"/*.metainfo.xml; do
    appstreamcli validate --no-net "$meta" || { echo "FAILED: $meta"; status=1; }
done
[ $status = 0 ] && echo PASSED
exit $status
