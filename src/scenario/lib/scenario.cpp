/*
 * Runs a script line by line against a program and writes what comes of it. The first word of a
 * line picks the action, which looks up its window or control by name and drives it through the
 * application's user calls. One Runner holds the program, its scripted services and the output
 * stream, so message box lines fall among the other output in the order they happen. The program
 * is built by the first action that needs it. A line that cannot be carried out prints an error
 * and the run goes on, while an exception ends it.
 */
#include "scenario/lib/scenario.h"

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/text/chars.h"
#include "platform/ui/keys.h"
#include "scenario/lib/recording_printer.h"

namespace scenario {

using namespace platform;

// Blanks part the words, and # starts a comment only where a word would begin: a#b is one word,
// but a #b is just a. A closing quote also ends its word, so "x"y gives x and y. On false, words
// still holds what came before the open quote.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= n) break;
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i];
                if (c == '\\' && i + 1 < n) {
                    char e = line[i + 1];
                    // Any other escaped character stands for itself, which is how a quote or a
                    // backslash gets into a word. A backslash that ends the line is taken
                    // literally, and the word then fails as unclosed.
                    w += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    i += 2;
                    continue;
                }
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w += c;
                ++i;
            }
            if (!closed) return false;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        words.push_back(w);
    }
    return true;
}

namespace {

struct KeySpec {
    int code = 0;
    int shift = 0;
    // Empty when the key carries no character, as with F1 to F12.
    std::optional<char32_t> chr;
};

// Reads either a key name with optional modifiers or the word code and a number. On false, why is
// set and k may be half filled, so the caller must drop it.
bool parseKey(const std::vector<std::string>& w, KeySpec& k, std::string& why) {
    if (w.size() == 3 && w[1] == "code") {
        char* end = nullptr;
        long v = std::strtol(w[2].c_str(), &end, 10);
        // The end pointer must reach the terminator, so 12x is refused. A number too large for
        // long comes back as its limit and fails the range test.
        if (w[2].empty() || !end || *end || v < 0 || v > 255) {
            why = "bad key code";
            return false;
        }
        k.code = static_cast<int>(v);
        // This form takes no modifiers, hence the shift of 0.
        k.chr = keys::keyCharacter(k.code, 0);
        return true;
    }
    if (w.size() != 2) {
        why = "key needs one name";
        return false;
    }
    std::string name = w[1];
    // Modifiers: Shift+, Ctrl+, Alt+ in any order.
    for (;;) {
        // Each round strips one prefix: Ctrl+Shift+A becomes Shift+A, then A, with both bits set.
        // A prefix with nothing after it leaves an empty name, which ends as an unknown key.
        if (name.rfind("Shift+", 0) == 0) {
            k.shift |= keys::ShiftMask;
            name = name.substr(6);
        } else if (name.rfind("Ctrl+", 0) == 0) {
            k.shift |= keys::CtrlMask;
            name = name.substr(5);
        } else if (name.rfind("Alt+", 0) == 0) {
            k.shift |= keys::AltMask;
            name = name.substr(4);
        } else {
            break;
        }
    }
    static const std::map<std::string, int> named = {
        {"Tab", keys::Tab},       {"Enter", keys::Enter},   {"Backspace", keys::Backspace},
        {"Escape", keys::Escape}, {"Delete", keys::Delete}, {"Insert", keys::Insert},
        {"Left", keys::Left},     {"Right", keys::Right},   {"Up", keys::Up},
        {"Down", keys::Down},     {"Home", keys::Home},     {"End", keys::End},
        {"Space", keys::Space},   {"PageUp", keys::PageUp}, {"PageDown", keys::PageDown},
    };
    // The names are matched exactly, case included, and are tried before single characters.
    if (auto it = named.find(name); it != named.end()) {
        k.code = it->second;
        k.chr = keys::keyCharacter(k.code, k.shift);
        return true;
    }
    // Two characters are needed so that F alone stays a letter. F12 gives F1 + 11; F13 falls
    // through and is refused below, as it is not a single character.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12) {
            k.code = keys::F1 + n - 1;
            return true;
        }
    }
    std::u32string u = toU32(name);
    if (u.size() == 1) {
        char32_t c = u[0];
        // The key code follows the capital, so a and A both give 65, while the character keeps the
        // case: a types a, Shift+a types A. Only a to z are folded; ä keeps its own code point as
        // its code.
        char32_t upper = (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
        k.code = static_cast<int>(upper);
        // A letter or a digit is its key; any other character is typed as it is.
        const bool key = (upper >= U'A' && upper <= U'Z') || (c >= U'0' && c <= U'9');
        // With Alt or Ctrl held, keyCharacter decides what a letter or digit carries, and any
        // other character carries none.
        if (k.shift & (keys::AltMask | keys::CtrlMask)) k.chr = key ? keys::keyCharacter(k.code, k.shift) : std::nullopt;
        else k.chr = (k.shift & keys::ShiftMask) ? upper : c;
        return true;
    }
    why = "unknown key " + name;
    return false;
}

