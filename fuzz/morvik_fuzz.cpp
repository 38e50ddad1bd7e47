// Robustness fuzzer over the headless program.
//
// The input bytes are read as a session of user actions on a fresh program object: texts
// typed into the input boxes, the face boxes and the editable lists, list picks,
// section-type choices, the calculate button, Tab, other keys, clicks on any control of any
// shown window, closed windows, the procedures that no control starts (as the scenario
// runner's `call`), the answers to whatever message boxes come up, and whether each printout
// or screen copy goes through or fails (as the runner's `failprint`). After every action it
// checks what a user could see:
//   - no number that came out as "NaN", "Inf" or "1.#" in any text (boxes, lists, labels,
//     captions, tooltips, message boxes, the texts of every display list, printed pages);
//   - no non-finite coordinate in any drawing operation, in any scale a drawing was made
//     under, in what goes to the painter, or in the geometry of a control;
//   - no action that takes longer than a second of its own processor time.
// Crashes and sanitizer reports are caught by libFuzzer itself; a runaway chain of handlers
// and any exception that escapes the program are findings too.
//
// The typed texts never hold "n", "N" or "#", so a "nan", "inf" or "1.#" on the screen is
// always the program's own writing, never an echo of the user's.
//
// On a finding the harness prints the session so far in the scenario runner's language, so
// it can be replayed with morvik3-scenario and kept as a scenario. With MORVIK_FUZZ_TRACE set
// in the environment it prints every session it runs.
//
// The seeds in fuzz/corpus are written from the scripts in fuzz/seeds, in the scenario
// runner's language (its actions, `answer` and `failprint`; what only looks is skipped):
//   MORVIK_FUZZ_ENCODE=fuzz/seeds/NAME.scn MORVIK_FUZZ_SEED=fuzz/corpus/NAME build-fuzz/fuzz/morvik_fuzz
// runs the script against the program and writes the bytes that make a session take it.
//
// The reach report: with MORVIK_FUZZ_REACH=FILE a process writes at its end what its
// sessions reached (controls clicked while visible and enabled, typed into or picked from;
// windows shown; procedures called); MORVIK_FUZZ_REPORT=OUT MORVIK_FUZZ_REACHED=DIR then
// compares the files in DIR with every window, control and procedure of the program.
//
// scripts/fuzz.sh builds it and runs it as CI does. By hand:
//   build-fuzz/fuzz/morvik_fuzz -len_control=0 -max_len=1024 COPY_OF_THE_CORPUS
//   build-fuzz/fuzz/morvik_fuzz crash-...        (replays one input and prints its session)
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <sys/resource.h>

#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "platform/text/chars.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_services.h"
#include "scenario/lib/scenario.h"

using namespace platform;

namespace {

// ---------------------------------------------------------------- input

// What a byte of the input decides: the next action and its arguments, the answer to a
// message box, or whether a printout fails. The fuzzer reads them all alike; the seed
// writer (encode mode, below) answers each kind from its script.
enum class Purpose { Action, Answer, PrintFailure };

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
    // Bytes on demand, each recorded: the seed writer's input.
    explicit Input(std::function<std::uint8_t(Purpose)> supply) : supply_(std::move(supply)) {}
    bool done() const { return !supply_ && i_ >= n_; }
    // The next byte; 0 once the input is used up.
    std::uint8_t byte(Purpose purpose = Purpose::Action) {
        if (supply_) {
            const std::uint8_t b = supply_(purpose);
            written.push_back(b);
            return b;
        }
        return i_ < n_ ? p_[i_++] : 0;
    }
    // A choice among count things (count > 0): one byte, two when there are more than 256.
    int pick(std::size_t count) {
        if (count == 0) return 0;
        if (count <= 256) return static_cast<int>(byte() % count);
        const std::size_t hi = byte();
        return static_cast<int>(((hi << 8) | byte()) % count);
    }
    std::vector<std::uint8_t> written;

private:
    const std::uint8_t* p_ = nullptr;
    std::size_t n_ = 0;
    std::size_t i_ = 0;
    std::function<std::uint8_t(Purpose)> supply_;
};

// ---------------------------------------------------------------- session log

