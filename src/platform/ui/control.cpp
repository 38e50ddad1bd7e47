/*
 * Gives every control its base behaviour: registration with its window, a place in a container,
 * checks for visibility and focus, the raising of handlers and property lines for dumps. Geometry
 * is stored with the basis (origin and pixels per unit) it was set in. Reads convert from that
 * basis to the container's current one, while setters first bring the stored numbers up to date.
 * Handlers and focus requests go on to the application, reached through the window.
 */
#include "platform/ui/control.h"

#include <charconv>
#include <cstdio>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform {

const char* controlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::OptionButton: return "OptionButton";
        case ControlKind::Frame: return "Frame";
        case ControlKind::Label: return "Label";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::PictureBox: return "PictureBox";
        case ControlKind::Image: return "Image";
        case ControlKind::Menu: return "Menu";
    }
    return "Control";
}

Control::Control(Form& form, Control* container, std::string name, int index)
    : backColor_(kSystemButtonFace),
      foreColor_(kSystemButtonText),
      form_(form),
      container_(container),
      name_(std::move(name)),
      index_(index) {
    // The derived part does not exist yet, so registerControl can keep the pointer but must not
    // call kind() or another override through it.
    form_.registerControl(this);
}

Control::~Control() {
    // The derived part is already destroyed here, and both calls go through form_, so the window
    // must outlive its controls.
    form_.app().controlDestroyed(*this);
    form_.unregisterControl(this);
}

Application& Control::app() const { return form_.app(); }

std::string Control::fullName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

Control::Basis Control::currentBasis() const {
    // A frame has no scale of its own: its children are placed in the units of the
    // nearest picture box or window that holds it, counted from the frame's corner.
    const Control* c = container_;
    while (c && c->kind() == ControlKind::Frame) c = c->container();
    // The cast takes two steps because Control and Surface are separate bases of PictureBox.
    // Without a picture box the window's scale applies.
    const Surface& s = (c && c->kind() == ControlKind::PictureBox) ? static_cast<const Surface&>(
                                                                         static_cast<const PictureBox&>(*c))
                                                                   : static_cast<const Surface&>(form_);
    Basis b;
    const bool inFrame = container_ && container_->kind() == ControlKind::Frame;
    b.originX = inFrame ? 0 : s.ScaleLeft();
    b.originY = inFrame ? 0 : s.ScaleTop();
    const ScaleSnapshot scale = s.snapshot();
    b.pxPerUnitX = scale.pixelsPerUnitX;
    b.pxPerUnitY = scale.pixelsPerUnitY;
    return b;
}

namespace {

// A value of one axis, stored in one basis, read in another.
double reexpress(double v, double fromOrigin, double fromPx, double toOrigin, double toPx) {
    // The distance from the old origin goes through pixels into the new units: 30 at 2 pixels a
    // unit from origin 0 becomes 10 + 30 * 2 / 4 = 25 at 4 pixels a unit from origin 10. A zero
    // target scale leaves the value unconverted.
    return toPx != 0 ? toOrigin + (v - fromOrigin) * fromPx / toPx : v;
}

}  // namespace

void Control::rebase() {
    const Basis now = currentBasis();
    if (now == basis_) return;
    left_ = reexpress(left_, basis_.originX, basis_.pxPerUnitX, now.originX, now.pxPerUnitX);
    top_ = reexpress(top_, basis_.originY, basis_.pxPerUnitY, now.originY, now.pxPerUnitY);
    width_ = reexpress(width_, 0, basis_.pxPerUnitX, 0, now.pxPerUnitX);
    height_ = reexpress(height_, 0, basis_.pxPerUnitY, 0, now.pxPerUnitY);
    // Replaced last, because the four conversions above still read the old basis.
    basis_ = now;
}