struct ControlName {
    std::string window;
    std::string control;  // empty: the window itself
    // -1 means that no index was given.
    int index = -1;
    bool all = false;     // C(*)
};

// W names a window, W.C a control, W.C(2) one element and W.C(*) a whole array. Pass a fresh
// ControlName: fields that the text does not mention keep their old values.
bool parseControlName(const std::string& s, ControlName& n, std::string& why) {
    auto dot = s.find('.');
    // Without a dot the count is npos, so the whole text becomes the window's name.
    n.window = s.substr(0, dot);
    if (n.window.empty()) {
        why = "no window named";
        return false;
    }
    if (dot == std::string::npos) return true;
    std::string rest = s.substr(dot + 1);
    auto paren = rest.find('(');
    if (paren == std::string::npos) {
        n.control = rest;
    } else {
        // A parenthesis was found, so rest is not empty and back() has a character to read.
        if (rest.back() != ')') {
            why = "bad index in " + s;
            return false;
        }
        n.control = rest.substr(0, paren);
        // The 2 takes off both parentheses: C(12) has size 5 and paren 1, so 5 - 1 - 2 leaves the
        // two characters 12.
        std::string idx = rest.substr(paren + 1, rest.size() - paren - 2);
        if (idx == "*") {
            n.all = true;
        } else {
            char* end = nullptr;
            long v = std::strtol(idx.c_str(), &end, 10);
            if (idx.empty() || !end || *end || v < 0 || v > 32767) {
                why = "bad index in " + s;
                return false;
            }
            n.index = static_cast<int>(v);
        }
    }
    if (n.control.empty()) {
        why = "no control named in " + s;
        return false;
    }
    return true;
}

class Runner {
public:
    // The factory is kept by reference and must outlive the runner. The handler captures this, and
    // the services are handed out by address, so a Runner must stay where it was built.
    Runner(std::ostream& out, const ProgramFactory& factory)
        : out_(out), factory_(factory), boxes_(false) {
        boxes_.onShown = [this](const ScriptedMessageBoxes::Shown& s) {
            out_ << "msgbox " << quoted(s.title) << " " << quoted(s.text) << " -> " << answerText(s.answer);
            if (!s.scripted) out_ << " (unscripted)";
            out_ << "\n";
        };
    }

    // Carries out one line. A failure is only printed, so later lines still run and the exit
    // status is not touched; exceptions pass through to runScenario.
    void line(int number, const std::string& text) {
        std::vector<std::string> w;
        if (!splitWords(text, w)) return error(number, "unterminated quote");
        if (w.empty()) return;
        std::string why;
        if (!dispatch(w, why)) error(number, why);
        // Looked at after each action, since any of them may have ended the program. The flag
        // keeps the message to one, even when later actions are refused.
        if (program_ && program_->app().endRequested && !endReported_) {
            endReported_ = true;
            out_ << "program ended\n";
        }
    }

    void finish() {
        // A scenario with no action still starts the program.
        ensureStarted();
    }

private:
    std::ostream& out_;
    const ProgramFactory& factory_;
    ScriptedMessageBoxes boxes_;
    FixedClock clock_;
    RecordingPrinter printSink_;
    RecordingScreenCopies screenCopies_;
    Locale locale_;
    // Declared after the services whose addresses it receives, so it is destroyed before them.
    std::unique_ptr<Program> program_;
    bool endReported_ = false;
    bool failNextPrint_ = false;

    void error(int number, const std::string& why) { out_ << "error: line " << number << ": " << why << "\n"; }

    // Builds and starts the program on the first call and returns the same one afterwards.
    // Everything that needs the program goes through here, so a script may leave out the start
    // line.
    Program& ensureStarted() {
        if (!program_) {
            Environment env;
            env.services.messageBoxes = &boxes_;
            env.services.clock = &clock_;
            env.services.printSink = &printSink_;
            env.services.screenCopies = &screenCopies_;
            // The locale is copied at this point, so a later change would not reach the program;
            // that is why the locale action is refused once it exists.
            env.locale = locale_;
            // failprint: the next printout fails, a screen copy or a document alike.
            auto takeFailure = [this] {
                // Reading the flag also clears it, so one failprint spoils one printout and the
                // next succeeds.
                const bool f = failNextPrint_;
                failNextPrint_ = false;
                return f;
            };
            // Both sinks get the same function and thus share the flag: whichever prints first
            // uses it up.
            printSink_.failNext = takeFailure;
            screenCopies_.failNext = takeFailure;
            program_ = factory_(env);
            program_->start();
        }
        return *program_;
    }

