#pragma once

#include "core/pipeline/StopFlag.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFixtures.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/pipeline/BuildController.h"
#include "ui/pipeline/TfRes.h"
#include "ui/shell/TfMain.h"

#include <QMdiSubWindow>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace quillane::ui {

// Two steps up from the test data, past tests, lies the root that also holds examples.
inline const std::filesystem::path SourceTree =
    std::filesystem::path(QUILLANE_TEST_DATA).parent_path().parent_path();
inline const std::string StandInTools = (SourceTree / "tests" / "tools").string();

// The Hello sample, copied and opened, with the stand-in tool chain set as the tool path,
// built through the main window's commands.
class SampleBuildTest : public testing::Test {
protected:
    SampleBuildTest() : main(Options(), {}), output(new TfRes) {
        // Without the recursive option only files directly in Hello are copied, not its
        // subdirectories.
        std::filesystem::copy(SourceTree / "examples" / "Hello", dir.path());
        RecentLists recent;
        test::FakeFonts fonts;
        ProjectSession session{project, host, settingsFile.file, fonts, recent};
        OpenProject(session, (dir / "Hello.ppp").string());
        settings.path.use = true;
        settings.path.pilrc = StandInTools;
        settings.path.gcc = StandInTools;
        settings.options.beepInfo = false;
        outputWindow = main.addChildWindow(output, -1);
        main.setStandardWindows(nullptr, outputWindow, nullptr);
        controller = std::make_unique<BuildController>(project, settings, *output, &main);
        controller->attach(main);
        main.setProjectOpen(true);
        ClearStopRequest();
    }
    ~SampleBuildTest() override { ClearStopRequest(); }

    static MainWindowOptions Options() {
        MainWindowOptions options;
        options.secondArgument = true;
        options.registerFonts = false;
        return options;
    }

    test::RecordingReporter reporter;
    test::TempDir dir;
    test::FakeProjectHost host;
    test::ScratchSettings settingsFile;
    Project project;
    Settings settings;
    TfMain main;
    TfRes* output;
    QMdiSubWindow* outputWindow;
    // Declared last, so it is destroyed first, while the project, settings and main window it was
    // built from still exist.
    std::unique_ptr<BuildController> controller;
};

} // namespace quillane::ui