// The session in the scenario runner's language, printed with a finding.
class Log {
public:
    void line(std::string s) { lines_.push_back(std::move(s)); }
    void answer(MsgAnswer a) { answers_.push_back(std::string("answer ") + answerText(a)); }
    void failprint() { answers_.push_back("failprint"); }
    const std::string& last() const {
        static const std::string none;
        return lines_.empty() ? none : lines_.back();
    }
    // An action's line goes after the answers given (and printouts failed) while it ran: a
    // scenario queues them first.
    // The action now running; it is written down, after its answers, once it is over.
    void begin(std::string s) { current_ = std::move(s); }
    void end() {
        for (auto& a : answers_) lines_.push_back(std::move(a));
        answers_.clear();
        if (!current_.empty()) lines_.push_back(std::move(current_));
        current_.clear();
    }
    void print() const {
        std::fprintf(stderr, "---- session (scenario form) ----\n");
        for (const auto& l : lines_) std::fprintf(stderr, "%s\n", l.c_str());
        for (const auto& a : answers_) std::fprintf(stderr, "%s\n", a.c_str());
        if (!current_.empty()) std::fprintf(stderr, "%s\n", current_.c_str());
        std::fprintf(stderr, "---------------------------------\n");
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> answers_;
    std::string current_;
};

Log* gLog = nullptr;
// Set when a finding named in MORVIK_FUZZ_IGNORE came up: the session stops quietly.
bool gIgnored = false;

// MORVIK_FUZZ_IGNORE="text|text" lets a long local run look past findings already known
// (a finding whose message holds one of the texts); CI never sets it.
bool ignored(const std::string& what) {
    const char* env = std::getenv("MORVIK_FUZZ_IGNORE");
    if (!env) return false;
    std::string_view list(env);
    while (!list.empty()) {
        const auto bar = list.find('|');
        const std::string_view part = list.substr(0, bar);
        if (!part.empty() && what.find(part) != std::string::npos) return true;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

void finding(const std::string& what) {
    if (ignored(what)) {
        gIgnored = true;
        return;
    }
    std::fprintf(stderr, "\n==morvik_fuzz== FINDING: %s\n", what.c_str());
    if (gLog) gLog->print();
    std::fflush(stderr);
    std::abort();
}

std::string quote(const std::string& s) { return platform::quoted(s); }  // as the scenario runner reads it

// A typed text as scenario lines: "type C text" where the scenario's quoting can hold the
// text, otherwise a click and one key line a character.
std::string typeLines(const std::string& control, const std::string& text) {
    bool plain = true;
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) plain = false;
    if (plain) return "type " + control + " " + quote(text);
    std::string out = "click " + control;
    for (char32_t ch : toU32(text)) {
        out += "\nkey ";
        if (ch == U' ') {
            out += "Space";
        } else if (ch == U'"') {
            out += "\"\\\"\"";
        } else if (ch > 0x20 && ch != 0x7F) {
            out += chr(ch);
        } else {
            out += "code " + std::to_string(static_cast<unsigned>(ch));
        }
    }
    return out;
}

std::string nameOf(const Control& c) { return c.form().name() + "." + c.fullName(); }

// ---------------------------------------------------------------- what the user sees

// The checks below are the harness's own work: kept out of the coverage that steers the
// fuzzer, and written with plain loops, so that their comparisons neither cost time in the
// comparison hooks nor feed the fuzzer's dictionary with the texts of every window.
#define NO_COVERAGE __attribute__((no_sanitize("coverage")))

NO_COVERAGE bool letter(unsigned char c) {
    // Bytes of a multi-byte UTF-8 character count as letters: "ä" and "ö" are Finnish letters.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

NO_COVERAGE char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// "nan" and "inf" in any case as words of their own, and "1.#" anywhere: what a non-finite
// number looks like after a conversion to text.
NO_COVERAGE bool brokenNumber(const std::string& s) {
    const std::size_t n = s.size();
    for (std::size_t i = 0; i + 3 <= n; ++i) {
        const char a = lower(s[i]), b = lower(s[i + 1]), c = lower(s[i + 2]);
        if (s[i] == '1' && b == '.' && c == '#') return true;
        const bool word = (a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f');
        if (!word) continue;
        const bool before = i > 0 && letter(static_cast<unsigned char>(s[i - 1]));
        const bool after = i + 3 < n && letter(static_cast<unsigned char>(s[i + 3]));
        if (!before && !after) return true;
    }
    return false;
}

// Where a finding lies, named only once there is one: "Devezavi.Syottokotelo(0)" + ".Text".
struct Where {
    const Control* control = nullptr;
    const Form* form = nullptr;
    const char* what = "";
    std::string text() const {
        if (control) return nameOf(*control) + what;
        if (form) return form->name() + what;
        return what;
    }
};

NO_COVERAGE void checkText(const std::string& text, const Where& where) {
    if (brokenNumber(text)) finding("a broken number in " + where.text() + ": " + quote(text));
}

NO_COVERAGE void checkFinite(double v, const char* what, const Where& where) {
    if (!std::isfinite(v)) finding(std::string("a non-finite ") + what + " in " + where.text());
}

// The revisions of the display lists already checked: a revision stands for one content
// only, so a drawing that did not change since the last action is not walked again.
std::unordered_set<std::uint64_t> gCheckedLists;

NO_COVERAGE void checkDisplayList(const DisplayList& list, const Where& where) {
    if (!gCheckedLists.insert(list.revision()).second) return;
    for (const DrawOp& op : list.ops()) {
        for (float v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end, op.size, op.angle})
            checkFinite(v, "drawing coordinate", where);
        if (op.kind == OpKind::Text || op.kind == OpKind::Annotation) checkText(op.text, where);
    }
    for (const DrawState& s : list.states()) {
        const ScaleSnapshot& sc = s.scale;
        for (double v : {double(sc.left), double(sc.top), double(sc.width), double(sc.height), sc.pixelsPerUnitX,
                         sc.pixelsPerUnitY})
            checkFinite(v, "drawing scale", where);
    }
    for (const DeviceOp& d : list.deviceOps()) {
        for (double v : {d.x1, d.y1, d.x2, d.y2, d.rx, d.ry, d.startAngle, d.spanAngle})
            checkFinite(v, "painter coordinate", where);
    }
}

NO_COVERAGE void checkControl(const Control& c) {
    checkText(c.ToolTipText, {&c, nullptr, ".ToolTipText"});
    for (double v : {c.Left(), c.Top(), c.Width(), c.Height()}) checkFinite(v, "control geometry", {&c});
    const Where caption{&c, nullptr, ".Caption"};
    switch (c.kind()) {
        case ControlKind::TextBox:
            checkText(static_cast<const TextBox&>(c).Text(), {&c, nullptr, ".Text"});
            break;
        case ControlKind::ComboBox: {
            const auto& cb = static_cast<const ComboBox&>(c);
            checkText(cb.Text(), {&c, nullptr, ".Text"});
            for (const std::string& item : cb.items()) checkText(item, {&c, nullptr, ".List"});
            break;
        }
        case ControlKind::CheckBox: checkText(static_cast<const CheckBox&>(c).Caption, caption); break;
        case ControlKind::OptionButton: checkText(static_cast<const OptionButton&>(c).Caption, caption); break;
        case ControlKind::Frame: checkText(static_cast<const Frame&>(c).Caption, caption); break;
        case ControlKind::Label: checkText(static_cast<const Label&>(c).Caption, caption); break;
        case ControlKind::CommandButton: checkText(static_cast<const CommandButton&>(c).Caption, caption); break;
        case ControlKind::Menu: checkText(static_cast<const Menu&>(c).Caption, caption); break;
        case ControlKind::PictureBox:
            checkDisplayList(static_cast<const PictureBox&>(c).displayList(), {&c, nullptr, " (drawing)"});
            break;
        case ControlKind::Image: break;
    }
}

NO_COVERAGE void checkWindows(Application& app) {
    for (Form* f : app.forms()) {
        checkText(f->Caption, {nullptr, f, ".Caption"});
        checkDisplayList(f->displayList(), {nullptr, f, " (drawing)"});
        for (Control* c : f->controls()) checkControl(*c);
    }
}

// ---------------------------------------------------------------- reach

// What the sessions reached, kept only for the reach report (MORVIK_FUZZ_REACH): controls
// clicked while visible and enabled, typed into or picked from; windows seen shown; the
// procedures called.
struct Reach {
    std::set<std::string> controls, windows, procedures;
};
Reach* gReach = nullptr;

void noteShownWindows(const Application& app) {
    if (!gReach) return;
    for (Form* f : app.forms())
        if (f->Visible()) gReach->windows.insert(f->name());
}

// ---------------------------------------------------------------- services

// The application of the session now running: what the services look at while an action
// runs (a window may be shown only while a question or a printout is under way).
Application* gApp = nullptr;

class Answers : public MessageBoxService {
public:
    explicit Answers(Input& in) : in_(in) {}
    MsgAnswer show(const std::string& text, const std::optional<std::string>& title, MsgButtons buttons) override {
        checkText(text, {nullptr, nullptr, "a message box's text"});
        if (title) checkText(*title, {nullptr, nullptr, "a message box's title"});
        if (gApp) noteShownWindows(*gApp);
        ++shown;
        const bool first = (in_.byte(Purpose::Answer) & 1) == 0;
        MsgAnswer a = MsgAnswer::OK;
        switch (buttons) {
            case MsgButtons::OK: a = MsgAnswer::OK; break;
            case MsgButtons::OKCancel: a = first ? MsgAnswer::OK : MsgAnswer::Cancel; break;
            case MsgButtons::YesNo: a = first ? MsgAnswer::Yes : MsgAnswer::No; break;
        }
        if (gLog) gLog->answer(a);
        return a;
    }
    long shown = 0;

private:
    Input& in_;
};

// The printer and the screen copies fail when the input says so: the first printout of an
// action asks the input, as the scenario runner's `failprint` fails the next one; any
// further printout of that action goes through.
class PrintFailures {
public:
    explicit PrintFailures(Input& in) : in_(in) {}
    void newAction() { asked_ = false; }
    bool fails() {
        if (gApp) noteShownWindows(*gApp);
        if (asked_) return false;
        asked_ = true;
        const bool fail = (in_.byte(Purpose::PrintFailure) & 1) != 0;
        if (fail && gLog) gLog->failprint();
        return fail;
    }

private:
    Input& in_;
    bool asked_ = false;
};

class Pages : public PrintSink {
public:
    explicit Pages(PrintFailures& f) : failures_(f) {}
    bool deliver(const std::vector<PrintedPage>& pages) override {
        for (const PrintedPage& p : pages) checkDisplayList(p.list, {nullptr, nullptr, "a printed page"});
        return !failures_.fails();
    }

private:
    PrintFailures& failures_;
};

class ScreenCopies : public ScreenCopyService {
public:
    explicit ScreenCopies(PrintFailures& f) : failures_(f) {}
    bool printScreenCopy(Form&) override { return !failures_.fails(); }

private:
    PrintFailures& failures_;
};

// ---------------------------------------------------------------- texts

// Texts a person might type: awkward number forms (lone signs and separators, exponents
// out of range, hex and octal prefixes, doubled separators) and the ordinary ones that
// take the calculation further. None holds "n", "N" or "#".
const char* const kTexts[] = {
    "", "-", ",", ".", "+", " ", "1E400", "-1E400", "1E308", "-1E308", "1.7E308", "1,7E308", "1E-400", "1E38", "3.4E38", "1E39",
    "&H", "&HFFFF", "&H8000", "&HFFFFFFFF", "&H100000000", "&O777", "&O", "1E", "1E+", "E5",
    "9999999999999999999999999999999999999999", "-9999999999999999999999999999999999999999",
    "0,0000000000000000000000000000000000000001", "1,5.3", "1.5,3", ",,", "..", "1,2,3", ",5", ".5", "5,",
    "0", "-0", "1", "-1", "2", "5", "6", "8", "10", "12", "16", "20", "25", "32", "40", "45", "50", "79", "100",
    "150", "200", "250", "300", "400", "500", "550", "800", "1000", "1500", "2000", "5000", "32767", "32768",
    "-32768", "-32769", "65535", "65536", "2147483647", "2147483648", "1E9", "1E15", "1E20", "0,001", "0.001",
    "1E-30", "-5", "-500", "21,8", "21.8", "45", "0,5", "0.5", "1,1", "XC1", "XC4", "XD3", "XS1", "XF1", "X0",
    "\t", "\r", "\x01", "\x08", "\x1b", "1\r2", "  7  ", "1 000", "- 1", "Ä", "ö", "€", "\xf0\x9f\x98\x80",
};

// A raw byte as one typed character: control characters as they are, printable ASCII but
// "n", "N" and "#", and the upper half as Latin-1 letters (UTF-8 encoded).
std::string rawChar(std::uint8_t b) {
    if (b == 'n' || b == 'N') b = 'm';
    if (b == '#') b = '%';
    if (b < 0x80) return std::string(1, static_cast<char>(b));
    std::string s;
    s += static_cast<char>(0xC0 | (b >> 6));
    s += static_cast<char>(0x80 | (b & 0x3F));
    return s;
}

// A text: one of the list above; or the box first emptied with Backspace (a list keeps what
// it holds when typed into) and then one or two of them; or raw characters.
std::string nextText(Input& in) {
    std::uint8_t b = in.byte();
    constexpr std::size_t kCount = sizeof(kTexts) / sizeof(kTexts[0]);
    if (b < 0x80) return kTexts[b % kCount];
    if (b < 0xC0) {
        std::string t(16, '\b');
        t += kTexts[in.byte() % kCount];
        if (b & 1) t += kTexts[in.byte() % kCount];
        return t;
    }
    std::size_t n = b - 0xC0;  // up to 63 characters
    std::string t;
    for (std::size_t i = 0; i < n && !in.done(); ++i) t += rawChar(in.byte());
    return t;
}

// ---------------------------------------------------------------- actions

// The keys pressed on the focused control (Tab and Shift+Tab have their own action).
struct Key {
    const char* name;
    int code, shift;
    std::optional<char32_t> chr;
};
const Key kKeys[] = {
    {"Enter", keys::Enter, 0, U'\r'},             {"Escape", keys::Escape, 0, char32_t(27)},
    {"Backspace", keys::Backspace, 0, U'\b'},     {"Delete", keys::Delete, 0, std::nullopt},
    {"F1", keys::F1, 0, std::nullopt},            {"Up", keys::Up, 0, std::nullopt},
    {"Down", keys::Down, 0, std::nullopt},        {"Home", keys::Home, 0, std::nullopt},
    {"End", keys::End, 0, std::nullopt},          {"Ctrl+C", 'C', keys::CtrlMask, char32_t(3)},
    {"Ctrl+V", 'V', keys::CtrlMask, char32_t(22)}, {"Ctrl+X", 'X', keys::CtrlMask, char32_t(24)},
    {"Alt+A", 'A', keys::AltMask, std::nullopt},  {"Alt+L", 'L', keys::AltMask, std::nullopt},
    {"Alt+E", 'E', keys::AltMask, std::nullopt},  {"Alt+I", 'I', keys::AltMask, std::nullopt},
    {"Alt+H", 'H', keys::AltMask, std::nullopt},  {"Alt+O", 'O', keys::AltMask, std::nullopt},
    {"Alt+T", 'T', keys::AltMask, std::nullopt},  {"Alt+P", 'P', keys::AltMask, std::nullopt},
};

// An action byte from here up calls a procedure; below it, its value modulo 16 is one of
// the user's actions in Session::step.
constexpr std::uint8_t kCallKind = 0xF0;

// A program made only to be looked at: every window referenced, so that each has added
// its procedures. Its services answer nothing and print nothing.
struct WholeProgram {
    ScriptedMessageBoxes boxes{false};
    FixedClock clock;
    std::unique_ptr<morvik::Ohjelma> program;
    WholeProgram() {
        Services s;
        s.messageBoxes = &boxes;
        s.clock = &clock;
        program = std::make_unique<morvik::Ohjelma>(s, Locale{});
        program->kaynnista();
        for (const std::string& name : program->windowNames()) program->app().formResolver(name);
    }
};

// Every procedure the runner can `call`, as "Window.Name".
const std::vector<std::string>& procedures() {
    static const std::vector<std::string> names = [] {
        WholeProgram whole;
        return whole.program->procedureNames();
    }();
    return names;
}

// ---------------------------------------------------------------- a session

// Processor time this process spent in its own code, in milliseconds. Not wall time: a loaded
// machine must not turn a fast action into a finding. Not the kernel's time either: under the
// address sanitizer the allocator hands freed memory back to the system every few seconds from
// inside whichever malloc or free comes next, and on a virtual machine that shares its memory
// with the host the kernel can spend a second on it; that second lands on an action that did
// nothing wrong. A runaway loop of our own shows here, and one that never returns is libFuzzer's
// timeout.
long long userMilliseconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<long long>(use.ru_utime.tv_sec) * 1000 + use.ru_utime.tv_usec / 1000;
}

class Session {
public:
    Session(Input& in, Log& log) : in_(in), log_(log), answers_(in), failures_(in), pages_(failures_), copies_(failures_) {}
    ~Session() { gApp = nullptr; }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run() {
        const long long t0 = userMilliseconds();
        begin();
        int actions = 0;
        while (!in_.done() && actions < kMaxActions && !gIgnored &&
               userMilliseconds() - t0 < kSessionSeconds * 1000) {
            ++actions;
            if (program_->paattynyt()) {
                log_.line("# the program ended; a new one starts");
                start();
                continue;
            }
            step();
        }
    }

    // The seed writer: the script's lines, one action each, turned into the bytes that make
    // this session take them. False with a reason on a line it cannot write.
    bool encode(const std::vector<std::string>& lines, std::deque<std::uint8_t>& actionBytes,
                std::deque<MsgAnswer>& answers, bool& failNext, std::string& why);

private:
    // Long sessions are what the fuzzer is for; the caps keep one input's run bounded. A session
    // of a hundred calculations of a deep section takes tens of seconds under the sanitizers:
    // it ends after 5 s of processor time, well inside libFuzzer's timeout, which then stays a
    // detector of a single action that never returns (one over a second is a finding anyway).
    static constexpr int kMaxActions = 400;
    static constexpr long long kSessionSeconds = 5;
    Input& in_;
    Log& log_;
    Answers answers_;
    PrintFailures failures_;
    FixedClock clock_;
    Pages pages_;
    ScreenCopies copies_;
    Locale locale_;
    std::unique_ptr<morvik::Ohjelma> program_;
    const bool trace_ = std::getenv("MORVIK_FUZZ_TRACE") != nullptr;
    long long lastMs_ = 0;

    Application& app() { return program_->app(); }

    // The locale from the first byte, then the program's start.
    void begin() {
        const char sep = (in_.byte() & 1) ? '.' : ',';
        log_.line(std::string("locale ") + sep);
        locale_.decimalSeparator = sep;
        start();
    }

    void start() {
        program_.reset();
        Services s;
        s.messageBoxes = &answers_;
        s.clock = &clock_;
        s.printSink = &pages_;
        s.screenCopies = &copies_;
        program_ = std::make_unique<morvik::Ohjelma>(s, locale_);
        gApp = &program_->app();
        log_.begin("start");
        failures_.newAction();
        timed("start", [&] { program_->kaynnista(); });
        log_.end();
    }

    template <class F>
    void timed(const std::string& what, F&& action) {
        const long long t0 = userMilliseconds();
        try {
            action();
        } catch (const RunawayRecursion& e) {
            finding(what + ": a runaway chain of handlers: " + e.what());
        } catch (const std::exception& e) {
            finding(what + ": an exception escaped the program: " + e.what());
        }
        const long long ms = userMilliseconds() - t0;
        if (ms > 1000) finding(what + ": took " + std::to_string(ms) + " ms");
        lastMs_ = ms;
        checkWindows(app());
        noteShownWindows(app());
    }

    void act(const std::string& line, const std::function<void()>& action) {
        log_.begin(line);
        failures_.newAction();
        timed(line, action);
        // The trace notes how long each action took, as a comment the runner skips.
        if (trace_) log_.begin(line + "  # " + std::to_string(lastMs_) + " ms");
        log_.end();
    }

    // Visible windows, front first.
    std::vector<Form*> shownWindows() {
        std::vector<Form*> v;
        for (Form* f : app().zOrder())
            if (f->Visible()) v.push_back(f);
        return v;
    }

    template <class Pred>
    std::vector<Control*> usableControls(Pred pred) {
        std::vector<Control*> v;
        for (Form* f : shownWindows())
            for (Control* c : f->controls())
                if (c->effectivelyVisible() && c->effectivelyEnabled() && pred(*c)) v.push_back(c);
        return v;
    }

    morvik::Devezavi* mainWindow() {
        morvik::Devezavi* d = program_->Devezavi.ifLoaded();
        return d && d->Visible() ? d : nullptr;
    }

    // A click on the box, then the text key by key when the box took the focus.
    void typeInto(Control* c) {
        std::string text = nextText(in_);
        if (!c || !c->effectivelyVisible() || !c->effectivelyEnabled() || !c->form().Visible()) return;
        reached(*c);
        act(typeLines(nameOf(*c), text), [&] {
            app().userClick(*c);
            if (app().focusedControl() == c) app().userType(text);
        });
    }

    void click(Control* c) {
        if (!c || !c->effectivelyVisible() || !c->effectivelyEnabled() || !c->form().Visible()) return;
        reached(*c);
        act("click " + nameOf(*c), [&] { app().userClick(*c); });
    }

    static void reached(const Control& c) {
        if (gReach) gReach->controls.insert(nameOf(c));
    }

    // A procedure that no control starts, by its window and name, as the runner's `call`.
    void call(const std::string& name) {
        const auto dot = name.find('.');
        if (gReach) gReach->procedures.insert(name);
        act("call " + name, [&] { program_->callProcedure(name.substr(0, dot), name.substr(dot + 1)); });
    }

    void key(const char* name, int code, int shift, std::optional<char32_t> chr) {
        if (!app().focusedControl() && code != keys::Tab) return;
        act(std::string("key ") + name, [&] { app().userKey(code, shift, chr); });
    }

    void step() {
        morvik::Devezavi* dz = mainWindow();
        const std::uint8_t kind = in_.byte();
        if (kind >= kCallKind) {  // a procedure that no control starts
            const auto& names = procedures();
            if (!names.empty()) call(names[in_.pick(names.size())]);
            return;
        }
        switch (kind % 16) {
            case 0:  // an input box of the main window
                if (dz) typeInto(&dz->Syottokotelo[in_.pick(22)]);
                break;
            case 1: {  // any text box of any shown window, locked ones and result rows too
                auto boxes = usableControls([](Control& c) { return c.kind() == ControlKind::TextBox; });
                if (!boxes.empty()) typeInto(boxes[in_.pick(boxes.size())]);
                break;
            }
            case 2: {  // a face box: class or tolerance
                if (!dz) break;
                TextBox* boxes[] = {&dz->Text2, &dz->Text3, &dz->Text4, &dz->Text5,
                                    &dz->Text6, &dz->Text7, &dz->Text8, &dz->Text9};
                typeInto(boxes[in_.pick(8)]);
                break;
            }
            case 3: {  // an editable list of any shown window
                auto lists = usableControls([](Control& c) {
                    return c.kind() == ControlKind::ComboBox &&
                           static_cast<ComboBox&>(c).style() == ComboBox::Style::Editable;
                });
                if (!lists.empty()) typeInto(lists[in_.pick(lists.size())]);
                break;
            }
            case 4:
            case 5: {  // a pick in any list of any shown window
                auto lists = usableControls([](Control& c) { return c.kind() == ControlKind::ComboBox; });
                if (lists.empty()) break;
                auto* cb = static_cast<ComboBox*>(lists[in_.pick(lists.size())]);
                if (cb->ListCount() == 0) break;
                const int i = in_.pick(static_cast<std::size_t>(cb->ListCount()));
                reached(*cb);
                act("pick " + nameOf(*cb) + " " + quote(cb->List(i)), [&] { app().userPick(*cb, i); });
                break;
            }
            case 6: {  // a section type
                if (!dz) break;
                PictureBox* kuvat[] = {&dz->Picture1, &dz->Picture2, &dz->Picture3, &dz->Picture4};
                click(kuvat[in_.pick(4)]);
                break;
            }
            case 7:
            case 8:  // calculate
                if (dz) click(&dz->Laskentakasky);
                break;
            case 9:
                if (in_.byte() & 1)
                    key("Shift+Tab", keys::Tab, keys::ShiftMask, std::nullopt);
                else
                    key("Tab", keys::Tab, 0, std::nullopt);
                break;
            case 10: {  // leave the box: the focus to another control of the window
                Form* f = app().activeForm();
                if (!f || !f->Visible()) break;
                std::vector<Control*> v;
                for (Control* c : f->controls())
                    if (c->canTakeFocus() && c != app().focusedControl()) v.push_back(c);
                if (!v.empty()) click(v[in_.pick(v.size())]);
                break;
            }
            case 11:
            case 12: {  // any control of any shown window
                auto v = usableControls([](Control&) { return true; });
                if (!v.empty()) click(v[in_.pick(v.size())]);
                break;
            }
            case 13: {  // another key on the focused control
                const Key& k = kKeys[in_.pick(std::size(kKeys))];
                key(k.name, k.code, k.shift, k.chr);
                break;
            }
            case 14: {  // a window closed by its title-bar box
                auto v = shownWindows();
                if (v.empty()) break;
                Form* f = v[in_.pick(v.size())];
                act("close " + f->name(), [&] { app().userClose(*f); });
                break;
            }
            case 15: {  // a double click, or a click on a window's background
                if (in_.byte() & 1) {
                    auto v = usableControls([](Control&) { return true; });
                    if (v.empty()) break;
                    Control* c = v[in_.pick(v.size())];
                    reached(*c);
                    act("dblclick " + nameOf(*c), [&] { app().userDoubleClick(*c); });
                } else {
                    auto v = shownWindows();
                    if (v.empty()) break;
                    Form* f = v[in_.pick(v.size())];
                    act("click " + f->name(), [&] { app().userClickForm(*f); });
                }
                break;
            }
        }
    }
};

// ---------------------------------------------------------------- the seed writer

// A typed text as the bytes nextText reads back: its place in the list of texts, or its
// characters one byte each. Empty when neither can hold it.
std::vector<std::uint8_t> textBytes(const std::string& text) {
    for (std::size_t i = 0; i < std::size(kTexts) && i < 0x80; ++i)
        if (text == kTexts[i]) return {static_cast<std::uint8_t>(i)};
    std::vector<std::uint8_t> out{0xC0};
    for (char32_t ch : toU32(text)) {
        if (ch == U'n' || ch == U'N' || ch == U'#' || ch > 0xFF) return {};
        out.push_back(static_cast<std::uint8_t>(ch));
    }
    if (out.size() - 1 > 63) return {};
    out[0] = static_cast<std::uint8_t>(0xC0 + out.size() - 1);
    return out;
}

template <class T>
int indexIn(const std::vector<T*>& v, const void* wanted) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == wanted) return static_cast<int>(i);
    return -1;
}