    // Starts the program if needed. A null result comes with its reason in why.
    Form* window(const std::string& name, std::string& why) {
        Application& app = ensureStarted().app();
        // After the end nothing is created any more.
        Form* f = app.endRequested ? app.findLoadedForm(name) : app.referenceForm(name);
        if (!f) why = "no window " + name;
        return f;
    }

    Control* control(const ControlName& n, std::string& why) {
        Form* f = window(n.window, why);
        if (!f) return nullptr;
        Control* c = f->findControl(n.control, n.index);
        if (!c) why = "no control " + n.window + "." + n.control + (n.index >= 0 ? "(" + std::to_string(n.index) + ")" : "");
        return c;
    }

    // Refuses a bare window and C(*), because a user action needs one target. The click action
    // counts on null for a bare window to try the background instead.
    Control* controlArg(const std::vector<std::string>& w, std::size_t i, std::string& why) {
        if (w.size() <= i) {
            why = "missing control name";
            return nullptr;
        }
        ControlName n;
        if (!parseControlName(w[i], n, why)) return nullptr;
        if (n.all || n.control.empty()) {
            why = "name one control";
            return nullptr;
        }
        return control(n, why);
    }

    // Stands in for what a person could reach: the window must be shown, and the control must be
    // effectively visible and enabled. A control that is both hidden and disabled is reported as
    // not visible.
    bool usable(Control& c, std::string& why) {
        if (!c.form().Visible() || !c.effectivelyVisible()) {
            why = c.form().name() + "." + c.fullName() + " is not visible";
            return false;
        }
        if (!c.effectivelyEnabled()) {
            why = c.form().name() + "." + c.fullName() + " is disabled";
            return false;
        }
        return true;
    }

    // Every property of the control, or only the one named; false when it has no such property.
    bool dumpControl(const Control& c, const std::string& only = {}) {
        bool found = false;
        for (const auto& [prop, value] : c.properties()) {
            if (!only.empty() && prop != only) continue;
            out_ << c.form().name() << "." << c.fullName() << "." << prop << " = " << value << "\n";
            found = true;
        }
        return found;
    }

