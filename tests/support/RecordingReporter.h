#pragma once

#include "core/shell/Messages.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quillane::test {

// Records every message and answers with queued results (OK when none is queued);
// installed for the lifetime of the object.
class RecordingReporter : public MessageReporter {
public:
    struct Message {
        int kind;
        std::string text;
        bool operator==(const Message&) const = default;
    };

    RecordingReporter() { SetMessageReporter(this); }
    ~RecordingReporter() override { SetMessageReporter(nullptr); }

    int report(int kind, const std::string& text) override {
        messages.push_back({kind, text});
        if (whileAsking)
            whileAsking();
        if (answers.empty())
            return ResultOk;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void plain(const std::string& text) override { plainMessages.push_back(text); }

    std::vector<int> kinds() const {
        std::vector<int> result;
        for (const Message& m : messages)
            result.push_back(m.kind);
        return result;
    }
    bool silent() const { return messages.empty() && plainMessages.empty(); }

    std::vector<Message> messages;
    std::vector<std::string> plainMessages;
    std::deque<int> answers;
    // What a message box's own event loop would do while it waits: repaint the windows.
    std::function<void()> whileAsking;
};

} // namespace quillane::test
