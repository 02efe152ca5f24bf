/*
 * Gives the settings tests a private directory with helpers for raw file access, and a reporter
 * that records messages instead of displaying them. The helpers resolve names against the
 * directory made in SetUp, so they work only from then until TearDown.
 */
#pragma once

#include "core/shell/IniFile.h"
#include "core/shell/Messages.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace quillane {

// A fresh directory per test for settings files, removed afterwards.
class SettingsDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("quillane-settings-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code these calls do not throw, so a test that never created the file still
        // cleans up. Write access comes back before the removal, since some platforms refuse to
        // delete read-only files.
        std::error_code error;
        std::filesystem::permissions(path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(dir_, error);
    }

    std::filesystem::path path(const std::string& name = "quillane.ini") const {
        return dir_ / name;
    }
    void writeText(const std::string& text, const std::string& name = "quillane.ini") const {
        // Binary mode keeps line endings as given, and the temporary stream closes at the end of
        // the statement, so the bytes are on file for the next step. The parent directory must
        // already exist.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string readText(const std::string& name = "quillane.ini") const {
        std::ifstream in(path(name), std::ios::binary);
        // A file that cannot be opened yields an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Only the write bits go, so reading still works. On POSIX systems a superuser process can
    // write regardless.
    void makeReadOnly(const std::string& name = "quillane.ini") const {
        std::filesystem::permissions(path(name),
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }

    std::filesystem::path dir_;
};

// Keeps every plain message instead of showing it.
class RecordingReporter : public MessageReporter {
public:
    RecordingReporter() { SetMessageReporter(this); }
    // Resets to no reporter instead of restoring an earlier one, so recorders must not be nested.
    ~RecordingReporter() override { SetMessageReporter(nullptr); }
    int report(int, const std::string& text) override {
        messages.push_back(text);
        return ResultOk;
    }
    void plain(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> messages;
};

} // namespace quillane
