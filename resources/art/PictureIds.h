/* Resource ids of the pictures of both programs. Plain #defines: read by the resource
   scripts and by C++. The icon of each program has the lowest icon id of its program, so that
   the shell shows it as the program's own icon. */
#ifndef ZELVANI_PICTURE_IDS_H
#define ZELVANI_PICTURE_IDS_H

/* The reader */
#define IDI_READER 1000
#define IDI_MARKER 1001
#define IDB_LAUNCHER 1010
#define IDB_CATALOGUE 1011
#define IDB_BALL 1012
#define IDB_PAGE_CAPTION 1020
#define IDB_PAGEBAR_CAPTION 1021
#define IDB_PREV_ENTRY 1030
#define IDB_NEXT_ENTRY 1031
#define IDB_CLOSE_PAGE 1032
#define IDB_PREV_PAGE 1033
#define IDB_NEXT_PAGE 1034
#define IDB_STRIP_LEFT 1040
#define IDB_STRIP_RIGHT 1041

/* Highlight picture of topic button n (1 .. 17) is IDB_HIGHLIGHT_01 + n - 1. */
#define IDB_HIGHLIGHT_01 1101
#define IDB_HIGHLIGHT_02 1102
#define IDB_HIGHLIGHT_03 1103
#define IDB_HIGHLIGHT_04 1104
#define IDB_HIGHLIGHT_05 1105
#define IDB_HIGHLIGHT_06 1106
#define IDB_HIGHLIGHT_07 1107
#define IDB_HIGHLIGHT_08 1108
#define IDB_HIGHLIGHT_09 1109
#define IDB_HIGHLIGHT_10 1110
#define IDB_HIGHLIGHT_11 1111
#define IDB_HIGHLIGHT_12 1112
#define IDB_HIGHLIGHT_13 1113
#define IDB_HIGHLIGHT_14 1114
#define IDB_HIGHLIGHT_15 1115
#define IDB_HIGHLIGHT_16 1116
#define IDB_HIGHLIGHT_17 1117

/* The installer */
#define IDI_SETUP 2000
#define IDB_SETUP_SKIN 2010
#define IDB_SETUP_PANEL 2011
#define IDB_SETUP_COVER 2012
#define IDB_SETUP_FINISH 2013

#endif
