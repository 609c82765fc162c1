#!/bin/sh
# The teachers' program from the portable zip under Wine: `kramikon-teacher
# worksheet` writes a PDF that poppler reads back with its puzzles, each
# customer's basket and total and the price list, drawn in the shipped
# DejaVu faces (Wine has none of its own); with the Linux build's program
# given, the same seed gives the same sheet's text on both.
#   worksheet.sh PORTABLE.zip [LINUX_TEACHER]
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
. "$here/wine.sh"
portable=$1
linux_teacher=${2:-}
sheet="worksheet --level rozgrzewka:2 --seed 5"
[ -f "$portable" ] || { echo "no portable zip at $portable: build the target windows_packages"; exit 1; }
open_wine_display sheet || exit 1
(cd "$work" && unzip -q "$portable") || { echo "cannot unpack $portable"; exit 1; }
teacher=$(find "$work" -name kramikon-teacher.exe | head -1)

wine_wait "$teacher" $sheet --out "$(windows_path "$work/sheet.pdf")" ||
    { echo "the worksheet was not written:"; cat "$work/wine.log"; exit 1; }
[ -s "$work/sheet.pdf" ] || { echo "no PDF written"; cat "$work/wine.log"; exit 1; }
pdftotext -raw "$work/sheet.pdf" "$work/sheet.txt" || { echo "pdftotext cannot read the PDF"; exit 1; }
failed=0
# Each puzzle: a heading, customers with their basket and total, the price list.
awk '
    /^Zagadka [0-9]+$/ { puzzles++; customers[puzzles] = 0; next }
    /^Klient [0-9]$/ { waiting = 2; next }
    waiting == 2 { basket = $0; waiting = 1; next }
    waiting == 1 {
        waiting = 0
        if ($0 !~ /^razem: [0-9]+,[0-9][0-9] zł$/) { print "no total after the basket \"" basket "\": " $0; bad = 1 }
        else if (basket !~ /^[0-9]+ [^,]+(, [0-9]+ [^,]+)*$/) { print "an odd basket: " basket; bad = 1 }
        customers[puzzles]++
        next
    }
    /^Cennik( |$)/ { lists++ }
    END {
        if (puzzles < 2) { print "only " puzzles " puzzles on the sheet"; bad = 1 }
        for (p = 1; p <= puzzles; p++) if (customers[p] < 2) { print "puzzle " p " has " customers[p] " customers"; bad = 1 }
        if (lists < puzzles) { print lists " price lists for " puzzles " puzzles"; bad = 1 }
        if (!bad) print "read " puzzles " puzzles, each with its baskets, totals and price list"
        exit bad
    }' "$work/sheet.txt" || failed=1
fonts=$(pdffonts "$work/sheet.pdf" | awk 'NR > 2 { print $1 }' | sed 's/^[A-Z]*+//' | sort -u | tr '\n' ' ')
case $fonts in
    *DejaVuSans*) echo "drawn in $fonts" ;;
    *) echo "not drawn in the shipped DejaVu faces but in: $fonts"; failed=1 ;;
esac
if [ -n "$linux_teacher" ]; then
    "$linux_teacher" $sheet --out "$work/linux.pdf" 2>/dev/null && pdftotext -raw "$work/linux.pdf" "$work/linux.txt" ||
        { echo "the Linux build wrote no worksheet"; exit 1; }
    # The note on the answers page names each its own set and output file,
    # from "Ceny owoców" to the command's last word.
    for text in sheet linux; do
        sed "/^Ceny owoców w zagadkach/,/$text\.pdf[\"']*\$/d" "$work/$text.txt" >"$work/$text.same"
    done
    if cmp -s "$work/sheet.same" "$work/linux.same"; then
        echo "the same text as the Linux build's sheet"
    else
        echo "the sheet's text differs from the Linux build's:"
        diff "$work/linux.same" "$work/sheet.same" | head -20
        failed=1
    fi
fi
exit $failed
