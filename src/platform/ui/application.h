#pragma once
// The application: the services, the loaded windows, the keyboard focus and the
// event dispatch. The Qt front end and the tests drive the program only through
// the user entry points below; the program's own code uses the code-side calls
// (SetFocus, MsgBox, ...). Everything runs on one thread.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/draw/printer.h"
#include "platform/text/numbers.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace platform {

// Thrown when a chain of event handlers nests without end; a test fails loudly
// on it instead of overflowing the stack.
class RunawayRecursion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Services {
    MessageBoxService* messageBoxes = nullptr;
    ClockService* clock = nullptr;
    PrintSink* printSink = nullptr;
    ScreenCopyService* screenCopies = nullptr;
    // Without it no window is given a place: the window system places them all.
    ScreenService* screen = nullptr;
};

class Application {
public:
    explicit Application(Services services, Locale locale = {});
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const Locale& locale() const { return locale_; }
    char decimalSeparator() const { return locale_.decimalSeparator; }

    // ---- Services used by the program's code ----
    // A message box; an omitted title shows the program's name.
    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                     const std::optional<std::string>& title = std::nullopt);
    std::string today();
    Printer& printer() { return printer_; }
    // Prints the window as a screen copy; false when it failed.
    bool printScreenCopy(Form& form);
    // How many message boxes have been shown so far.
    long messageBoxCount() const { return messageBoxCount_; }

    // ---- Windows ----
    const std::vector<Form*>& forms() const { return forms_; }  // loaded, in load order
    Form* findLoadedForm(const std::string& name) const;
    // Resolves a window by name as a reference in code does (creating it on first
    // reference); the program installs it. Returns nullptr for an unknown name.
    std::function<Form*(const std::string&)> formResolver;
    Form* referenceForm(const std::string& name);
    Form* activeForm() const { return activeForm_; }
    // Windows in front-to-back order (shown ones first).
    const std::vector<Form*>& zOrder() const { return zOrder_; }
    Control* focusedControl() const;
    // Set by the program's exit routine; the front end quits when it sees it.
    bool endRequested = false;

    // ---- User entry points (what a person does) ----
    // A mouse click on a control: focus events first when it takes the focus from
    // another control, then Click. A click on a label, a frame or the focused
    // control gives Click only. Disabled or hidden controls ignore it.
    void userClick(Control& c);
    void userDoubleClick(Control& c);
    // A click on a window's background.
    void userClickForm(Form& f);
    // A key on the focused control: KeyDown, then KeyPress for keys that give a
    // character (chr), then the character lands in the text when applyText is
    // set. Tab moves the focus; Alt+letter clicks the control with that
    // accelerator. Returns the final character code (0 when cancelled or when the
    // key gives none). With applyText the box's UserEdit follows the key. The Qt
    // front end passes applyText = false, lets its widget apply the key and then
    // reports it through userTextEdited or userKeyApplied.
    int userKey(int keyCode, int shift, std::optional<char32_t> chr, bool applyText = true);
    // A key the front end's widget has applied without changing the text the model
    // holds: the box's UserEdit runs (the model's own KeyPress may have changed it).
    void userKeyApplied(Control& c);
    // Types a text key by key into the focused control.
    void userType(const std::string& utf8);
    // Tab / Shift+Tab: focus to the next control in TabIndex order, no Click.
    void userTab(bool backwards = false);
    // Picks entry i of a list as a user does (focus to the list, then Click).
    void userPick(ComboBox& c, int i);
    // The text of a box or an editable list as a widget reports it after it has
    // applied a key itself or edited it on its own: the text, then UserEdit, or, for a
    // control that does not have its window's focus, its EditWithoutFocus.
    void userTextEdited(Control& c, const std::string& text);
    // Closing a window by its title-bar box.
    void userClose(Form& f);
    // A window brought to the front by the user (no focus events).
    void userActivate(Form& f);

    // ---- Used by the platform's own classes ----
    void raise(Form& form, const std::function<void()>& handler);
    void setFocus(Control& c);
    void formShown(Form& f, bool firstTime);
    void formHidden(Form& f);
    void formCreated(Form& f);
    void formDestroyed(Form& f);
    void controlDestroyed(Control& c);
    std::string& clipboard() { return clipboard_; }
    // Takes an unloaded window; it is freed when no handler runs any more.
    void retire(std::unique_ptr<Form> form);

    static constexpr int kMaxEventDepth = 200;

private:
    struct FocusChange {
        Control* from = nullptr;
        Control* to = nullptr;
        bool cancelled = false;
        Control* redirect = nullptr;
    };
    // Moves the focus as a user action does; false when a LostFocus handler kept
    // it or showed a message box (a pending click is then dropped).
    bool moveFocus(Control& target);
    void activate(Form& f);
    // Gives a window its place on the screen at its first showing (placement.h).
    void placeOnScreen(Form& f);
    std::vector<Control*> tabOrder(Form& f) const;

    Locale locale_;
    Services services_;
    Printer printer_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;
    Form* activeForm_ = nullptr;
    std::vector<FocusChange*> focusChanges_;
    long messageBoxCount_ = 0;
    int depth_ = 0;
    std::string clipboard_;
    std::vector<std::unique_ptr<Form>> retired_;
    void freeRetired();
};

}  // namespace platform
