// Robustness fuzzer over the headless program.
//
// The input bytes are read as a short session of user actions on a fresh program object:
// texts typed into the input boxes, the face boxes and the editable lists, list picks,
// section-type choices, the calculate button, Tab, other keys, clicks on any control of any
// shown window, closed windows, and the answers to whatever message boxes come up. After
// every action it checks what a user could see (a drawing only when it changed):
//   - no number that came out as "NaN", "Inf" or "1.#" in any text (boxes, lists, labels,
//     captions, tooltips, message boxes, the texts of every display list, printed pages);
//   - no non-finite coordinate in any drawing operation, in any scale a drawing was made
//     under, in what goes to the painter, or in the geometry of a control;
//   - no action that takes longer than a second of processor time.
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
// Build and run (the CI step in .ci/run does the same for 10000 runs):
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DMORVIK_WITH_QT=OFF \
//         -DMORVIK_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DMORVIK_FUZZ=ON
//   cmake --build build-fuzz --target morvik_fuzz
//   cp -r fuzz/corpus /tmp/c && build-fuzz/fuzz/morvik_fuzz -fork=8 -max_len=512 /tmp/c
//   build-fuzz/fuzz/morvik_fuzz crash-...        (replays one input and prints its session)
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/ohjelma.h"
#include "input/devezavi.h"
#include "platform/text/chars.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_services.h"

using namespace platform;

