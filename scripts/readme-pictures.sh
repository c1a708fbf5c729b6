#!/usr/bin/env bash
# Remakes the README's pictures of every screen in docs/, from the game itself: most by an
# offscreen screenshot of the scene (--screenshot with --scene), half time from the end-to-end
# test's window, played to half time under Xvfb. Run it after anything on screen changes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
"$here/install-deps.sh"
dir="$("$here/build.sh" --only touchline | tail -n 1)"
"$here/build.sh" --only test_e2e >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# picture FILE SCENE FRAMES [OPTIONS]: one scene rendered offscreen, at 1280x720 unless the
# options say otherwise (the 3D scenes at 960x540, which keeps their pictures' files small).
picture() {
  "$dir/src/app/touchline" --screenshot "$root/docs/$1" --scene "$2" --frames "$3" --data-dir "$work/data" \
    "${@:4}" >/dev/null
}
picture start-up.png StartUp 40
picture main-menu.png MainMenu 30
picture team-selection.png 1stTeamSelection 30
picture groups.png GroupsScene 30
picture fixtures.png MatchesScene 30
picture kick-off.png KickOffScene 60 --width 960 --height 540
picture match.png MatchScene 60 --width 960 --height 540
# The cup's end says how the cup went, so a whole cup is played first (headless, through the
# menus). The adverts' question is answered by then, so a run would open with the splash
# advert over the screen: with no advert networks it does not.
"$dir/src/app/touchline" --headless --demo --cup --seed 3 --data-dir "$work/data" >/dev/null
TOUCHLINE_ADVERTS=none picture cup-end.png FinalCelebration 60

# Half time comes only after a half of live play, which needs someone to kick off.
TOUCHLINE_E2E_SCREENSHOTS="$work/e2e" TOUCHLINE_E2E_WINDOW=960x540 "$dir/tests/e2e/test_e2e" >/dev/null
cp "$work/e2e/20-half-time.png" "$root/docs/half-time.png"
ls -l "$root"/docs/*.png
