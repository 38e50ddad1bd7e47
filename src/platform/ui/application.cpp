/*
 * Turns user actions on windows and controls (clicks, keys, tabs, picks, edits) into focus moves
 * and event handler calls. The entry points check that a control can be used where that matters,
 * bring its form to the front, move the focus through moveFocus and then run the handler through
 * raise. raise counts the nesting depth, and forms given to retire are destroyed only when that
 * depth is back at zero. The z-order list, the active form and the stack of pending focus changes
 * are shared by these paths, so destroyed forms and controls must be reported here to be taken out
 * of them.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <cmath>

#include "platform/text/chars.h"
#include "platform/ui/keys.h"
#include "platform/ui/placement.h"

namespace platform {

Application::Application(Services services, Locale locale)
    : locale_(locale), services_(services), printer_(services.printSink) {
    // The printer gets the address of the member, not of the parameter, which ends with this
    // constructor.
    printer_.setLocale(&locale_);
}

Application::~Application() = default;

void retire(Application& app, std::unique_ptr<Form> form) { app.retire(std::move(form)); }

// Takes ownership of the form. The object itself must outlive any handler still on the call stack,
// since that handler may be one of its own; at depth 0 it is destroyed at once.
void Application::retire(std::unique_ptr<Form> form) {
    Form* f = form.get();
    // Out of every list at once: an unloaded window is gone for the program.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), f), zOrder_.end());
    if (activeForm_ == f) activeForm_ = zOrder_.empty() ? nullptr : zOrder_.front();
    retired_.push_back(std::move(form));
    if (depth_ == 0) freeRetired();
}

void Application::freeRetired() {
    while (!retired_.empty()) {
        // The list is moved out before it is cleared: destroying a form may retire another, which
        // then lands in the emptied retired_ and not in the vector being cleared.
        auto batch = std::move(retired_);
        retired_.clear();
        batch.clear();
    }
}

// ------------------------------------------------------------------ services

MsgAnswer Application::MsgBox(const std::string& text, MsgButtons buttons,
                              const std::optional<std::string>& title) {
    // Counted even when no box can be shown, because moveFocus compares this count to learn
    // whether a LostFocus handler called MsgBox.
    ++messageBoxCount_;
    if (!services_.messageBoxes) {
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    return services_.messageBoxes->show(text, title, buttons);
}

std::string Application::today() {
    return services_.clock ? services_.clock->today() : std::string("01-01-2000");
}

bool Application::printScreenCopy(Form& form) {
    return services_.screenCopies ? services_.screenCopies->printScreenCopy(form) : false;
}

// ------------------------------------------------------------------ windows

Form* Application::findLoadedForm(const std::string& name) const {
    for (Form* f : forms_)
        if (f->name() == name) return f;
    return nullptr;
}

Form* Application::referenceForm(const std::string& name) {
    // The resolver is asked first; when it gives null the search falls back to the forms already
    // loaded.
    if (formResolver) {
        if (Form* f = formResolver(name)) return f;
    }
    return findLoadedForm(name);
}

void Application::formCreated(Form& f) { forms_.push_back(&f); }

// Does no harm after retire has already taken the form out: the erases find nothing and
// activeForm_ no longer points to it.
void Application::formDestroyed(Form& f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (activeForm_ == &f) activeForm_ = zOrder_.empty() ? nullptr : zOrder_.front();
}

// A LostFocus handler may destroy controls that a waiting moveFocus still refers to. The entries
// point into the stack frames of those moveFocus calls, which test for null before they use the
// control.
void Application::controlDestroyed(Control& c) {
    for (FocusChange* fc : focusChanges_) {
        if (fc->from == &c) fc->from = nullptr;
        if (fc->to == &c) fc->to = nullptr;
        if (fc->redirect == &c) fc->redirect = nullptr;
    }
}

// Erasing first keeps a form in the z-order only once; a form not yet in it is simply added at the
// front.
void Application::activate(Form& f) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), &f);
    activeForm_ = &f;
}

void Application::placeOnScreen(Form& f) {
    // A window inside the frame, or one the program has placed itself, is left where it is.
    if (!services_.screen || f.mdiChild || f.placed_ || f.Left != 0 || f.Top != 0) return;
    const ScreenArea area = services_.screen->availableArea();
    if (area.width <= 0 || area.height <= 0) return;
    const double w = f.Width() / kTwipsPerPixel, h = f.Height() / kTwipsPerPixel;
    // With several placed frames, the one created last is taken, as forms_ is in creation order.
    const Form* frame = nullptr;
    for (const Form* g : forms_)
        if (g != &f && g->isMdiFrame && g->placed_) frame = g;
    WindowRect r;
    if (f.isMdiFrame && f.partnerWidth > 0 && f.partnerHeight > 0) {
        r = frameOfPair(area, w, h, f.partnerWidth / kTwipsPerPixel, f.partnerHeight / kTwipsPerPixel);
    } else if (f.opensBesideFrame && frame) {
        const WindowRect at{frame->Left / kTwipsPerPixel, frame->Top / kTwipsPerPixel,
                            frame->Width() / kTwipsPerPixel, frame->Height() / kTwipsPerPixel};
        r = besideFrame(area, at, w, h);
    } else {
        r = centredOn(area, w, h);
    }
    // Whole pixels: the front end places a window on them.
    f.Left = std::round(r.left) * kTwipsPerPixel;
    f.Top = std::round(r.top) * kTwipsPerPixel;
    // Also lets the frame search above find this window, if it is a frame, when a later one opens
    // beside it.
    f.placed_ = true;
}

void Application::formShown(Form& f, bool firstTime) {
    if (firstTime) placeOnScreen(f);
    activate(f);
    // The first control in tab order gets the focus directly, without moveFocus, since no control
    // had it and no LostFocus is due. A form that already has an active control keeps it.
    if (firstTime && !f.activeControl_) {
        auto order = tabOrder(f);
        if (!order.empty()) {
            f.activeControl_ = order.front();
            raise(f, order.front()->onGotFocus);
        }
    }
}

// The form goes to the back of the z-order instead of leaving it. It must already report itself as
// not visible, or the search below could make it active again. With no visible form left, none is
// active.
void Application::formHidden(Form& f) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.push_back(&f);
    if (activeForm_ == &f) {
        activeForm_ = nullptr;
        for (Form* g : zOrder_)
            if (g->Visible()) {
                activeForm_ = g;
                break;
            }
    }
}

void Application::userActivate(Form& f) {
    if (f.Visible()) activate(f);
}

Control* Application::focusedControl() const {
    return activeForm_ ? activeForm_->activeControl_ : nullptr;
}

// ------------------------------------------------------------------ events

void Application::raise(Form& form, const std::function<void()>& handler) {
    if (!handler || form.eventsSuppressed()) return;
    // Thrown before depth_ is raised, so the count stays balanced.
    if (depth_ >= kMaxEventDepth)
        throw RunawayRecursion("event handlers nest without end");
    ++depth_;
    // Being a destructor, this lowers the depth on an exception as well; without it depth_ would
    // never return to 0 and retired forms would pile up.
    struct Exit {
        Application& a;
        ~Exit() {
            if (--a.depth_ == 0) a.freeRetired();
        }
    } exit{*this};
    handler();
}

std::vector<Control*> Application::tabOrder(Form& f) const {
    std::vector<Control*> v;
    for (Control* c : f.controls())
        if (c->TabStop && c->canTakeFocus()) v.push_back(c);
    // Stable, so controls with the same TabIndex keep their order in controls(): indexes 2, 0, 2
    // give the 0 first, then the two 2s as they stood.
    std::stable_sort(v.begin(), v.end(),
                     [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
    return v;
}

void Application::setFocus(Control& c) {
    if (!c.canTakeFocus()) return;
    // Inside a LostFocus: the pending move is called off and the focus stays
    // where this call puts it.
    if (!focusChanges_.empty()) {
        // Entries exist only while a LostFocus handler runs, so the last one belongs to the
        // innermost move. When a handler calls setFocus several times, the last call decides.
        FocusChange* fc = focusChanges_.back();
        fc->cancelled = true;
        fc->redirect = &c;
        return;
    }
    Form& f = c.form();
    activate(f);
    if (f.activeControl_ == &c) return;
    moveFocus(c);
}

// Returns true when the caller may go on with its click or pick. False means that the move was
// called off, that the target can no longer take the focus, or that a message box came up during
// LostFocus.
bool Application::moveFocus(Control& target) {
    Form& f = target.form();
    activate(f);
    Control* old = f.activeControl_;
    if (old == &target) return true;
    if (old) {
        FocusChange fc{old, &target, false, nullptr};
        focusChanges_.push_back(&fc);
        long boxesBefore = messageBoxCount_;
        // The entry points to a local variable, so it must come off the list on an exception too.
        try {
            raise(f, old->onLostFocus);
        } catch (...) {
            focusChanges_.pop_back();
            throw;
        }
        focusChanges_.pop_back();
        if (fc.cancelled) {
            // Null if the chosen control was destroyed meanwhile. If it is the old control, the
            // focus never left and no event runs; another one gets its GotFocus without a second
            // LostFocus for the old.
            Control* keep = fc.redirect;
            if (keep && keep != old && keep->canTakeFocus()) {
                keep->form().activeControl_ = keep;
                raise(keep->form(), keep->onGotFocus);
            }
            return false;
        }
        // Taken before GotFocus runs, so only boxes from LostFocus count. Example: leaving a text
        // box shows a warning, the focus still moves to the clicked button, but the button's
        // onClick does not run.
        bool boxShown = messageBoxCount_ != boxesBefore;
        // fc.to is tested first, because target may refer to a control that the handler destroyed.
        if (!fc.to || !target.canTakeFocus()) return false;
        f.activeControl_ = &target;
        raise(f, target.onGotFocus);
        return !boxShown;
    }
    f.activeControl_ = &target;
    raise(f, target.onGotFocus);
    return true;
}

// ------------------------------------------------------------------ user entry points

void Application::userClick(Control& c) {
    if (!c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    Form& f = c.form();
    activate(f);
    if (c.canTakeFocus() && f.activeControl_ != &c) {
        if (!moveFocus(c)) return;
    }
    switch (c.kind()) {
        case ControlKind::CheckBox: {
            auto& cb = static_cast<CheckBox&>(c);
            // Any value other than 1 becomes 1.
            cb.setValue(cb.Value() == 1 ? 0 : 1);
            break;
        }
        case ControlKind::OptionButton:
            static_cast<OptionButton&>(c).chooseByUser();
            break;
        case ControlKind::ComboBox:
            // Clicking into a list opens it; only a pick runs its Click.
            break;
        default:
            raise(f, c.onClick);
    }
}

void Application::userDoubleClick(Control& c) {
    if (!c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    raise(c.form(), c.onDblClick);
}

void Application::userClickForm(Form& f) {
    activate(f);
    raise(f, f.onClick);
}

void Application::userTab(bool backwards) {
    if (!activeForm_) return;
    Form& f = *activeForm_;
    auto order = tabOrder(f);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), f.activeControl_);
    std::size_t pos;
    // The focused control may be missing from the order, for instance with TabStop off; tabbing
    // then starts at the first control, or at the last when going backwards.
    if (it == order.end()) {
        pos = backwards ? order.size() - 1 : 0;
    } else {
        std::size_t i = static_cast<std::size_t>(it - order.begin());
        // Adding size() - 1 steps back without going below zero in the unsigned type: with 3
        // controls, position 0 gives (0 + 2) % 3 = 2.
        pos = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
    }
    moveFocus(*order[pos]);
}

// Tab and Alt combinations are used up here and return 0. Otherwise the result is the character as
// onKeyPress left it; with applyText false it is not put into the control and onUserEdit is not
// raised.
int Application::userKey(int keyCode, int shift, std::optional<char32_t> chr, bool applyText) {
    if (keyCode == keys::Tab && !(shift & (keys::CtrlMask | keys::AltMask))) {
        userTab((shift & keys::ShiftMask) != 0);
        return 0;
    }
    if ((shift & keys::AltMask) && activeForm_) {
        char32_t letter = keyCode;
        // Small letters are folded to capitals before the comparison, so accelerator() has to give
        // a capital: 'a' (97) becomes 'A' (65).
        if (letter >= U'a' && letter <= U'z') letter = letter - U'a' + U'A';
        for (Control* c : activeForm_->controls()) {
            if (c->accelerator() == letter && c->effectivelyVisible() && c->effectivelyEnabled()) {
                userClick(*c);
                return 0;
            }
        }
        return 0;
    }
    // Settled before the handlers run: if onKeyDown moves the focus, the character still goes to
    // this control.
    Control* target = focusedControl();
    if (!target) return 0;
    Form& f = target->form();
    int code = keyCode;
    int sh = shift;
    if (target->onKeyDown) raise(f, [&] { target->onKeyDown(code, sh); });
    int ascii = 0;
    if (chr) {
        ascii = static_cast<int>(*chr);
        if (target->onKeyPress) raise(f, [&] { target->onKeyPress(ascii); });
    }
    if (!applyText) return ascii;
    // A 0 here, from a key without a character or left by onKeyPress, changes no text, yet
    // userKeyApplied below still runs.
    if (ascii != 0) {
        if (target->kind() == ControlKind::TextBox)
            static_cast<TextBox*>(target)->applyKey(ascii, clipboard_);
        else if (target->kind() == ControlKind::ComboBox)
            static_cast<ComboBox*>(target)->applyKey(ascii, clipboard_);
    }
    userKeyApplied(*target);
    return ascii;
}

void Application::userKeyApplied(Control& c) {
    if (c.kind() == ControlKind::TextBox || c.kind() == ControlKind::ComboBox) raise(c.form(), c.onUserEdit);
}

void Application::userType(const std::string& utf8) {
    for (char32_t ch : toU32(utf8)) {
        int code = static_cast<int>(ch);
        // The key code of a letter is its capital, with the case carried by shift: 'a' gives 65
        // without shift, 'A' gives 65 with ShiftMask.
        if (ch >= U'a' && ch <= U'z') code = static_cast<int>(ch - U'a' + U'A');
        int shift = (ch >= U'A' && ch <= U'Z') ? keys::ShiftMask : 0;
        if (ch == U'\r' || ch == U'\n') code = keys::Enter;
        userKey(code, shift, ch == U'\n' ? U'\r' : ch);
    }
}

void Application::userPick(ComboBox& c, int i) {
    if (!c.effectivelyVisible() || !c.effectivelyEnabled()) return;
    Form& f = c.form();
    activate(f);
    if (c.canTakeFocus() && f.activeControl_ != &c) {
        // As with a click, a refused move or a message box during LostFocus drops the pick.
        if (!moveFocus(c)) return;
    }
    c.selectByUser(i);
}

void Application::userTextEdited(Control& c, const std::string& text) {
    std::string before;
    if (c.kind() == ControlKind::TextBox) {
        auto& t = static_cast<TextBox&>(c);
        before = t.Text();
        // The caret position is read before the text is replaced and set again afterwards with
        // nothing selected.
        int start = t.SelStart();
        t.setText(text);
        t.setSelection(start, 0);
    } else if (c.kind() == ControlKind::ComboBox) {
        auto& cb = static_cast<ComboBox&>(c);
        before = cb.Text();
        cb.setTextFromUser(text);
    } else {
        return;
    }
    // An edit in a control without the focus goes to onEditWithoutFocus with the former text, in
    // place of onUserEdit; if that handler is not set, onUserEdit runs as usual.
    if (c.form().ActiveControl() != &c && c.onEditWithoutFocus) {
        raise(c.form(), [&c, &before] { c.onEditWithoutFocus(before); });
        return;
    }
    userKeyApplied(c);
}

// Going through raise keeps a form that retires itself in closeBoxPressed alive until that call
// has returned, and ignores the close box while the form suppresses events.
void Application::userClose(Form& f) { raise(f, [&f] { f.closeBoxPressed(); }); }

}  // namespace platform