    // On false, why holds the reason that line() prints. The returns of the form why = text, false
    // use the comma operator: the text is stored, then false is returned. The verbs that only set
    // up services come before the program is started, so they can affect its start too.
    bool dispatch(const std::vector<std::string>& w, std::string& why) {
        const std::string& verb = w[0];
        if (verb == "locale") {
            if (program_) return why = "locale must come before the first action", false;
            if (w.size() != 2 || (w[1] != "," && w[1] != ".")) return why = "locale takes , or .", false;
            locale_.decimalSeparator = w[1][0];
            return true;
        }
        if (verb == "date") {
            if (w.size() != 2) return why = "date takes dd-mm-yyyy", false;
            // The program holds the clock's address, so the date can be set before the start and
            // moved during the run.
            clock_.set(w[1]);
            return true;
        }
        if (verb == "answer") {
            if (w.size() != 2) return why = "answer takes one button", false;
            static const std::map<std::string, MsgAnswer> answers = {
                {"OK", MsgAnswer::OK}, {"Peruuta", MsgAnswer::Cancel}, {"Kyllä", MsgAnswer::Yes}, {"Ei", MsgAnswer::No}};
            auto it = answers.find(w[1]);
            if (it == answers.end()) return why = "unknown answer " + w[1], false;
            // Answers can be queued before the start, ready for boxes shown while the program
            // starts.
            boxes_.queue(it->second);
            return true;
        }
        if (verb == "start") {
            ensureStarted();
            return true;
        }
        // Every verb from here on starts the program, even one that turns out to be unknown.
        Program& p = ensureStarted();
        Application& app = p.app();
        // These three only report, so they still work on what the ended program left behind.
        if (app.endRequested && verb != "dump" && verb != "printer" && verb != "windows")
            return why = "the program has ended", false;
        if (verb == "click") {
            Control* c = controlArg(w, 1, why);
            if (!c) {
                // A window's background.
                ControlName n;
                // controlArg also fails for a bad name or a missing control. Only a name that
                // parses with no control part is a window; for the others the reason already in
                // why is returned.
                if (w.size() == 2 && parseControlName(w[1], n, why) && n.control.empty()) {
                    // Drops the reason left by controlArg, which does not apply to a window.
                    why.clear();
                    Form* f = window(n.window, why);
                    if (!f) return false;
                    if (!f->Visible()) return why = n.window + " is not visible", false;
                    app.userClickForm(*f);
                    return true;
                }
                return false;
            }
            if (!usable(*c, why)) return false;
            app.userClick(*c);
            return true;
        }
        if (verb == "dblclick") {
            Control* c = controlArg(w, 1, why);
            if (!c || !usable(*c, why)) return false;
            app.userDoubleClick(*c);
            return true;
        }
        if (verb == "type") {
            if (w.size() != 3) return why = "type takes a control and a text", false;
            Control* c = controlArg(w, 1, why);
            if (!c || !usable(*c, why)) return false;
            // The text goes to whatever has the focus, so the control is clicked first. Handlers
            // may move the focus elsewhere or refuse it, hence the check before typing.
            app.userClick(*c);
            if (app.focusedControl() != c) return why = "the focus did not reach " + w[1], false;
            app.userType(w[2]);
            return true;
        }
        if (verb == "key") {
            KeySpec k;
            if (!parseKey(w, k, why)) return false;
            // Tab is let through without a focused control, with or without modifiers, as it can
            // be the key that gives the focus.
            if (!app.focusedControl() && k.code != keys::Tab) return why = "no control has the focus", false;
            app.userKey(k.code, k.shift, k.chr);
            return true;
        }
        if (verb == "pick") {
            if (w.size() != 3) return why = "pick takes a list and an entry", false;
            Control* c = controlArg(w, 1, why);
            if (!c || !usable(*c, why)) return false;
            if (c->kind() != ControlKind::ComboBox) return why = w[1] + " is not a list", false;
            auto& cb = static_cast<ComboBox&>(*c);
            // The text must match in full. Of equal entries the first is picked, because the loop
            // stops there.
            for (int i = 0; i < cb.ListCount(); ++i) {
                if (cb.List(i) == w[2]) {
                    app.userPick(cb, i);
                    return true;
                }
            }
            return why = "no entry " + quoted(w[2]) + " in " + w[1], false;
        }
        if (verb == "check") {
            if (w.size() != 3 || (w[2] != "0" && w[2] != "1")) return why = "check takes a check box and 0 or 1", false;
            Control* c = controlArg(w, 1, why);
            if (!c || !usable(*c, why)) return false;
            if (c->kind() != ControlKind::CheckBox) return why = w[1] + " is not a check box", false;
            // The box is clicked, not set, so its handlers run as for a person. When it already
            // has the wanted value nothing is clicked and no handler runs. stoi cannot fail, since
            // only 0 and 1 get this far.
            if (static_cast<CheckBox*>(c)->Value() != std::stoi(w[2])) app.userClick(*c);
            return true;
        }
        if (verb == "close") {
            if (w.size() != 2) return why = "close takes a window", false;
            Form* f = window(w[1], why);
            if (!f) return false;
            app.userClose(*f);
            return true;
        }
        if (verb == "call") {
            if (w.size() != 2) return why = "call takes Window.Procedure", false;
            auto dot = w[1].find('.');
            if (dot == std::string::npos) return why = "call takes Window.Procedure", false;
            // Split at the first dot; a further dot stays in the procedure's name. The program
            // supplies the reason when it knows no such procedure.
            return p.call(w[1].substr(0, dot), w[1].substr(dot + 1), why);
        }
        if (verb == "dump") {
            if (w.size() >= 2 && w[1] == "state") {
                if (w.size() == 2) return why = "dump state needs names", false;
                bool ok = true;
                // A missing name does not stop the loop: the others are still printed, and why
                // ends up naming the last one missing.
                for (std::size_t i = 2; i < w.size(); ++i) {
                    std::string value;
                    if (p.state(w[i], value)) {
                        out_ << "state " << w[i] << " = " << value << "\n";
                    } else {
                        ok = false;
                        why = "no state variable " + w[i];
                    }
                }
                return ok;
            }
            if (w.size() != 2) return why = "dump takes one name", false;
            // W.C.Property (or W.C(i).Property, W.C(*).Property) narrows the dump to one property.
            std::string name = w[1], property;
            // Only a second dot marks a property. In W.C(2).Text the dots are at 1 and 6, which
            // gives the property Text of W.C(2). With one dot, first equals last and the name
            // stays whole, to be settled below.
            const auto first = name.find('.'), last = name.rfind('.');
            if (first != std::string::npos && last != first) {
                property = name.substr(last + 1);
                name = name.substr(0, last);
                if (property.empty()) return why = "no property named in " + w[1], false;
            }
            ControlName n;
            if (!parseControlName(name, n, why)) return false;
            Form* f = window(n.window, why);
            if (!f) return false;
            if (n.control.empty()) {
                for (const auto& [prop, value] : f->properties())
                    out_ << f->name() << "." << prop << " = " << value << "\n";
                for (Control* c : f->controls()) dumpControl(*c);
                return true;
            }
            if (n.all) {
                // The elements are printed as they are reached, so when one lacks the property,
                // the lines of those before it have already been written.
                auto arr = f->findArray(n.control);
                if (arr.empty()) return why = "no control array " + name, false;
                for (Control* c : arr)
                    if (!dumpControl(*c, property)) return why = "no property " + w[1], false;
                return true;
            }
            // W.X can mean a control or a property of the window, and a control of that name wins.
            // If neither exists, the lookup below fails and gives the reason.
            if (property.empty() && n.index < 0 && !f->findControl(n.control)) {
                // W.Property: one property of the window itself.
                for (const auto& [prop, value] : f->properties())
                    if (prop == n.control) {
                        out_ << f->name() << "." << prop << " = " << value << "\n";
                        return true;
                    }
            }
            Control* c = control(n, why);
            if (!c) return false;
            if (!dumpControl(*c, property)) return why = "no property " + w[1], false;
            return true;
        }
        if (verb == "draw") {
            if (w.size() != 2) return why = "draw takes a window or a picture box", false;
            ControlName n;
            if (!parseControlName(w[1], n, why)) return false;
            const Surface* s = nullptr;
            if (n.control.empty()) {
                s = window(n.window, why);
            } else {
                Control* c = control(n, why);
                // When the control is missing, control() has set why and s stays null, so the test
                // below returns false with that reason.
                if (c && c->kind() != ControlKind::PictureBox) return why = w[1] + " is not a picture box", false;
                if (c) s = static_cast<PictureBox*>(c);
            }
            if (!s) return false;
            for (const std::string& l : s->dump()) out_ << w[1] << ": " << l << "\n";
            return true;
        }
        if (verb == "printer") {
            // Nothing is cleared, so each printer line lists all pages and screen copies since the
            // start again.
            for (const std::string& l : printSink_.dumpLines()) out_ << "printer: " << l << "\n";
            for (std::size_t i = 0; i < screenCopies_.printed.size(); ++i) {
                out_ << "printer: screen copy of " << screenCopies_.printed[i] << "\n";
                // printed and shown run in parallel: entry i of both belongs to the same copy.
                for (const std::string& l : screenCopies_.shown[i]) out_ << "printer:   " << l << "\n";
            }
            return true;
        }
        if (verb == "windows") {
            // The windows loaded so far, in load order: which ones exist is part of a state.
            if (w.size() != 1) return why = "windows takes no arguments", false;
            for (const Form* f : app.forms())
                out_ << "window " << f->name() << (f->Visible() ? " shown" : " hidden") << "\n";
            return true;
        }
        if (verb == "failprint") {
            if (w.size() != 1) return why = "failprint takes no arguments", false;
            // Stays set until a printout uses it. Two failprint lines in a row therefore still
            // fail only one.
            failNextPrint_ = true;
            return true;
        }
        why = "unknown action " + verb;
        return false;
    }
};

}  // namespace

// Lines are counted from 1, blank ones and comments included, so that messages match the script.
// Refused actions leave the result at 0; a caller has to find them in the output.
int runScenario(std::istream& in, std::ostream& out, const ProgramFactory& factory) {
    Runner runner(out, factory);
    std::string text;
    int number = 0;
    try {
        while (std::getline(in, text)) {
            ++number;
            // getline leaves the carriage return of a CRLF ending, which would otherwise become
            // part of the last word.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            runner.line(number, text);
        }
        // Inside the try because it may start the program, and the start can throw. The number
        // reported is then that of the last line read.
        runner.finish();
    } catch (const RunawayRecursion& e) {
        // Tried before the general handler, so that a runaway chain has its own status, 3 instead
        // of 2.
        out << "failed: line " << number << ": " << e.what() << "\n";
        return 3;
    } catch (const std::exception& e) {
        out << "failed: line " << number << ": " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace scenario
