#!/usr/bin/env bash
# Fails when a text the user sees could stay English in a shipped language:
#  1. a .ts file lacks a text of the sources, or holds one unfinished or obsolete: the sources
#     are scanned into a copy of each .ts file (as `update_translations` would), whose report
#     must show every message finished;
#  2. a source passes a string literal straight to a widget, window title, menu, tip or box
#     without tr(): literals without letters and the lines of translations/untranslated.txt
#     are allowed.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
LRELEASE=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
folders=(app controls core forms platform)
# The folders whose sources the scan for bare literals covers.
scanned=(app controls core forms platform)
failed=0

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shopt -s nullglob
tsFiles=(translations/hourvane_*.ts)
[ ${#tsFiles[@]} -gt 0 ] || { echo "no .ts files in translations/" >&2; exit 1; }
for ts in "${tsFiles[@]}"; do
    if grep -qE 'type="(obsolete|vanished)"' "$ts"; then
        echo "$ts: obsolete messages (run the update_translations target)" >&2
        failed=1
    fi
    cp "$ts" "$tmp/"
done
# One scan of the sources updates every copy.
"$LUPDATE" -silent -no-obsolete -locations none -extensions cpp,h,ui "${folders[@]}" \
    -ts "$tmp"/hourvane_*.ts >/dev/null 2>&1
for ts in "${tsFiles[@]}"; do
    name=$(basename "$ts")
    report=$("$LRELEASE" "$tmp/$name" -qm "$tmp/${name%.ts}.qm" 2>&1)
    finished=$(sed -n 's/.*Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished).*/\2 \3/p' <<<"$report")
    ignored=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<<"$report")
    read -r done open <<<"${finished:-0 0}"
    if [ "${open:-0}" != 0 ] || [ -n "$ignored" ]; then
        echo "$ts: unfinished or missing texts:" >&2
        echo "$report" | sed 's/^/  /' >&2
        failed=1
    else
        echo "$ts: $done texts, all finished"
    fi
done

# Calls that show their text argument; a literal as any argument of them is a finding.
calls='setText|setWindowTitle|addAction|addMenu|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|setTitle|showMessage|setAccessibleName|setAccessibleDescription|information|warning|critical|question|about|setLabelText|setSuffix|setPrefix|setSpecialValueText|setHeaderLabels|setTabText|addTab|addItem|addItems|setNameFilter|getOpenFileName|getSaveFileName|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMenu'
pattern="\\b($calls)\\((\\s*[A-Za-z_][A-Za-z_0-9>.:-]*\\s*,)*\\s*(QStringLiteral\\(|QString::fromLatin1\\(|QString::fromUtf8\\(|QLatin1String\\(|u)?\"[^\"]*[A-Za-z][^\"]*\""
allowed=translations/untranslated.txt
found=$(grep -rnP --include='*.cpp' --include='*.h' "$pattern" "${scanned[@]}" || true)
if [ -n "$found" ] && [ -f "$allowed" ]; then
    # An entry "path: literal" allows that literal in that file.
    found=$(awk -v list="$allowed" '
        BEGIN {
            while ((getline line < list) > 0) {
                if (line ~ /^#/ || line == "") continue
                i = index(line, ": ")
                file[++n] = substr(line, 1, i - 1); text[n] = substr(line, i + 2)
            }
        }
        { for (k = 1; k <= n; k++) if (index($0, file[k] ":") == 1 && index($0, text[k]) > 0) next; print }
        ' <<<"$found")
fi
if [ -n "$found" ]; then
    echo "Texts shown without tr() (wrap them, or list them in $allowed):" >&2
    echo "$found" | sed 's/^/  /' >&2
    failed=1
fi
exit $failed
