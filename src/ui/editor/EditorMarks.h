#pragma once

#include <QBrush>
#include <QImage>

namespace quillane::ui {

class TEditor;

// The gutter's pictures, drawn once and shared by every page: the bookmark, breakpoint and
// trace marks (11 x 11) and the 8 x 8 gutter pattern.
struct EditorMarks {
    QImage bookmark;
    QImage breakpoint;
    QImage trace;
    QBrush gutter;

    static const EditorMarks& instance();
    void giveTo(TEditor& editor) const;
};

} // namespace quillane::ui
