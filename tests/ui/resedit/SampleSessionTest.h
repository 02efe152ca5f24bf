#pragma once

#include "core/project/ProjectLines.h"
#include "core/project/Sections.h"
#include "core/shell/StatusPanels.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/project/TfProject.h"
#include "ui/shell/ApplicationSession.h"
#include "ui/shell/TfMain.h"

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace quillane::ui {

// Lets closed frames go, as the event loop would.
inline void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The IDE running on a copy of the sample project, with the shipped data beside its program.
class SampleSessionTest : public ::testing::Test {
protected:
    SampleSessionTest() {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "program");
        fs::copy(QUILLANE_DATA_DIR, dir / "program" / "data", fs::copy_options::recursive);
        fs::copy(fs::path(QUILLANE_DATA_DIR).parent_path() / "examples" / "Hello", dir / "Hello",
                 fs::copy_options::recursive);
    }

    // Starts the IDE, waits until it has shown itself, and opens the sample.
    ApplicationSession& start() {
        session = std::make_unique<ApplicationSession>(
            QString::fromStdString((dir / "program").string()), "", "-x", false);
        session->show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !session->mainWindow().statusText(ProductPanel).isEmpty(); }, 10000));
        session->openProject((dir / "Hello" / "Hello.ppp").string());
        return *session;
    }

    // With `Window` open on `resource`: opening the resource again only raises the window,
    // and opening the form closes it; the project text is `before`, no flag is set and
    // nothing was said.
    template <class Window>
    void expectRaisedThenClosed(ProjectNode& resource, const std::string& before) {
        const auto window = [&] { return session->mainWindow().findChild<Window*>(); };
        Window* first = window();
        ASSERT_NE(first, nullptr);
        session->projectWindow().openNode(resource);
        EXPECT_EQ(window(), first) << "opening it again only raises it";
        Project& project = session->project();
        session->projectWindow().openNode(project.tree.section(SectionForms).child(0));
        Settle();
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(WriteProjectText(project.tree), before);
        EXPECT_FALSE(project.resourcesChanged);
        EXPECT_FALSE(project.idsChanged);
        EXPECT_TRUE(reporter.silent());
    }

    test::TempDir dir;
    test::RecordingReporter reporter;
    std::unique_ptr<ApplicationSession> session;
};

} // namespace quillane::ui
