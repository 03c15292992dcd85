#!/usr/bin/env bash
# Pictures of every skinned window kind with the default skin, for a look by
# eye: builds, then saves them as PNG files in build/shots/ and fails when
# a picture is missing or blank. QUILL_BUILD_DIR chooses the build folder.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILL_BUILD_DIR:-$here/build}

deps=$(bash "$here/scripts/setup.sh" | tail -n 1) || { echo "shots: setup failed" >&2; exit 1; }
bash "$here/scripts/build.sh" "$deps" "$build" || { echo "shots: build failed" >&2; exit 1; }

. "$here/scripts/wine-env.sh"
wine_env_start "$build" shots || { echo "shots: Wine could not start" >&2; exit 1; }
trap wine_env_stop EXIT

out=$build/shots
rm -rf "$out"
mkdir -p "$out"
failed=0
shot() {
    local program=$1
    shift
    if ! "$here/scripts/wine-run" "$build/bin/$program" "$@" >/dev/null; then
        echo "shots: $program failed" >&2
        failed=1
    fi
}
win() { winepath -w "$1"; }

# Some tools take the picture's path, the others a folder for theirs.
shot captionbar_shot.exe "$(win "$out/captionbar.png")"
shot tracklook_shot.exe "$(win "$out/tracklook.png")"
shot frames_shot.exe "$(win "$out")"
shot frames_shot.exe /other "$(win "$out")"
shot login_shot.exe "$(win "$out")"
shot mainwnd_shot.exe "$(win "$out")"
# The main window's menus under their buttons, and the tray menu.
shot maincmd_shot.exe "$(win "$out")"
# The about box, the secret-message page and a notice of the service.
shot maincmd_dialogs_shot.exe "$(win "$out")"
shot profile_shot.exe "$(win "$out")"
# A room of one member who said a line with an emoticon.
shot room_shot.exe "$(win "$out")"
# The waiting room of a channel that lists three rooms.
shot wait_shot.exe "$(win "$out")"
shot buddylist_shot.exe "$(win "$out")"
shot findusers_shot.exe "$(win "$out")"
# The online-search options page of a user who takes part.
shot onlinepage_shot.exe "$(win "$out")"
shot addressbook_shot.exe "$(win "$out")"
shot sitepal_shot.exe "$(win "$out")"
# The quote tab of the stock channel with four watched stocks.
shot stock_shot.exe "$(win "$out")"
# The portfolio, the interest list and the stock-code search a room opens.
shot stockwin_shot.exe "$(win "$out")"
# A conversation with a buddy, its macro and chat image panels, the
# send-message dialog and the file send dialog.
shot conversation_shot.exe "$(win "$out")"
# The message manager with a message previewed, and the list reader.
shot msgmgr_shot.exe "$(win "$out")"
# A download on its way.
shot download_shot.exe "$(win "$out")"
# The chat start dialog from the buddy list, and for a chat server's room
# with its avatars.
shot chatstart_shot.exe "$(win "$out")"

# The compatibility views: a couple's pair view and a group of buddies.
shot fortune_shot.exe "$(win "$out")"

# The boards of members who drew together, as the whiteboard's end-to-end
# test leaves them: the drawer's, another member's and a late joiner's.
rm -f "$build/bin"/whiteboard-*.png
shot whiteboard_e2e_tests.exe --gtest_brief=1
for board in alice bob carol; do
    cp "$build/bin/whiteboard-$board.png" "$out/" 2>/dev/null || { echo "shots: no board of $board" >&2; failed=1; }
done

# bob, behind a private network, with alice's Korean line that came
# through the service's relay in his conversation window.
rm -f "$build/bin/relay-conversation-bob.png"
shot messenger_relay_tests.exe --gtest_brief=1 --gtest_filter='*GoesThroughTheRelay'
cp "$build/bin/relay-conversation-bob.png" "$out/" 2>/dev/null || { echo "shots: no relayed conversation" >&2; failed=1; }

# A picture of one colour shows nothing of its window: the window did not
# draw, or the capture missed it.
for picture in "$out"/*.png; do
    [ -f "$picture" ] || continue
    colours=$(identify -format '%k' "$picture" 2>/dev/null)
    if [ "${colours:-0}" -le 1 ]; then
        echo "shots: $picture is blank" >&2
        failed=1
    else
        echo "shots: $picture"
    fi
done
exit "$failed"
