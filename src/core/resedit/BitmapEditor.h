#pragma once

#include "core/designer/BitmapFiles.h"
#include "core/designer/Canvas.h"
#include "core/designer/ElementEditor.h"
#include "core/project/Project.h"
#include "core/resedit/BitmapRecord.h"
#include "core/resedit/BmpFiles.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quillane {

// What the bitmap editor asks of its window.
class BitmapEditorHost {
public:
    virtual ~BitmapEditorHost() = default;
    // A thumbnail, the selected depth, the preview or the zoom changed.
    virtual void picturesChanged() = 0;
    // The node's text or children were rewritten: views of the tree re-read them.
    virtual void nodeChanged() = 0;
};

// The bitmap editor without its window: the property holder of one bitmap node, the four
// pictures its files hold, the selected depth and the zoom of the preview. Viewing never
// writes; an edit handed back by the inspector writes only what it changed.
class BitmapEditor : public ElementEditor {
public:
    BitmapEditor(Project& project, ProjectNode& bitmap, PictureLoader& loader,
                 BitmapEditorHost& host);
    ~BitmapEditor() override;
    BitmapEditor(const BitmapEditor&) = delete;
    BitmapEditor& operator=(const BitmapEditor&) = delete;

    const ProjectNode& bitmapNode() const { return node_; }
    // The inspector the holder is shown in; null for none.
    void setInspector(ElementInspector* inspector);

    // Loads the holder, names in one message the parts that could not be read, shows the
    // holder in the inspector and loads the pictures. The preview starts at the designers'
    // zoom, kept within 1 to 3.
    void open(int designerZoom);
    // Releases the inspector; the holder stays as it was.
    void close();
    bool isOpen() const { return open_; }

    // Reads again every picture whose name or file changed since it was last read, so it is
    // cheap enough for every repaint. Pictures that cannot be read are reported in one
    // message, once for each set of such files.
    void refresh();
    // Any button on a thumbnail selects its depth.
    void clickThumbnail(int depth);
    // A button pressed on the preview or around it zooms.
    void pressPreview(bool leftButton);

    // A picture file named for a depth from outside the inspector (a picture drawn new): the
    // node stores the name as the inspector would, the inspector shows it and the thumbnail
    // loads it.
    void setPicture(std::size_t depth, const std::string& name);

    int selectedDepth() const { return selected_; }
    int zoom() const { return zoom_; }
    // The picture a thumbnail shows; null while it shows none.
    const Canvas* picture(int depth) const;
    bool stretched(int depth) const;
    // The selected depth's picture enlarged by the zoom; 0 x 0 without one.
    int previewWidth() const;
    int previewHeight() const;

    const CONTROL& holder() const { return holder_; }

    // ElementEditor: the inspector's hand-back. A bitmap has no control list.
    void elementChanged(CONTROL& element) override;
    void selectElementById(int) override {}
    std::vector<std::string> controlList() const override { return {}; }
    // A picture row takes only a file the picture loader reads, or an empty name.
    bool acceptsValue(const CONTROL& element, std::string_view caption,
                      const std::string& value) override;

private:
    struct Slot {
        std::string name;
        std::optional<FileStamp> stamp;
        std::optional<Canvas> picture;
        bool stretched = false;
        bool failed = false;
    };

    std::string pathOf(const std::string& name) const;
    bool loadSlot(std::size_t depth, const std::string& name);
    void reportFailures();
    void reportUnreadable(const std::vector<std::string>& problems) const;

    Project& project_;
    ProjectNode& node_;
    PictureLoader& loader_;
    BitmapEditorHost& host_;
    ElementInspector* inspector_ = nullptr;
    CONTROL holder_;
    // What the node was read as or last written: the base of the next write.
    BitmapValues values_;
    std::array<Slot, BitmapDepthCount> slots_;
    // The files of the last message about pictures that cannot be read.
    std::vector<std::string> reported_;
    int selected_ = 0;
    int zoom_ = 1;
    bool open_ = false;
};

} // namespace quillane
