#pragma once

#include <string>
#include <vector>

namespace quillane::test {

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The Program node of a file older than the format flag: twelve children, so that line 26
// is the Forms section.
inline std::vector<std::string> ProgramWithoutFlag() {
    std::vector<std::string> lines = {"Application", "\tProgram", "\t\t1020", "\t\t1001", "\t\tOld",
                                      "\t\t1",       "\t\t0.09",  "\t\t1002", "\t\tOld"};
    for (int list = 0; list < 2; ++list)
        for (const char* line : {"\t\t>>>", "\t\t\tOld.bmp", "\t\t\t", "\t\t\t", "\t\t\t\t(None)",
                                 "\t\t\t", "\t\t\t\t0"})
            lines.push_back(line);
    for (const char* line : {"\t\t1003", "\t\t365", "\t\t0"})
        lines.push_back(line);
    return lines;
}

// The sections after Forms, each holding old-shaped resources.
inline std::vector<std::string> OldResourceSections() {
    return {"Menus",         "Strings",     "\tString1012", "\t\t1012",
            "\t\tHello",     "Alerts",      "\tAlert1011",  "\t\t1011",
            "\t\t0",         "\t\t0",       "\t\tTitle",    "\t\tLine one,Line two",
            "\t\tOK,Cancel", "Bitmaps",     "\tBitmap1014", "\t\t1014",
            "\t\t0",         "\t\tpic.bmp", "Units",        "\tOld.c",
            "Resource",      "\tOld.rcp",   "\tOld.h"};
}

// A whole project as an old version wrote it: no format flag, records without the
// graphical-control fields, labels and lists on one line, plain string and alert lines,
// eight sections.
inline std::vector<std::string> OldProjectLines() {
    std::vector<std::string> lines = ProgramWithoutFlag();
    for (const char* line : {
             "Forms",
             "\tForm1004",
             "\t\t1004,Form1004,0,0,0,160,160,1,0,0,0,0,0,0,Main, Title,",
             "\t\t1005,Button1005,1,40,40,37,12,1,1,0,1,1,0,OK,",
             "\t\t1006,Trigger1006,9,50,50,50,11,1,1,0,1,0,Trigger,",
             "\t\t1007,Push1007,10,40,40,37,12,1,1,0,0,0,Push,",
             "\t\t1008,Repeat1008,11,40,40,13,8,1,1,0,0,1,5,\\001,",
             "\t\t1009,Selector1009,12,40,40,50,12,1,1,0,0,Sel,",
             "\t\t1010,Label1010,2,10,10,40,13,1,0,Hello, world,",
             "\t\t1015,List1015,8,50,50,40,40,1,1,2,0,One,Two,",
         })
        lines.push_back(line);
    for (const std::string& line : OldResourceSections())
        lines.push_back(line);
    return lines;
}

} // namespace quillane::test
