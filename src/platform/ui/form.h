#pragma once
// A window. Program windows derive from Form; their controls are members that
// register themselves with the window as they are built. A window is created on
// first reference through FormRef, hidden, with its load handler run before the
// reference returns; it stays loaded until it is unloaded at exit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/ui/control.h"

namespace platform {

class Application;
class Form;
void retire(Application& app, std::unique_ptr<Form> form);

class Form : public Surface {
public:
    // The client area in pixels; the window starts in twips (15 a pixel).
    Form(Application& app, std::string name, int clientWidthPx, int clientHeightPx);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Application& app() const { return app_; }

    // The load handler; runs once, right after construction, before the first
    // reference returns.
    virtual void Form_Load() {}
    // The unload handler, run when the window is unloaded at exit.
    virtual void Form_Unload() {}
    // Closing by the title-bar box: hides the window; the frame and the main
    // window override it.
    virtual void closeBoxPressed() { Hide(); }
    // Whether this window lives inside the frame window (the main window does).
    bool mdiChild = false;
    // Whether this is the frame window with the menu bar.
    bool isMdiFrame = false;
    // The program places none of its windows: each is given its place on the screen at its
    // first showing (placement.h), from the screen's size. A window that opens beside the
    // frame rather than over it says so here.
    bool opensBesideFrame = false;
    // On the frame: the outer size in twips of its partner, the window that opens beside it
    // later. The frame is placed for the pair, so that where the screen is wide enough for
    // both the partner covers none of it. 0: no partner.
    double partnerWidth = 0, partnerHeight = 0;
    // Whether the window has been given its place (Left and Top); until then the window
    // system places it.
    bool placedOnScreen() const { return placed_; }

    // Show is modeless and brings a shown window to the front. The first time it is
    // shown, the first focusable control in TabIndex order gets the focus.
    void Show();
    void Hide();
    bool Visible() const { return visible_; }

    std::string Caption;
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c) { backColor_ = c; }

    // Outer position and size in twips. The outer height is the client height plus
    // a fixed frame allowance, never what a window manager reports.
    static constexpr int kFrameWidthTwips = 240;
    static constexpr int kFrameHeightTwips = 450;
    double Left = 0;
    double Top = 0;
    double Width() const { return outerWidthOf(clientPixelWidth()); }
    double Height() const { return outerHeightOf(clientPixelHeight()); }
    // The outer size in twips of a window with a client area of so many pixels.
    static constexpr double outerWidthOf(double clientPx) { return clientPx * kTwipsPerPixel + kFrameWidthTwips; }
    static constexpr double outerHeightOf(double clientPx) { return clientPx * kTwipsPerPixel + kFrameHeightTwips; }

    // Controls in the order they were built.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const std::string& name, int index = -1) const;
    std::vector<Control*> findArray(const std::string& name) const;
    // The control that has (or last had) the focus in this window.
    Control* ActiveControl() const { return activeControl_; }

    // A click on the window's background.
    std::function<void()> onClick;

    // While a guard is alive, no event handler of this window's controls runs for
    // changes made by code (a routine that selects an entry without its Click).
    class EventGuard {
    public:
        explicit EventGuard(Form& f) : f_(f) { ++f_.suppress_; }
        ~EventGuard() { --f_.suppress_; }
        EventGuard(const EventGuard&) = delete;
        EventGuard& operator=(const EventGuard&) = delete;

    private:
        Form& f_;
    };
    bool eventsSuppressed() const { return suppress_ > 0; }

    std::vector<std::pair<std::string, std::string>> properties() const;

private:
    friend class Control;
    friend class Application;
    void registerControl(Control* c) { controls_.push_back(c); }
    void unregisterControl(Control* c);

    Application& app_;
    std::string name_;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    bool visible_ = false;
    bool everShown_ = false;
    bool placed_ = false;
    Color backColor_;
    int suppress_ = 0;
};

// A window slot of the program object: creates the window on first reference
// (hidden, load handler run), keeps it until unload.
template <class T>
class FormRef {
public:
    explicit FormRef(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
    T& operator()() { return get(); }
    T& get() {
        if (!form_) {
            form_ = make_();
            form_->Form_Load();
        }
        return *form_;
    }
    bool loaded() const { return form_ != nullptr; }
    T* ifLoaded() const { return form_.get(); }
    // Unloading a window that was never created does nothing (never creates it).
    // The object itself is retired to the application, which frees it once no
    // event handler is running any more: a window may unload itself from its own
    // button.
    void unload() {
        if (!form_) return;
        form_->Form_Unload();
        form_->Hide();
        Application& app = form_->app();
        retire(app, std::unique_ptr<Form>(form_.release()));
    }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> form_;
};

}  // namespace platform