// The bytes of a choice of index i among count things, as Input::pick reads them.
void pushPick(std::deque<std::uint8_t>& out, int i, std::size_t count) {
    if (count > 256) out.push_back(static_cast<std::uint8_t>(i >> 8));
    out.push_back(static_cast<std::uint8_t>(i & 0xFF));
}

bool Session::encode(const std::vector<std::string>& lines, std::deque<std::uint8_t>& actionBytes,
                     std::deque<MsgAnswer>& answers, bool& failNext, std::string& why) {
    std::size_t n = 0;
    auto fail = [&](const std::string& reason) {
        why = "line " + std::to_string(n) + ": " + reason;
        return false;
    };
    std::vector<std::vector<std::string>> script;
    std::vector<std::size_t> numbers;
    for (const std::string& l : lines) {
        ++n;
        std::vector<std::string> w;
        if (!scenario::splitWords(l, w)) return fail("unterminated quote");
        if (w.empty()) continue;
        // What only looks, and the date, which the fuzzer's clock pins, take no bytes.
        if (w[0] == "dump" || w[0] == "draw" || w[0] == "printer" || w[0] == "date" || w[0] == "start") continue;
        script.push_back(w);
        numbers.push_back(n);
    }
    std::size_t first = 0;
    char sep = ',';
    if (!script.empty() && script[0][0] == "locale") {
        sep = script[0].size() == 2 && script[0][1] == "." ? '.' : ',';
        first = 1;
    }
    actionBytes.push_back(sep == '.' ? 1 : 0);
    begin();
    for (std::size_t k = first; k < script.size(); ++k) {
        const auto& w = script[k];
        n = numbers[k];
        const std::string& verb = w[0];
        if (verb == "answer") {
            static const std::map<std::string, MsgAnswer> names = {
                {"OK", MsgAnswer::OK}, {"Peruuta", MsgAnswer::Cancel}, {"Kyllä", MsgAnswer::Yes}, {"Ei", MsgAnswer::No}};
            if (w.size() != 2 || !names.count(w[1])) return fail("unknown answer");
            answers.push_back(names.at(w[1]));
            continue;
        }
        if (verb == "failprint") {
            failNext = true;
            continue;
        }
        if (w.size() < 2) return fail(verb + " needs an argument");
        std::deque<std::uint8_t> bytes;
        const auto dot = w[1].find('.');
        Form* form = app().findLoadedForm(w[1].substr(0, dot));
        Control* control = nullptr;
        if (form && dot != std::string::npos) {
            const std::string rest = w[1].substr(dot + 1);
            const auto paren = rest.find('(');
            control = paren == std::string::npos
                          ? form->findControl(rest)
                          : form->findControl(rest.substr(0, paren), std::atoi(rest.c_str() + paren + 1));
        }
        auto all = usableControls([](Control&) { return true; });
        std::string expect = verb + " " + w[1];
        if (verb == "check") {
            if (!control || control->kind() != ControlKind::CheckBox || w.size() != 3) return fail("not a check box");
            if (static_cast<CheckBox*>(control)->Value() == std::atoi(w[2].c_str())) continue;
            expect = "click " + w[1];
        }
        if (verb == "click" || verb == "check") {
            if (!control && dot == std::string::npos) {  // a window's background
                const int i = indexIn(shownWindows(), form);
                if (i < 0) return fail(w[1] + " is not shown");
                bytes = {15, 0};
                pushPick(bytes, i, shownWindows().size());
            } else {
                const int i = indexIn(all, control);
                if (i < 0) return fail(w[1] + " cannot be clicked now");
                bytes = {11};
                pushPick(bytes, i, all.size());
            }
        } else if (verb == "dblclick") {
            const int i = indexIn(all, control);
            if (i < 0) return fail(w[1] + " cannot be clicked now");
            bytes = {15, 1};
            pushPick(bytes, i, all.size());
        } else if (verb == "type") {
            if (w.size() != 3 || !control) return fail("type takes a control and a text");
            const bool box = control->kind() == ControlKind::TextBox;
            auto v = box ? usableControls([](Control& c) { return c.kind() == ControlKind::TextBox; })
                         : usableControls([](Control& c) {
                               return c.kind() == ControlKind::ComboBox &&
                                      static_cast<ComboBox&>(c).style() == ComboBox::Style::Editable;
                           });
            const int i = indexIn(v, control);
            if (i < 0) return fail(w[1] + " cannot be typed into now");
            const auto text = textBytes(w[2]);
            if (text.empty()) return fail("the text cannot be written: " + w[2]);
            bytes = {static_cast<std::uint8_t>(box ? 1 : 3)};
            pushPick(bytes, i, v.size());
            bytes.insert(bytes.end(), text.begin(), text.end());
            expect = typeLines(w[1], w[2]);
        } else if (verb == "pick") {
            auto v = usableControls([](Control& c) { return c.kind() == ControlKind::ComboBox; });
            const int i = indexIn(v, control);
            if (i < 0 || w.size() != 3) return fail(w[1] + " cannot be picked from now");
            auto* cb = static_cast<ComboBox*>(control);
            int entry = -1;
            for (int e = 0; e < cb->ListCount(); ++e)
                if (cb->List(e) == w[2]) entry = e;
            if (entry < 0) return fail("no entry " + w[2]);
            bytes = {4};
            pushPick(bytes, i, v.size());
            pushPick(bytes, entry, static_cast<std::size_t>(cb->ListCount()));
            expect = "pick " + w[1] + " " + quote(w[2]);
        } else if (verb == "key") {
            if (w[1] == "Tab" || w[1] == "Shift+Tab") {
                bytes = {9, static_cast<std::uint8_t>(w[1] == "Tab" ? 0 : 1)};
            } else {
                int i = -1;
                for (std::size_t j = 0; j < std::size(kKeys); ++j)
                    if (w[1] == kKeys[j].name) i = static_cast<int>(j);
                if (i < 0) return fail("no such key in the fuzzer: " + w[1]);
                bytes = {13};
                pushPick(bytes, i, std::size(kKeys));
            }
        } else if (verb == "close") {
            const int i = indexIn(shownWindows(), form);
            if (i < 0) return fail(w[1] + " is not shown");
            bytes = {14};
            pushPick(bytes, i, shownWindows().size());
        } else if (verb == "call") {
            const auto& names = procedures();
            const auto it = std::find(names.begin(), names.end(), w[1]);
            if (it == names.end()) return fail("no procedure " + w[1]);
            bytes = {kCallKind};
            pushPick(bytes, static_cast<int>(it - names.begin()), names.size());
        } else {
            return fail("the fuzzer has no action " + verb);
        }
        actionBytes.insert(actionBytes.end(), bytes.begin(), bytes.end());
        step();
        if (!actionBytes.empty()) return fail("the action left bytes unread");
        if (log_.last() != expect) return fail("the session took \"" + log_.last() + "\"");
        if (program_->paattynyt()) break;
    }
    return true;
}

