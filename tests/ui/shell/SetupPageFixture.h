#pragma once

#include "core/shell/SettingsFixtures.h"
#include "ui/shell/SetupPage.h"

#include <QSignalSpy>
#include <memory>
#include <vector>

namespace quillane::ui {

// How often a page signalled a change that enables Apply and one that takes effect at once.
struct PageSignals {
    int changed;
    int changedAtOnce;
    bool operator==(const PageSignals&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const PageSignals& s) {
    return out << "changed " << s.changed << ", at once " << s.changedAtOnce;
}

// One options page over a settings file of its own, with the platform dialogs replaced by
// answers the test sets and a count of what the page signalled.
class SetupPageFixture : public SettingsDirTest {
protected:
    using Factory = SetupPage* (*)(const SetupContext&, QWidget*);

    void open(Factory create) {
        file_ = std::make_unique<IniFile>(path());
        SetupContext context;
        context.file = file_.get();
        context.dialogs.chooseColor = [this](const QColor& current) {
            colourAsked.push_back(current);
            return colourAnswer;
        };
        context.dialogs.chooseFont = [this](const QFont& current, bool fixedPitchOnly) {
            fontAsked.push_back({current, fixedPitchOnly});
            return fontAnswer;
        };
        page_.reset(create(context, nullptr));
        page_->show();
        changed_ = std::make_unique<QSignalSpy>(page_.get(), &SetupPage::changed);
        changedAtOnce_ = std::make_unique<QSignalSpy>(page_.get(), &SetupPage::changedAtOnce);
    }

    template <typename Widget> Widget* child(const char* name) const {
        auto* widget = page_->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    Settings stored(Settings settings = {}) const {
        IntegerFieldTexts texts;
        page_->store(settings, texts);
        return settings;
    }

    // What the page signalled since the last call.
    PageSignals takeSignals() {
        PageSignals taken{static_cast<int>(changed_->count()),
                          static_cast<int>(changedAtOnce_->count())};
        changed_->clear();
        changedAtOnce_->clear();
        return taken;
    }

    std::optional<QColor> colourAnswer;
    std::vector<QColor> colourAsked;
    std::optional<QFont> fontAnswer;
    struct FontQuestion {
        QFont current;
        bool fixedPitchOnly;
    };
    std::vector<FontQuestion> fontAsked;

    std::unique_ptr<IniFile> file_;
    std::unique_ptr<SetupPage> page_;
    std::unique_ptr<QSignalSpy> changed_;
    std::unique_ptr<QSignalSpy> changedAtOnce_;
};

} // namespace quillane::ui