double Control::Left() const {
    const Basis now = currentBasis();
    return now == basis_ ? left_ : reexpress(left_, basis_.originX, basis_.pxPerUnitX, now.originX, now.pxPerUnitX);
}
double Control::Top() const {
    const Basis now = currentBasis();
    return now == basis_ ? top_ : reexpress(top_, basis_.originY, basis_.pxPerUnitY, now.originY, now.pxPerUnitY);
}
double Control::Width() const {
    const Basis now = currentBasis();
    return now == basis_ ? width_ : reexpress(width_, 0, basis_.pxPerUnitX, 0, now.pxPerUnitX);
}
double Control::Height() const {
    const Basis now = currentBasis();
    return now == basis_ ? height_ : reexpress(height_, 0, basis_.pxPerUnitY, 0, now.pxPerUnitY);
}

void Control::setLeft(double v) {
    // Rebasing comes before the assignment: v is in current units, and the other three values must
    // share its basis.
    rebase();
    left_ = v;
    geometryChanged();
}
void Control::setTop(double v) {
    rebase();
    top_ = v;
    geometryChanged();
}
void Control::setWidth(double v) {
    rebase();
    width_ = v;
    geometryChanged();
}
void Control::setHeight(double v) {
    rebase();
    height_ = v;
    geometryChanged();
}
void Control::Move(double left, double top, double width, double height) {
    // All four numbers are replaced, so the old ones need no conversion.
    basis_ = currentBasis();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    geometryChanged();
}

void Control::setPixelTopAndHeight(double topPx, double heightPx) {
    rebase();
    // Avoids a division by zero; the control then keeps its place. Otherwise 40 pixels at 2 pixels
    // a unit with origin 10 give a top of 30.
    if (basis_.pxPerUnitY == 0) return;
    top_ = basis_.originY + topPx / basis_.pxPerUnitY;
    height_ = heightPx / basis_.pxPerUnitY;
    geometryChanged();
}

PixelRect Control::pixelRect() const {
    // In the basis the geometry was set in: where the control was put, it stays.
    PixelRect r;
    r.x = (left_ - basis_.originX) * basis_.pxPerUnitX;
    r.y = (top_ - basis_.originY) * basis_.pxPerUnitY;
    r.w = width_ * basis_.pxPerUnitX;
    r.h = height_ * basis_.pxPerUnitY;
    return r;
}

bool Control::effectivelyVisible() const {
    for (const Control* c = this; c; c = c->container())
        if (!c->Visible()) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container())
        if (!c->Enabled()) return false;
    return true;
}

bool Control::canTakeFocus() const {
    return focusable() && effectivelyVisible() && effectivelyEnabled() && form_.Visible();
}

void Control::SetFocus() { app().setFocus(*this); }

void Control::raise(const std::function<void()>& handler) {
    // A suppressed event is dropped, not kept for later.
    if (!handler || form_.eventsSuppressed()) return;
    app().raise(form_, handler);
}

std::string colorText(Color c) {
    // Integer formats only: printf's locale touches nothing but the decimal point.
    char buf[24];
    if (isSystemColor(c))
        std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(c));
    else
        std::snprintf(buf, sizeof buf, "&H%06X", static_cast<unsigned>(c));
    return buf;
}

std::vector<std::pair<std::string, std::string>> Control::properties() const {
    // Writes at most two decimals, whatever the locale: 12.50 gives 12.5, and 3.00 loses its zeros
    // and then its point. Stripping stops at the point, so 100.00 gives 100.
    auto num = [](double v) {
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        // For example, -0.001 is rounded to -0.00 and stripped to -0.
        if (s == "-0") s = "0";
        return s;
    };
    std::vector<std::pair<std::string, std::string>> p;
    p.emplace_back("Visible", visible_ ? "True" : "False");
    p.emplace_back("Enabled", enabled_ ? "True" : "False");
    p.emplace_back("Rect", num(Left()) + " " + num(Top()) + " " + num(Width()) + " " + num(Height()));
    return p;
}

}  // namespace platform
