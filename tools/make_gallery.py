#!/usr/bin/env python3
"""Writes the sample project examples/Gallery/: one form with one element of every kind
0 to 14, for pictures of every control (quillane Gallery.ppp --render Form1004 out.png).

It uses the line format and helpers of make_sample.py, so the files are byte-exact in the
project's own formats and running the script again reproduces them.
"""

import make_icons
from make_sample import (bracketed, hello_picture, icon_files, node, picture_list, record,
                         write_starter_project)

NAME = "Gallery"
CREATOR = "Gall"
PICTURE = "GalleryPicture"
NEXT_AUTO_ID = 1021

FORM = record(1004, "Form1004", 0, 0, 0, 160, 160, 1, 0, 0, 0, 0, 0, 0, "Gallery")
BUTTON = record(1005, "Button1005", 1, 4, 19, 37, 12, 1, 1, 0, 1, 0, 0, 0, 0, 0, "Button")
PUSH = record(1006, "Push1006", 10, 48, 19, 37, 12, 1, 1, 0, 0, 0, 0, 0, 0, "Push")
REPEAT = record(1007, "Repeat1007", 11, 92, 20, 13, 8, 1, 1, 0, 0, 1, 5, 0, 0, 0, "\\001")
CHECK_BOX = record(1008, "CheckBox1008", 4, 4, 36, 60, 12, 1, 1, 1, 0, 0, 1, "Check Box")
TRIGGER = record(1009, "Trigger1009", 9, 70, 36, 60, 12, 1, 1, 0, 1, 0, 0, 0, 0, "Trigger")
LABEL = record(1010, "Label1010", 2, 4, 52, 80, 22, 1, 1, ">>>")
LIST = record(1011, "List1011", 8, 92, 52, 50, 33, 1, 1, 3, 0, ">>>")
FIELD = record(1012, "Field1012", 3, 4, 78, 80, 22, 1, 1, 1, 0, 1, 1, 0, 0, 80, 1, 0, 0)
SELECTOR = record(1013, "Selector1013", 12, 4, 104, 60, 12, 1, 1, 0, 0, 0, 0, 0, "Selector")
TABLE = record(1014, "Table1014", 13, 92, 96, 50, 30, 3, 2, 25, 25)
GADGET = record(1015, "Gadget1015", 6, 4, 124, 16, 16, 1)
FORM_BITMAP = record(1016, "Bitmap1016", 5, 28, 120, 1020, 1)
SCROLL_BAR = record(1017, "ScrollBar1017", 14, 150, 52, 7, 74, 1, 0, 0, 10, 2)
SHIFT = record(1018, "GraffitiShift1018", 7, 148, 148)
HIDDEN = record(1019, "Label1019", 2, 60, 148, 60, 11, 0, 0, ">>>")


def project_tree():
    program = node(
        "Program", node(str(NEXT_AUTO_ID)), node("1001"), node(NAME), node("1"), node("1.0"),
        node("1002"), node(CREATOR), picture_list(icon_files(False, NAME)),
        picture_list(icon_files(True, NAME)), node("1003"), node("365"), node("0"), node("1"),
        node("1000"), node("My Programs"))
    form = node(
        "Form1004", node(FORM), node(BUTTON), node(PUSH), node(REPEAT), node(CHECK_BOX),
        node(TRIGGER), node(LABEL, *bracketed("A label of", "two lines")),
        node(LIST, *bracketed("Apple", "Banana", "Cherry", "Damson", "Elder")), node(FIELD),
        node(SELECTOR), node(TABLE), node(GADGET), node(FORM_BITMAP), node(SCROLL_BAR),
        node(SHIFT), node(HIDDEN, *bracketed("Not usable")))
    bitmap = node("Bitmap1020", node("1020"), node("0"),
                  picture_list([f"{PICTURE}{s}.bmp" for s, *_ in make_icons.DEPTHS]), node("4"))
    return [
        node("Application", program), node("Forms", form), node("Menus"), node("Strings"),
        node("Alerts"), node("Bitmaps", bitmap), node("Units"),
        node("Resource", node(f"{NAME}.rcp"), node(f"{NAME}.h"), node("UserDefined.rcp"),
             node("UserDefined.h")),
        node("Extern"), node("Categories"), node("Fonts"), node("StringTables"), node("Hex"),
        node("Data"), node("Integer")]


def main():
    write_starter_project(NAME, CREATOR, project_tree(), PICTURE, hello_picture())


if __name__ == "__main__":
    main()