// MORVIK_FUZZ_ENCODE=SCRIPT MORVIK_FUZZ_SEED=FILE: writes the input that runs the script's
// actions (its answers and failed printouts included) and ends the process.
void writeSeed(const char* script, const char* seed) {
    std::ifstream in(script);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    if (!in.eof()) {
        std::fprintf(stderr, "%s: cannot read\n", script);
        std::exit(2);
    }
    std::deque<std::uint8_t> actionBytes;
    std::deque<MsgAnswer> answers;
    bool failNext = false, starved = false;
    Input input([&](Purpose p) -> std::uint8_t {
        switch (p) {
            case Purpose::Action:
                if (actionBytes.empty()) {
                    starved = true;
                    return 0;
                }
                {
                    const std::uint8_t b = actionBytes.front();
                    actionBytes.pop_front();
                    return b;
                }
            case Purpose::Answer: {
                if (answers.empty()) return 0;  // unscripted: OK, or the first button
                const MsgAnswer a = answers.front();
                answers.pop_front();
                return (a == MsgAnswer::Cancel || a == MsgAnswer::No) ? 1 : 0;
            }
            case Purpose::PrintFailure: {
                const bool f = failNext;
                failNext = false;
                return f ? 1 : 0;
            }
        }
        return 0;
    });
    Log log;
    gLog = &log;
    std::string why;
    bool ok = false;
    {
        Session s(input, log);
        ok = s.encode(lines, actionBytes, answers, failNext, why);
    }
    gLog = nullptr;
    if (ok && starved) ok = false, why = "an action wanted more bytes than its line gave";
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", script, why.c_str());
        log.print();
        std::exit(1);
    }
    std::ofstream out(seed, std::ios::binary);
    out.write(reinterpret_cast<const char*>(input.written.data()), static_cast<std::streamsize>(input.written.size()));
    out.close();  // std::exit below leaves automatic objects as they are
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", seed);
        std::exit(2);
    }
    std::exit(0);
}

}  // namespace

