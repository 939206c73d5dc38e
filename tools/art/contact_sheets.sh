#!/usr/bin/env bash
# Renders the UI contact sheets through the game's own renderer (the same SVG loader the game
# uses), into build/: the icons at their page size, the UI kit, a sample window, the dialog.
#   bash tools/art/contact_sheets.sh            (after a build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$ROOT/build"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./ashvale_game_tests \
    --gtest_filter='IconSheets.*:UiKitRender.*:ConfirmWindowRender.*:TitleArt*' >/dev/null
ls -1 "$ROOT"/build/icons_*.png "$ROOT"/build/ui_kit_*.png "$ROOT"/build/shell_*.png \
    "$ROOT"/build/title_*.png 2>/dev/null || true
