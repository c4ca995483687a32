#!/usr/bin/env bash
# Refreshes the pictures of the user's guide (docs/guide/pictures/) from
# those the tests save in a build tree, so that the guide shows the editor
# as the tests draw it now:
#
#     cmake --build --preset asan
#     scripts/guide-pictures.sh [build folder, default build/asan]
#
# It runs the tests that save the guide's pictures (the third column below)
# and draws the part and element pages with their gallery test itself, then
# copies every picture over the guide's. When a test fails, or a picture
# was not saved (it is named with its test), nothing is copied.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/asan}" && pwd)
guide="$root/docs/guide/pictures"

# saved picture (below the build folder, or pages/ for the page gallery),
# the guide's picture, and the test that saves it (a CTest name pattern)
table=$(cat <<'PICTURES'
standalone/run-editor-simulated.png standalone-editor.png RunEditor/RunEditorTest\..*/simulated
addons/sync/sync_screens/setup.png setup.png OtherDialogScreensTest
addons/sync/sync_screens/sync-running.png sync-running.png SyncDialogScreensTest
addons/sync/sync_screens/sync-error.png sync-error.png SyncDialogScreensTest
addons/sync/sync_screens/bulk-offline.png bulk-offline.png OtherDialogScreensTest
addons/sync/sync_screens/init-mixing.png init-mixing.png OtherDialogScreensTest
addons/sync/sync_screens/init-part.png init-part.png OtherDialogScreensTest
addons/sync/sync_screens/hardware-utility.png hardware-utility.png OtherDialogScreensTest
gallery/main_window_sync_50.png sync-screen.png MainWindowScreensGallery
gallery/main_window_lock.png lock-screen.png MainWindowScreensGallery
gallery/main_window_wait.png wait-screen.png MainWindowScreensGallery
gallery/main_window_page_general.png edit-screen.png TreePagesGallery
gallery/main_window_page_common_effect.png common-effect.png TreePagesGallery
gallery/main_window_page_controller_assign.png controller-assign.png TreePagesGallery
gallery/main_window_page_audio_input_effect.png audio-input-effect.png TreePagesGallery
gallery/mixer_large_part5.png mixer-mixing.png MixerGallery
gallery/mixer_voice.png mixer-voice.png MixerGallery
gallery/mixer_audio_input.png mixer-audio-input.png MixerGallery
gallery/mixer_small_multi_compare.png mixer-compare.png MixerGallery
gallery/tree_part_normal.png tree-normal.png TreeGallery
gallery/tree_part_drum.png tree-drum.png TreeGallery
gallery/keyboard_normal.png keyboard.png KeyboardGallery
gallery/keyboard_hue_open.png keyboard-hue.png KeyboardGallery
gallery/part_effect_insertion_a.png part-effect.png PartCommonEffectFixture.GalleryPicturesOfInsertionAAndTheVocoder
gallery/part_effect_vocoder.png part-effect-vocoder.png PartCommonEffectFixture.GalleryPicturesOfInsertionAAndTheVocoder
gallery/master_eq_marker.png master-eq.png MultiCommonMasterFXEQFixture.GalleryPictureWithTheMidBandsMarker
gallery/help_window.png help-window.png GuideLinksTest.HelpOpens
addons/effects/tests/effect_editor_screens/effect_editors.png effect-editors.png EffectEditorGallery
addons/maineditor/library-voice-category.png library-voice-category.png LibraryPanelsGalleryTest
addons/maineditor/library-voice-bank.png library-voice-bank.png LibraryPanelsGalleryTest
addons/maineditor/library-arpeggio-bank.png library-arpeggio.png LibraryPanelsGalleryTest
addons/maineditor/library-wave-category.png library-wave.png LibraryPanelsGalleryTest
addons/importstore/import_store_screens/import.png import.png ImportStoreScreens.TheImportWindow
addons/importstore/import_store_screens/store_voice.png store-voice.png ImportStoreScreens.TheImportWindow
addons/about/about_screens/about.png about.png AboutAddOnFixture.TheBoxDrawsItsTextsOverItsBackground
pages/general-mixing-normal.png page-general.png -
pages/arpeggiator-mixing-normal.png page-arpeggiator.png -
pages/controlset-mixing-normal.png page-controlset.png -
pages/lfo-mixing-normal.png page-lfo.png -
pages/oscillator-mixing-normal.png page-oscillator.png -
pages/filter-mixing-normal.png page-filter.png -
pages/filterscale-mixing-normal.png page-filterscale.png -
pages/element-amplitude-normal.png page-amplitude.png -
pages/amplitudescale-mixing-normal.png page-amplitudescale.png -
pages/element-lfoeq-normal.png page-lfoeq.png -
pages/elementall-mixing-normal.png page-elementall.png -
PICTURES
)

# Each picture anew: one a test no longer saves must not pass for current.
tests=()
while read -r saved _ test; do
    [[ $saved == pages/* ]] && continue
    rm -f "$build/$saved"
    # CTest runs a suite a test: the suite is the name up to its first dot.
    suite=${test%%[.\\]*}
    [[ " ${tests[*]} " == *" $suite "* ]] || tests+=("$suite")
done <<<"$table"
pattern=$(IFS='|'; echo "(^|\.)(${tests[*]})(\.|$)")
if ! ctest --test-dir "$build" -R "$pattern" -j3 >/dev/null; then
    echo "guide-pictures: a test that saves pictures failed; nothing is copied:" >&2
    echo "    ctest --test-dir $build -R '$pattern' --output-on-failure" >&2
    exit 1
fi

pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
PART_PAGE_GALLERY="$pages" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "$build/bin/maineditor_parts_tests" --gtest_filter='*Gallery*' >/dev/null

missing=0
while read -r saved picture test; do
    source="$build/$saved"
    [[ $saved == pages/* ]] && source="$pages/${saved#pages/}"
    if [[ ! -f $source ]]; then
        echo "guide-pictures: $saved was not saved (by $test)" >&2
        missing=1
    fi
done <<<"$table"
((missing == 0)) || exit 1

mkdir -p "$guide"
rm -f "$guide"/*.png
while read -r saved picture _; do
    source="$build/$saved"
    [[ $saved == pages/* ]] && source="$pages/${saved#pages/}"
    cp "$source" "$guide/$picture"
done <<<"$table"
echo "guide-pictures: $(wc -l <<<"$table") pictures copied into docs/guide/pictures"
