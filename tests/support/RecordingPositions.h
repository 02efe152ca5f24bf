#pragma once

#include "core/shell/WindowPositions.h"

#include <map>
#include <string>
#include <vector>

namespace quillane::test {

// Keeps the placements windows save and hands them back, `fallback` for a section never
// saved; records which sections were read.
class RecordingPositions : public WindowPositionStore {
public:
    explicit RecordingPositions(WindowPlacement fallback = {}) : fallback_(fallback) {}

    WindowPlacement load(const std::string& section) override {
        loaded.push_back(section);
        const auto found = stored.find(section);
        return found == stored.end() ? fallback_ : found->second;
    }
    void save(const std::string& section, const WindowPlacement& placement) override {
        stored[section] = placement;
    }

    std::map<std::string, WindowPlacement> stored;
    std::vector<std::string> loaded;

private:
    WindowPlacement fallback_;
};

} // namespace quillane::test
