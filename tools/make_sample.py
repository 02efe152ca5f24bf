#!/usr/bin/env python3
"""Writes the sample project examples/Hello/ except its hand-written source Hello.c.

The project is what a new project "Hello" becomes with the default settings (auto IDs
from 1001) after one resource of every kind and a form full of controls were added, in
the order their IDs show. Everything is written byte-exact in the project's own formats,
so running the script again reproduces the shipped files.
"""

import math
import os
import shutil

import make_icons

NAME = "Hello"
CREATOR = NAME[:4]


def node(text, *children):
    return (text, list(children))


def bracketed(*lines):
    return [node(f"<{line}>") for line in lines]


def picture_list(files, transparency="(None)", colour_table="0"):
    """The four picture nodes: black and white, gray, gray 16 with its transparency and
    colour with its colour table flag."""
    bw, gray, gray16, colour = files
    return node(">>>", node(bw), node(gray), node(gray16, node(transparency)),
                node(colour, node(colour_table)))


def record(*fields):
    return ",".join(str(f) for f in fields) + ","


# Record fields after ID, name and kind, in the order of each kind's layout.
FORM = record(1004, "Form1004", 0, 0, 0, 160, 160, 1, 0, 0, 0, 1017, 0, 0, "Hello")
BUTTON = record(1005, "Button1005", 1, 4, 146, 50, 12, 1, 1, 0, 1, 1, 0, 0, 0, 0, "Say Hello")
LABEL = record(1006, "Label1006", 2, 4, 18, 50, 11, 1, 0, ">>>")
FIELD = record(1007, "Field1007", 3, 4, 30, 146, 33, 1, 1, 1, 0, 1, 1, 0, 0, 80, 1, 0, 1)
SCROLL_BAR = record(1008, "ScrollBar1008", 14, 153, 30, 7, 33, 1, 0, 0, 0, 2)
CHECK_BOX = record(1009, "CheckBox1009", 4, 4, 68, 60, 12, 1, 1, 1, 0, 0, 0, "Beep first")
TRIGGER = record(1010, "Trigger1010", 9, 84, 68, 60, 12, 1, 1, 0, 1, 1011, 0, 0, 0, "Morning")
POPUP_LIST = record(1011, "List1011", 8, 84, 68, 60, 33, 0, 1, 3, 0, ">>>")
COLOUR_LIST = record(1012, "List1012", 8, 4, 84, 70, 44, 1, 1, 4, 0, ">>>")
PUSH_SMALL = record(1013, "Push1013", 10, 84, 84, 35, 12, 1, 1, 0, 1, 0, 0, 0, 0, "Small")
PUSH_LARGE = record(1014, "Push1014", 10, 120, 84, 35, 12, 1, 1, 0, 1, 0, 0, 0, 0, "Large")
SELECTOR = record(1015, "Selector1015", 12, 84, 100, 70, 12, 1, 1, 0, 0, 0, 0, 0, "Pick Date")
SHIFT = record(1016, "GraffitiShift1016", 7, 148, 148)
FORM_BITMAP = record(1026, "Bitmap1026", 5, 128, 116, 1025, 1)
FONT_LABEL = record(1029, "Label1029", 2, 60, 148, 66, 8, 1, 128, ">>>")

NEXT_AUTO_ID = 1034

PICTURE = "HelloPicture"
FONT_FILE = "HelloFont.txt"
DATA_FILE = "HelloData.dat"


def icon_files(small, name=NAME):
    stem = name + ("Small" if small else "")
    return [f"{stem}{suffix}.bmp" for suffix, *_ in make_icons.DEPTHS]


def menu_item(ident, caption, shortcut=""):
    return node(f"Item{ident}", node(str(ident)), node(caption), node(shortcut))


