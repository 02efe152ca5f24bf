#include "ui/project/ProjectIcons.h"

#include "core/project/Sections.h"
#include "ui/shell/Icons.h"

#include <QHash>

namespace quillane::ui {

namespace {

struct NodeIcon {
    int imageIndex;
    // A freedesktop icon name; empty where the naming has none for the node.
    const char* theme;
    const char* drawn;
};

constexpr NodeIcon NodeIcons[] = {
    {ImageSection, "folder", "section"},
    {ImageForm, "", "form"},
    {ImageMenu, "", "menu"},
    {ImageString, "", "string"},
    {ImageAlert, "", "alert"},
    {ImageBitmap, "image-x-generic", "bitmap"},
    {ImageSource, "text-x-csrc", "source"},
    {ImageMainSource, "", "main-source"},
    {ImageScript, "", "script"},
    {ImageExtern, "", "extern"},
    {ImageCategory, "", "category"},
    {ImageFont, "font-x-generic", "font"},
    {ImageStringTable, "", "string-table"},
    {ImageHex, "", "hex"},
    {ImageData, "", "data"},
    {ImageInteger, "", "integer"},
};

} // namespace

// The tree asks for a picture at every repaint of a row. Only pictures found are kept, so a
// call before the icons are installed does not fix a null one.
QIcon ProjectImageIcon(int imageIndex) {
    static QHash<int, QIcon> cache;
    auto found = cache.find(imageIndex);
    if (found != cache.end())
        return *found;
    QIcon icon;
    for (const NodeIcon& node : NodeIcons)
        if (node.imageIndex == imageIndex)
            icon = ThemedIcon(node.theme, node.drawn);
    if (!icon.isNull())
        cache.insert(imageIndex, icon);
    return icon;
}

} // namespace quillane::ui
