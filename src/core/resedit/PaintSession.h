#pragma once

#include "core/project/Project.h"
#include "core/resedit/BitmapRecord.h"
#include "core/resedit/BmpFiles.h"
#include "core/resedit/HeadFields.h"
#include "core/resedit/PaintEditor.h"
#include "core/resedit/PaintNewPicture.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace quillane {

// The pictures one pixel editor works on: the four picture slots (black and white, gray,
// gray 16, colour) of a bitmap or of an icon list, and where new pictures of each go.
struct PaintTarget {
    // The files the slots name, as full paths; empty where a slot names none.
    std::array<std::string, PaintDepthCount> paths;
    // Where a slot's new picture is written, beside the project.
    std::array<std::string, PaintDepthCount> newPaths;
    NewPictureKind kind = NewPictureKind::FormBitmap;
    // The transparency text of the set.
    std::string transparency{NoTransparencyText};
};

// The slots of a bitmap as its window holds them, and of one of the header's icon lists.
PaintTarget BitmapPaintTarget(const Project& project, const BitmapValues& bitmap);
PaintTarget IconPaintTarget(const Project& project, const IconFields& icons, IconSize size);

// What the pixel editor tells its window and asks of it.
class PaintSessionHost {
public:
    virtual ~PaintSessionHost() = default;
    // The shown picture's pixels inside `area` changed, or the selection over them.
    virtual void pictureChanged(const Rect& area) = 0;
    // Another picture is shown, or the shown one has a new size.
    virtual void pictureReplaced() = 0;
    // The tool, a colour, the selection, what undo and redo can do, or what a slot holds.
    virtual void stateChanged() = 0;
    // A new picture file was written for a slot: the resource should name it from now on.
    virtual void pictureCreated(std::size_t slot, const std::string& path) = 0;
};

// The pixel editor of one picture set: an editor for each slot that holds a picture, the
// slot shown, new pictures, pictures derived from another depth, saving and closing. The
// tool is the same in every slot; each slot keeps its own colours, selection and undo.
class PaintSession {
public:
    // Reads the files the target names; those that cannot be read are named in one message
    // and stay closed, so nothing overwrites them. `slot` is shown first.
    PaintSession(PaintTarget target, std::size_t slot, PaintSessionHost& host);
    ~PaintSession();
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;

    const PaintTarget& target() const { return target_; }
    std::size_t slot() const { return shown_; }
    void showSlot(std::size_t slot);
    PaintDepth depth() const { return PaintDepthOfSlot(shown_); }

    // The shown slot's editor; null while it holds no picture.
    PaintEditor* editor();
    const PaintEditor* editor() const;

    bool holdsPicture(std::size_t slot) const;
    // A picture that has no file yet: saving writes one at the slot's new path.
    bool isNew(std::size_t slot) const;
    // Why the slot's file could not be read; empty when it could, or names none.
    const std::string& unreadable(std::size_t slot) const;
    bool modified(std::size_t slot) const;
    bool modified() const;
    // The file the slot is saved to.
    const std::string& path(std::size_t slot) const;

    // The shown slot's see-through colour, as the set's transparency names it.
    std::optional<int> transparentIndex() const;

    // The shown editor's tool, which a paste may have changed; it follows into other slots.
    PaintTool tool() const;
    void setTool(PaintTool tool);

    // The size a new picture of the shown slot gets unless the user chooses: the icon's, or
    // for a form bitmap that of a picture the set already holds (32 x 32 without one).
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };
    Size newPictureSize() const;
    // A white picture in the shown slot where it holds none and names no unreadable file;
    // an icon's size is fixed, a form bitmap's is kept within 1 to 160.
    bool newPicture(Size size);

    // Whether slot `to` can take a picture derived from that of slot `from`.
    bool canDerive(std::size_t from, std::size_t to) const;
    // The picture of `from` converted into slot `to`: an edit there that undo takes back, or
    // a new picture where it held none.
    bool derive(std::size_t from, std::size_t to, PaintDither dither);
    // Every other slot that can take one, from the shown picture; how many were derived.
    int deriveAll(PaintDither dither);

    // Writes every changed picture, asking before it overwrites a file that another program
    // changed since it was read. Whether every changed picture is saved now.
    bool save();
    // Whether the window may close: with changes, the user is asked whether to save them.
    bool closeQuery();

private:
    class SlotHost;
    struct Slot {
        PictureFile file;
        std::unique_ptr<SlotHost> host;
        std::unique_ptr<PaintEditor> editor;
        std::string unreadable;
        bool isNew = false;
    };

    void place(std::size_t slot, PaintPicture picture, bool isNew);
    bool saveSlot(std::size_t slot);

    PaintTarget target_;
    PaintSessionHost& host_;
    std::array<Slot, PaintDepthCount> slots_;
    std::size_t shown_ = 0;
    PaintTool tool_ = PaintTool::Pencil;
};

} // namespace quillane