def project_tree():
    program = node(
        "Program", node(str(NEXT_AUTO_ID)), node("1001"), node(NAME), node("1"), node("0.09"),
        node("1002"), node(CREATOR), picture_list(icon_files(False)),
        picture_list(icon_files(True)), node("1003"), node("365"), node("0"), node("1"),
        node("1000"), node("My Programs"))
    form = node(
        "Form1004", node(FORM), node(BUTTON), node(LABEL, *bracketed("Your name:")),
        node(FIELD), node(SCROLL_BAR), node(CHECK_BOX), node(TRIGGER),
        node(POPUP_LIST, *bracketed("Morning", "Afternoon", "Evening")),
        node(COLOUR_LIST, *bracketed("Red", "Green", "Blue", "Yellow", "Purple")),
        node(PUSH_SMALL), node(PUSH_LARGE), node(SELECTOR), node(SHIFT), node(FORM_BITMAP),
        node(FONT_LABEL, *bracketed("HELLO PALM!")))
    menu = node(
        "Menu1017", node("1017"),
        node("Options", menu_item(1018, "Say Hello", "H"), menu_item(1019, "Clear Name"),
             menu_item(1020, "-"), menu_item(1021, "Beep", "B"), menu_item(1022, "About Hello")))
    string = node(
        "String1023", node("1023"),
        node(">>>", *bracketed("Hello is the sample project of Quillane.", "",
                               "Type your name, pick the time of day and a colour,",
                               "then tap Say Hello.")))
    alert = node(
        "Alert1024", node("1024"), node("0"), node("0"), node("Hello"),
        node(">>>", *bracketed("Good ^1, ^2!", "^3")), node(">>>", *bracketed("OK")), node("0"))
    bitmap = node("Bitmap1025", node("1025"), node("0"),
                  picture_list([f"{PICTURE}{s}.bmp" for s, *_ in make_icons.DEPTHS]), node("4"))
    category = node("Category1027", node("1027"),
                    node(">>>", *bracketed("Unfiled", "Friends", "Family")))
    font = node("Font1028", node("1028"), node(FONT_FILE), node("128"), node("-1"))
    table = node("StringTable1030", node("1030"), node("0"), node(""),
                 node(">>>", *bracketed("Morning", "Afternoon", "Evening")))
    hex_resource = node(
        "Hex1031", node("1031"),
        node(">>>", *bracketed('0x00 0x23 "String" 0x00 "String2"', "0x00 0x01 0x02",
                               "0x00 0x02 0x04")),
        node("junk"))
    data = node("Data1032", node("1032"), node(DATA_FILE), node("junk"))
    integer = node("Integer1033", node("1033"), node("42"))
    sections = [
        node("Application", program), node("Forms", form), node("Menus", menu),
        node("Strings", string), node("Alerts", alert), node("Bitmaps", bitmap),
        node("Units", node(f"{NAME}.c")),
        node("Resource", node(f"{NAME}.rcp"), node(f"{NAME}.h"), node("UserDefined.rcp"),
             node("UserDefined.h")),
        node("Extern"), node("Categories", category), node("Fonts", font),
        node("StringTables", table), node("Hex", hex_resource), node("Data", data),
        node("Integer", integer)]
    return sections


def project_lines(nodes, level=0):
    for text, children in nodes:
        if text != text.strip(" ") or text.startswith("\t"):
            raise ValueError(f"node text would not survive the file: {text!r}")
        yield "\t" * level + text
        yield from project_lines(children, level + 1)


def crlf_text(lines):
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def section_comment(title):
    return "//" + "." * 53 + " " + title


def hello_picture():
    """A sun over a hill, 24 x 24."""
    art = make_icons.canvas(24, 24)
    sun = {(x, y) for y in range(24) for x in range(24) if math.hypot(x - 8, y - 8) <= 5.5}
    make_icons.outline(art, sun, "y")
    hill = {(x, y) for y in range(24) for x in range(24) if y >= 13 + (x - 17) ** 2 // 12}
    for x, y in hill:
        neighbours = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, -1))]
        rim = any(0 <= nx < 24 and (nx, ny) not in hill for nx, ny in neighbours)
        art[y][x] = "h" if rim else "g"
    return art


# Capitals of five columns and seven rows with one column and one row of space.
GLYPHS = {
    " ": ["...", "...", "...", "...", "...", "...", "..."],
    "!": ["#", "#", "#", "#", "#", ".", "#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
}


def font_lines():
    lines = ["// Hello's capitals: five by seven with one column and one row of space",
             "fontType 36864", "maxWidth 6", "kernMax 0", "nDescent 0", "fRectWidth 6",
             "fRectHeight 8", "ascent 7", "descent 1", "leading 0"]
    for char in sorted(GLYPHS):
        rows = GLYPHS[char]
        lines += ["", f"GLYPH {ord(char)}"]
        lines += [(row + ".").replace(".", "-") for row in rows]
        lines.append("-" * (len(rows[0]) + 1))
    return lines


def write_starter_project(name, creator, tree, picture, picture_rows):
    """Writes examples/<name>/ as a new project leaves it, with the project file of `tree`
    and a bitmap family; returns the writer for the files the sample adds."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    templates = os.path.join(root, "data", "templates")
    directory = os.path.join(root, "examples", name)
    os.makedirs(directory, exist_ok=True)

    def write(file_name, content):
        with open(os.path.join(directory, file_name), "wb") as out:
            out.write(content)

    write(f"{name}.ppp", crlf_text(project_lines(tree)))
    write(f"{name}.def", crlf_text([f'application {{ "{name}" {creator} }}', "",
                                    'multiple code { "section1" }']))
    write("UserDefined.rcp", crlf_text([section_comment("User Defined RCP")]))
    write("UserDefined.h", crlf_text([section_comment("User Defined H")]))
    for small in (False, True):
        stem = "QuillaneSmall" if small else "Quillane"
        for (suffix, *_), target in zip(make_icons.DEPTHS, icon_files(small, name)):
            shutil.copyfile(os.path.join(templates, f"{stem}{suffix}.bmp"),
                            os.path.join(directory, target))
    make_icons.write_family(directory, picture, picture_rows)
    return write


def main():
    write = write_starter_project(NAME, CREATOR, project_tree(), PICTURE, hello_picture())
    write(FONT_FILE, "".join(line + "\n" for line in font_lines()).encode("ascii"))
    write(DATA_FILE, b"Hello from a data resource\0")


if __name__ == "__main__":
    main()
