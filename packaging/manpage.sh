#!/bin/sh
# Writes the man page from the program's own --help, so the page never falls behind the
# program: the name, the description and the controls are written here; the options, the script
# commands, the folders, the environment and the exit status are the help's sections.
#   manpage.sh PROGRAM VERSION DATE OUT
set -eu
prog=$1 version=$2 date=$3 out=$4
tmp="$out.tmp"
{
cat <<HEAD
.TH POFITO 6 "$date" "Pofito Gezegenler $version" "Games"
.SH NAME
pofito \\- educational space game for children (Pofito Gezegenler)
.SH SYNOPSIS
.B pofito
[\\fIoptions\\fR]
.SH DESCRIPTION
A children's game (ages 4 to 7) about the Sun, the planets, the Moon and the stars, in Turkish.
The child drags the narrator Pofito onto a planet, visits its hub, plays mini-games and earns
stars and medals.
.PP
The left mouse button or a finger is the pointer; Escape and the mouse's back button are the
back key; the arrow keys and the space bar hold the action games' buttons; F11 or Alt+Enter
switch full screen.
.PP
Started without a display (and without \\fB\\-\\-headless\\fR), it says so and exits with
status 1.
HEAD
"$prog" --help | LC_ALL=C awk '
function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.\047]/) s = "\\&" s
    return s
}
# A term: its first word bold, the rest (the argument) italic.
function term(t,   n, w, i, r) {
    n = split(t, w, " ")
    r = "\\fB" esc(w[1]) "\\fR"
    for (i = 2; i <= n; i++) r = r " \\fI" esc(w[i]) "\\fR"
    return r
}
NR == 1 { next }                       # the usage line: SYNOPSIS above says it
/^$/ { next }
/^[^ ].*:$/ {                          # a section
    sub(/:$/, "")
    print ".SH " toupper($0)
    next
}
/^  [^ ]/ {
    line = substr($0, 3)
    if (match(line, /   +/)) {           # "TERM   text": an entry
        print ".TP"
        print term(substr(line, 1, RSTART - 1))
        print esc(substr(line, RSTART + RLENGTH))
    } else if (line ~ /^[A-Z_]+$/ || line ~ /^--/) {   # a long term alone on its line
        print ".TP"
        print term(line)
    } else {                           # running text
        print esc(line)
        print ".br"
    }
    next
}
/^   +/ { sub(/^ +/, ""); print esc($0); next }   # an entry goes on
{ print esc($0) }
'
} > "$tmp"
mv "$tmp" "$out"
