#include "platform/ui/control.h"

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
    form_.registerControl(this);
}

Control::~Control() {
    form_.app().controlDestroyed(*this);
    form_.unregisterControl(this);
}

Application& Control::app() const { return form_.app(); }

std::string Control::fullName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::setLeft(double v) {
    left_ = v;
    geometryChanged();
}
void Control::setTop(double v) {
    top_ = v;
    geometryChanged();
}
void Control::setWidth(double v) {
    width_ = v;
    geometryChanged();
}
void Control::setHeight(double v) {
    height_ = v;
    geometryChanged();
}
void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    geometryChanged();
}

namespace {

// Scale factors (pixels per unit) and origin of the area the children of a
// container are placed in.
struct Placement {
    double originX = 0, originY = 0;  // in container units
    double pxPerUnitX = 1.0 / 15, pxPerUnitY = 1.0 / 15;
    double offsetPxX = 0, offsetPxY = 0;  // where that area starts, in pixels of the window
};

Placement placementOf(const Surface& s) {
    Placement p;
    p.originX = s.ScaleLeft();
    p.originY = s.ScaleTop();
    p.pxPerUnitX = s.ScaleWidth() != 0 ? s.clientPixelWidth() / s.ScaleWidth() : 0;
    p.pxPerUnitY = s.ScaleHeight() != 0 ? s.clientPixelHeight() / s.ScaleHeight() : 0;
    return p;
}

}  // namespace

PixelRect Control::pixelRect() const {
    // A frame places its children in the units of its own container, counted from
    // the frame's corner.
    const Control* c = container_;
    double fx = 0, fy = 0;
    while (c && c->kind() == ControlKind::Frame) {
        fx += c->Left();
        fy += c->Top();
        c = c->container();
    }
    Placement p;
    if (c && c->kind() == ControlKind::PictureBox) {
        p = placementOf(static_cast<const PictureBox&>(*c));
    } else {
        p = placementOf(form_);
    }
    PixelRect r;
    if (container_ && container_->kind() == ControlKind::Frame) {
        r.x = left_ * p.pxPerUnitX;
        r.y = top_ * p.pxPerUnitY;
    } else {
        r.x = (left_ - p.originX) * p.pxPerUnitX;
        r.y = (top_ - p.originY) * p.pxPerUnitY;
    }
    (void)fx;
    (void)fy;
    r.w = width_ * p.pxPerUnitX;
    r.h = height_ * p.pxPerUnitY;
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
    if (!handler || form_.eventsSuppressed()) return;
    app().raise(form_, handler);
}

std::string colorText(Color c) {
    char buf[24];
    if (isSystemColor(c))
        std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(c));
    else
        std::snprintf(buf, sizeof buf, "&H%06X", static_cast<unsigned>(c));
    return buf;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        switch (ch) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default: out += ch;
        }
    }
    return out + "\"";
}

std::vector<std::pair<std::string, std::string>> Control::properties() const {
    auto num = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        if (s == "-0") s = "0";
        return s;
    };
    std::vector<std::pair<std::string, std::string>> p;
    p.emplace_back("Visible", visible_ ? "True" : "False");
    p.emplace_back("Enabled", enabled_ ? "True" : "False");
    p.emplace_back("Rect", num(left_) + " " + num(top_) + " " + num(width_) + " " + num(height_));
    return p;
}

}  // namespace platform
