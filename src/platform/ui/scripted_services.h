#pragma once
// Scripted services, used by the tests and the scenario runner.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/services.h"

namespace platform {

class UnexpectedMessageBox : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Answers message boxes from a queue. In strict mode a box with no queued answer
// throws UnexpectedMessageBox (a test fails on a box it did not expect); otherwise
// it takes OK (or the first button) and is marked unscripted.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    struct Shown {
        std::string title;  // as the user sees it
        std::string text;
        MsgButtons buttons;
        MsgAnswer answer;
        bool scripted;
    };
    explicit ScriptedMessageBoxes(bool strict = true) : strict_(strict) {}

    void queue(MsgAnswer a) { answers_.push_back(a); }
    std::size_t pending() const { return answers_.size(); }
    const std::vector<Shown>& shown() const { return shown_; }
    void clearShown() { shown_.clear(); }
    std::function<void(const Shown&)> onShown;

    MsgAnswer show(const std::string& text, const std::optional<std::string>& title,
                   MsgButtons buttons) override;

private:
    bool strict_;
    std::deque<MsgAnswer> answers_;
    std::vector<Shown> shown_;
};

class FixedClock : public ClockService {
public:
    explicit FixedClock(std::string date = "01-01-2027") : date_(std::move(date)) {}
    std::string today() override { return date_; }
    void set(std::string date) { date_ = std::move(date); }

private:
    std::string date_;
};

// Keeps what each screen copy showed: the window's name, and then its background and
// every visible control with its text or caption and colours, one line each.
class RecordingScreenCopies : public ScreenCopyService {
public:
    bool printScreenCopy(Form& form) override;
    std::vector<std::string> printed;             // window names
    std::vector<std::vector<std::string>> shown;  // what each copy showed
    bool fail = false;
    // Asked before each copy; true fails that one copy.
    std::function<bool()> failNext;
    // The lines of what a copy of the window shows now.
    static std::vector<std::string> contents(const Form& form);
};

// A screen of a chosen size.
class FixedScreen : public ScreenService {
public:
    explicit FixedScreen(ScreenArea area) : area_(area) {}
    FixedScreen(int width, int height) : area_{0, 0, width, height} {}
    ScreenArea availableArea() override { return area_; }
    void set(ScreenArea area) { area_ = area; }

private:
    ScreenArea area_;
};

const char* answerText(MsgAnswer a);
const char* buttonsText(MsgButtons b);

}  // namespace platform
