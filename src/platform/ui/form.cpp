/*
 * Keeps a window's list of controls, its focused control and its visibility flags, and tells the
 * application when the window is created, shown, hidden or destroyed. Lookups scan the list in
 * build order and compare name and index.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/application.h"

namespace platform {

Form::Form(Application& app, std::string name, int clientWidthPx, int clientHeightPx)
    : Surface(SurfaceKind::Window), app_(app), name_(std::move(name)), backColor_(kSystemButtonFace) {
    setClientPixels(clientWidthPx, clientHeightPx);
    setLocale(&app.locale());
    app_.formCreated(*this);
}

Form::~Form() { app_.formDestroyed(*this); }

void Form::unregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    // Without this, ActiveControl() would go on returning a control that has left the window.
    if (activeControl_ == c) activeControl_ = nullptr;
}

Control* Form::findControl(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

std::vector<Control*> Form::findArray(const std::string& name) const {
    std::vector<Control*> v;
    for (Control* c : controls_)
        if (c->name() == name && c->index() >= 0) v.push_back(c);
    // Build order need not be index order. Indices may have gaps, so a position in the result is
    // not the control's index.
    std::sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return v;
}

void Form::Show() {
    bool first = !everShown_;
    visible_ = true;
    everShown_ = true;
    // Runs for an already visible window too, with first false.
    app_.formShown(*this, first);
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    app_.formHidden(*this);
}

std::vector<std::pair<std::string, std::string>> Form::properties() const {
    std::vector<std::pair<std::string, std::string>> p;
    p.emplace_back("Caption", quoted(Caption));
    p.emplace_back("Visible", visible_ ? "True" : "False");
    p.emplace_back("BackColor", colorText(backColor_));
    return p;
}

}  // namespace platform