namespace {

// ---------------------------------------------------------------- input

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
    bool done() const { return i_ >= n_; }
    // The next byte; 0 once the input is used up.
    std::uint8_t byte() { return i_ < n_ ? p_[i_++] : 0; }
    // A choice among count things (count > 0).
    int pick(std::size_t count) { return count ? static_cast<int>(byte() % count) : 0; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// ---------------------------------------------------------------- session log

// The session in the scenario runner's language, printed with a finding.
class Log {
public:
    void line(std::string s) { lines_.push_back(std::move(s)); }
    void answer(MsgAnswer a) { answers_.push_back(std::string("answer ") + answerText(a)); }
    // An action's line goes after the answers given while it ran: a scenario queues them first.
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

std::string quote(const std::string& s) { return quoted(s); }  // as the scenario runner reads it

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

// The revision each drawing had when it was last checked: a drawing is checked again only
// once it has changed (a revision stands for one content only), so that the time limit
// measures the program and not these checks.
std::unordered_map<const DisplayList*, std::uint64_t>* gChecked = nullptr;

NO_COVERAGE void checkDisplayList(const DisplayList& list, const Where& where) {
    if (gChecked) {
        auto [it, fresh] = gChecked->try_emplace(&list, list.revision());
        if (!fresh && it->second == list.revision()) return;
        it->second = list.revision();
    }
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

// ---------------------------------------------------------------- services

class Answers : public MessageBoxService {
public:
    explicit Answers(Input& in) : in_(in) {}
    MsgAnswer show(const std::string& text, const std::optional<std::string>& title, MsgButtons buttons) override {
        checkText(text, {nullptr, nullptr, "a message box's text"});
        if (title) checkText(*title, {nullptr, nullptr, "a message box's title"});
        ++shown;
        const bool first = (in_.byte() & 1) == 0;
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

class Pages : public PrintSink {
public:
    bool deliver(const std::vector<PrintedPage>& pages) override {
        for (const PrintedPage& p : pages) checkDisplayList(p.list, {nullptr, nullptr, "a printed page"});
        return true;
    }
};

class ScreenCopies : public ScreenCopyService {
public:
    bool printScreenCopy(Form&) override { return true; }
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

// ---------------------------------------------------------------- a session

class Session {
public:
    Session(Input& in, Log& log) : in_(in), log_(log), answers_(in) {}

    void run() {
        const char sep = (in_.byte() & 1) ? '.' : ',';
        log_.line(std::string("locale ") + sep);
        locale_.decimalSeparator = sep;
        start();
        int actions = 0;
        while (!in_.done() && actions < 200 && !gIgnored) {
            ++actions;
            if (program_->paattynyt()) {
                log_.line("# the program ended; a new one starts");
                start();
                continue;
            }
            step();
        }
    }

private:
    Input& in_;
    Log& log_;
    Answers answers_;
    FixedClock clock_;
    Pages pages_;
    ScreenCopies copies_;
    Locale locale_;
    std::unique_ptr<morvik::Ohjelma> program_;
    const bool trace_ = std::getenv("MORVIK_FUZZ_TRACE") != nullptr;
    long long lastMs_ = 0;

    Application& app() { return program_->app(); }

    void start() {
        program_.reset();
        Services s;
        s.messageBoxes = &answers_;
        s.clock = &clock_;
        s.printSink = &pages_;
        s.screenCopies = &copies_;
        program_ = std::make_unique<morvik::Ohjelma>(s, locale_);
        log_.begin("start");
        timed("start", [&] { program_->kaynnista(); });
        log_.end();
    }

    template <class F>
    void timed(const std::string& what, F&& action) {
        // CPU time of this process, not wall time: a loaded machine must not turn a
        // fast action into a finding.
        const std::clock_t t0 = std::clock();
        try {
            action();
        } catch (const RunawayRecursion& e) {
            finding(what + ": a runaway chain of handlers: " + e.what());
        } catch (const std::exception& e) {
            finding(what + ": an exception escaped the program: " + e.what());
        }
        const long long ms = static_cast<long long>(std::clock() - t0) * 1000 / CLOCKS_PER_SEC;
        if (ms > 1000) finding(what + ": took " + std::to_string(ms) + " ms");
        lastMs_ = ms;
        checkWindows(app());
    }

    void act(const std::string& line, const std::function<void()>& action) {
        log_.begin(line);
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
        act(typeLines(nameOf(*c), text), [&] {
            app().userClick(*c);
            if (app().focusedControl() == c) app().userType(text);
        });
    }

    void click(Control* c) {
        if (!c || !c->effectivelyVisible() || !c->effectivelyEnabled() || !c->form().Visible()) return;
        act("click " + nameOf(*c), [&] { app().userClick(*c); });
    }

    void key(const char* name, int code, int shift, std::optional<char32_t> chr) {
        if (!app().focusedControl() && code != keys::Tab) return;
        act(std::string("key ") + name, [&] { app().userKey(code, shift, chr); });
    }

    void step() {
        morvik::Devezavi* dz = mainWindow();
        switch (in_.byte() % 16) {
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
                struct K {
                    const char* name;
                    int code, shift;
                    std::optional<char32_t> chr;
                };
                static const K ks[] = {
                    {"Enter", keys::Enter, 0, U'\r'},        {"Escape", keys::Escape, 0, char32_t(27)},
                    {"Backspace", keys::Backspace, 0, U'\b'}, {"Delete", keys::Delete, 0, std::nullopt},
                    {"F1", keys::F1, 0, std::nullopt},        {"Up", keys::Up, 0, std::nullopt},
                    {"Down", keys::Down, 0, std::nullopt},    {"Home", keys::Home, 0, std::nullopt},
                    {"End", keys::End, 0, std::nullopt},      {"Ctrl+C", 'C', keys::CtrlMask, char32_t(3)},
                    {"Ctrl+V", 'V', keys::CtrlMask, char32_t(22)}, {"Ctrl+X", 'X', keys::CtrlMask, char32_t(24)},
                    {"Alt+A", 'A', keys::AltMask, std::nullopt},   {"Alt+L", 'L', keys::AltMask, std::nullopt},
                    {"Alt+E", 'E', keys::AltMask, std::nullopt},   {"Alt+I", 'I', keys::AltMask, std::nullopt},
                    {"Alt+H", 'H', keys::AltMask, std::nullopt},   {"Alt+O", 'O', keys::AltMask, std::nullopt},
                    {"Alt+T", 'T', keys::AltMask, std::nullopt},   {"Alt+P", 'P', keys::AltMask, std::nullopt},
                };
                const K& k = ks[in_.pick(sizeof(ks) / sizeof(ks[0]))];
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

}  // namespace

// The program's users run a Finnish desktop, where the C library's LC_NUMERIC has a decimal
// comma: take the locale from the environment as the real program does (Qt sets it from there),
// so a number conversion that follows it shows up here as a broken number.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    Log log;
    gLog = &log;
    gIgnored = false;
    std::unordered_map<const DisplayList*, std::uint64_t> checked;
    gChecked = &checked;
    {
        Session s(in, log);
        s.run();
    }
    if (std::getenv("MORVIK_FUZZ_TRACE")) log.print();
    gLog = nullptr;
    gChecked = nullptr;
    return 0;
}