// ---------------------------------------------------------------- the reach report

namespace {

// Controls that no user can reach by design, and why.
const char* exemption(const Form& form, const Control* c) {
    if (form.name() == "Lujtul") return "no control or procedure shows this window (it is only filled)";
    if (!c) return nullptr;
    if (c->kind() == ControlKind::Menu && !c->onClick) return "a menu entry without action";
    if (form.name() == "Devezavi" && c->name() == "Syottokotelo" && (c->index() == 12 || c->index() == 13))
        return "never shown: the start hides it and nothing shows it again";
    if (form.name() == "Taipuma" && c->name() == "Tulosta_nappi")
        return "hidden by its opener; the deflection printout is reached by call";
    return nullptr;
}

// What counts as something to reach: every button, option, check box, list and text box,
// and any other control that answers a click.
bool target(const Control& c) {
    switch (c.kind()) {
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::ComboBox:
        case ControlKind::TextBox:
        case ControlKind::Menu: return true;
        default: return static_cast<bool>(c.onClick) || static_cast<bool>(c.onDblClick);
    }
}

// Notes on windows that no control opens.
const char* windowNote(const std::string& name) {
    if (name == "Halkeama") return ": no control opens it; reached by call";
    if (name == "TulostusKaynnissa") return ": the printing notice, no control opens it; shown while a printout is made";
    return "";
}

// MORVIK_FUZZ_REACH=FILE: at the end of the process, what its sessions reached, one name a line.
void writeReached() {
    const char* path = std::getenv("MORVIK_FUZZ_REACH");
    if (!path || !gReach) return;
    std::ofstream out(path);
    for (const auto& n : gReach->windows) out << "window " << n << "\n";
    for (const auto& n : gReach->controls) out << "control " << n << "\n";
    for (const auto& n : gReach->procedures) out << "procedure " << n << "\n";
}

// MORVIK_FUZZ_REPORT=FILE MORVIK_FUZZ_REACHED=DIR: the reach report from the files of reached
// names in DIR (one from each replaying process). Ends the process: 0 when everything that is
// not exempt was reached, 1 when something was not, 2 when a file cannot be read or written.
[[noreturn]] void writeReachReport(const char* path, const char* reachedDir) {
    Reach all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(reachedDir, ec)) {
        std::ifstream in(entry.path());
        for (std::string l; std::getline(in, l);) {
            const auto blank = l.find(' ');
            if (blank == std::string::npos) continue;
            const std::string kind = l.substr(0, blank), name = l.substr(blank + 1);
            (kind == "window" ? all.windows : kind == "control" ? all.controls : all.procedures).insert(name);
        }
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot read\n", reachedDir);
        std::exit(2);
    }
    WholeProgram whole;
    Application& app = whole.program->app();
    std::ostringstream report, exempt, missing;
    int reached = 0, unreached = 0, exempted = 0;
    auto line = [&](const std::string& what, bool hit, const char* why, const char* note) {
        if (why) {
            ++exempted;
            exempt << "exempt       " << what << ": " << why << (hit ? " (reached all the same)" : "") << "\n";
            return;
        }
        (hit ? reached : unreached)++;
        // A window that no control opens is listed beside the exempt ones, with how it is reached.
        (hit ? (*note ? exempt : report) : missing) << (hit ? "reached      " : "NOT REACHED  ") << what << note
                                                     << "\n";
    };
    for (const std::string& name : whole.program->windowNames()) {
        Form* f = app.formResolver(name);
        if (!f) continue;
        line("window " + name, all.windows.count(name) != 0, exemption(*f, nullptr), windowNote(name));
        for (Control* c : f->controls())
            if (target(*c)) line(nameOf(*c), all.controls.count(nameOf(*c)) != 0, exemption(*f, c), "");
    }
    for (const std::string& p : whole.program->procedureNames())
        line("procedure " + p, all.procedures.count(p) != 0, nullptr, "");
    std::ofstream out(path);
    out << "reach of the corpus: " << reached << " reached, " << unreached << " not reached, " << exempted
        << " exempt\n"
        << missing.str() << exempt.str() << report.str() << (unreached ? "reach: FAILED\n" : "reach: OK\n");
    out.close();
    std::exit(!out ? 2 : unreached ? 1 : 0);
}

}  // namespace

// The program's users run a Finnish desktop, where the C library's LC_NUMERIC has a decimal
// comma: take the locale from the environment as the real program does (Qt sets it from there),
// so a number conversion that follows it shows up here as a broken number.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "");
    const char* script = std::getenv("MORVIK_FUZZ_ENCODE");
    const char* seed = std::getenv("MORVIK_FUZZ_SEED");
    if (script && seed) writeSeed(script, seed);
    // Made once before any run: a run that made it would look to libFuzzer like one that leaks.
    procedures();
    const char* report = std::getenv("MORVIK_FUZZ_REPORT");
    const char* reached = std::getenv("MORVIK_FUZZ_REACHED");
    if (report && reached) writeReachReport(report, reached);
    if (std::getenv("MORVIK_FUZZ_REACH")) {
        static Reach reach;
        gReach = &reach;
        std::atexit(writeReached);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    Log log;
    gLog = &log;
    gIgnored = false;
    {
        Session s(in, log);
        s.run();
    }
    if (std::getenv("MORVIK_FUZZ_TRACE")) log.print();
    gLog = nullptr;
    // Emptied within the run that filled it: libFuzzer reads more allocations than frees in
    // one run as a possible leak and runs the input again to look.
    gCheckedLists.clear();
    return 0;
}
