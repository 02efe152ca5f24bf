/*
 * Gathers the dialog's pages in one compile-time table and declares the function that makes each
 * of them. Code that walks the table can build a page through its create pointer without knowing
 * the class, so the page classes can stay private to their source files.
 */
#pragma once

#include "ui/shell/SetupPage.h"

#include <array>

namespace quillane::ui {

// The twelve pages in their order on the dialog: caption, heading, and how it is made.
struct SetupPageKind {
    const char* caption;
    const char* heading;
    // A plain function pointer, so a page's function must have exactly this signature.
    SetupPage* (*create)(const SetupContext& context, QWidget* parent);
};

SetupPage* CreateDisplayPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateEditorPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateToolsPage(const SetupContext& context, QWidget* parent);
SetupPage* CreatePilrcPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateGccPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateObjResPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateBuildPrcPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateApiHelpPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateOptionsPage(const SetupContext& context, QWidget* parent);
SetupPage* CreateExternPage(const SetupContext& context, QWidget* parent);
SetupPage* CreatePipePage(const SetupContext& context, QWidget* parent);
SetupPage* CreatePathPage(const SetupContext& context, QWidget* parent);

// The size is written out: a thirteenth entry would not compile, but a removed one would leave an
// empty entry at the end whose create is null. Change the number together with the list.
inline constexpr std::array<SetupPageKind, 12> SetupPageKinds{{
    {"Display", "Set inital display parameters", CreateDisplayPage},
    {"Editor", "Set Editor Parameters", CreateEditorPage},
    {"Tools", "Set Tools", CreateToolsPage},
    {"pilrc", "Set PILRC command line parameters", CreatePilrcPage},
    {"...gcc", "Set m68k-palmos-coff-gcc command line parameters", CreateGccPage},
    {"...obj-res", "Set m68k-palmos-coff-obj-res command line parameters", CreateObjResPage},
    {"build-prc", "Set build-prc command line parameters", CreateBuildPrcPage},
    {"API Help", "Set API Help ", CreateApiHelpPage},
    {"Options", "Set Global Options", CreateOptionsPage},
    {"Extern", "Set Extern Node Association", CreateExternPage},
    {"Pipe", "Set executing in pipe parameters", CreatePipePage},
    {"Path", "Execution Path", CreatePathPage},
}};

} // namespace quillane::ui
