#!/usr/bin/env bash
# The man pages keep up with the programs: every option and command that a program's --help
# names has an entry of its own (a .TP tag) in the page's section for it, and every entry there
# is for an option or command the program still has.
#   man_pages_cover_help.sh BIN_DIR PAGE_DIR
set -euo pipefail
bin=$1 pages=$2

# page              section   kind of entry
checks=(
    "flipdom.6          OPTIONS   options"
    "flipdom-engine.6   OPTIONS   options"
    "flipdom-engine.6   COMMANDS  commands"
)

# The tags of a section's entries, one a line, as words: the line after each .TP, with the
# macro, the font changes, the quotes and the escaped minus signs taken off.
tags() { # PAGE SECTION
    awk -v section="$2" '
        /^\.SH/ { inside = $2 == section; next }
        inside && tag { print; tag = 0; next }
        inside && /^\.TP/ { tag = 1 }' "$1" |
        sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Z]* //' -e 's/["|,]/ /g'
}

# What the section's entries are for: every long option in the tags, or each tag's first word.
documented() { # PAGE SECTION KIND
    if [ "$3" = options ]; then
        tags "$1" "$2" | tr -s ' [' '\n' | grep -- '^--' || true
    else
        tags "$1" "$2" | awk '{ print $1 }'
    fi | sort -u
}

# What the program's --help names: its long options, or the commands of its command list and
# help when its usage offers `help [COMMAND]`.
known() { # PROGRAM KIND
    local help
    help=$("$bin/$1" --help)
    if [ "$2" = options ]; then
        grep -o -- '--[a-z][a-z-]*' <<<"$help" || true
    else
        sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p' <<<"$help"
        grep -q 'help \[COMMAND\]' <<<"$help" && echo help
    fi | sort -u
}

failed=0
for check in "${checks[@]}"; do
    read -r page section kind <<<"$check"
    program=${page%.6}
    known=$(known "$program" "$kind")
    documented=$(documented "$pages/$page" "$section" "$kind")
    [ -n "$known" ] || { echo "FAIL: $program --help names no $kind"; failed=1; }
    missing=$(comm -23 <(echo "$known") <(echo "$documented"))
    stale=$(comm -13 <(echo "$known") <(echo "$documented"))
    for item in $missing; do
        echo "FAIL: $page: $item ($program --help) has no entry in $section"
        failed=1
    done
    for item in $stale; do
        echo "FAIL: $page: $section has an entry for $item, which $program --help does not name"
        failed=1
    done
done
[ "$failed" -eq 0 ] || exit 1
echo "man pages: every option and command of the programs' --help has its entry"
