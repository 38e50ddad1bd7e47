#pragma once
// Controls of a window. A control belongs to one window (Form) and sits in a
// container: the window itself, a Frame or a PictureBox. Its geometry is in the
// units of its container's scale. Event handlers are plain callables that the
// window wires to its own member functions when it builds its controls.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/color.h"
#include "platform/text/chars.h"

namespace platform {

class Form;
class Application;
class Surface;

enum class ControlKind {
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Frame,
    Label,
    CommandButton,
    PictureBox,
    Image,
    Menu,
};

const char* controlKindName(ControlKind kind);

// A pixel rectangle relative to the client area of the container.
struct PixelRect {
    double x = 0, y = 0, w = 0, h = 0;
};

class Control {
public:
    Control(Form& form, Control* container, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    std::string fullName() const;          // "Syottokotelo(3)" or "Command2"
    Form& form() const { return form_; }
    Application& app() const;
    Control* container() const { return container_; }

    // Geometry in the container's scale units. A control stays where it is on the screen
    // when its container's scale changes later; only the numbers it reads back change.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top, double width, double height);
    // Where the control lies in pixels of its container's client area.
    PixelRect pixelRect() const;

    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    // Visible (or enabled) itself and through every container up to the window.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    Color BackColor() const { return backColor_; }
    virtual void setBackColor(Color c) { backColor_ = c; }
    virtual Color ForeColor() const { return foreColor_; }
    virtual void setForeColor(Color c) { foreColor_ = c; }

    std::string ToolTipText;
    int TabIndex = 0;
    bool TabStop = true;

    // Font of the control's own text (text boxes, labels, buttons); a picture box
    // uses its drawing font.
    virtual const std::string& FontName() const { return fontName_; }
    virtual void setFontName(std::string n) { fontName_ = std::move(n); }
    virtual float FontSize() const { return fontSize_; }
    virtual void setFontSize(double points) { fontSize_ = static_cast<float>(points); }
    virtual bool FontBold() const { return fontBold_; }
    virtual void setFontBold(bool v) { fontBold_ = v; }
    virtual bool FontItalic() const { return fontItalic_; }
    virtual void setFontItalic(bool v) { fontItalic_ = v; }

    // Whether a control of this kind can hold the keyboard focus at all.
    virtual bool focusable() const { return false; }
    // Focusable, visible and enabled now.
    bool canTakeFocus() const;
    // The caption's accelerator letter (after "&"), upper case, or 0.
    virtual char32_t accelerator() const { return 0; }

    // SetFocus from code: does nothing on a hidden or disabled control.
    void SetFocus();

    // Event handlers, wired by the window.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    // A text box or an editable list: after a user's key has taken effect in the text
    // (whether or not it changed it), and after an edit its widget reports of its own
    // (Delete, a paste, an input method). Never for a text set from code.
    std::function<void()> onUserEdit;
    // A text box or an editable list whose text a user changed while another control of its
    // window had the focus (the middle button's paste of the selection, a drop): the text is
    // set, the focus stays where it was, and this runs with the text the control held before.
    // A control without it gets onUserEdit instead.
    std::function<void(const std::string& before)> onEditWithoutFocus;

    // State lines for dumps: (property, value) pairs, values already quoted.
    virtual std::vector<std::pair<std::string, std::string>> properties() const;

protected:
    // Raises a handler through the application's event dispatch (nesting guard,
    // suppression guard of the window).
    void raise(const std::function<void()>& handler);
    // Puts the control's top edge and height at these pixels of its container, whatever
    // the container's scale; Left and Width stay.
    void setPixelTopAndHeight(double topPx, double heightPx);

    Color backColor_;
    Color foreColor_;
    std::string fontName_ = "Liberation Sans";
    float fontSize_ = 8.0f;
    bool fontBold_ = false;
    bool fontItalic_ = false;

private:
    Form& form_;
    Control* container_;
    std::string name_;
    int index_;
    // How the container maps its units to its pixels: the origin in its units and the
    // pixels a unit (a frame places its children from its own corner, origin 0).
    struct Basis {
        double originX = 0, originY = 0;
        double pxPerUnitX = 0, pxPerUnitY = 0;
        bool operator==(const Basis&) const = default;
    };
    Basis currentBasis() const;
    // The geometry as last set, in the units of the basis it was set in: it reads back
    // exactly while the container keeps that scale.
    void rebase();
    Basis basis_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    virtual void geometryChanged() {}
};

// A control array: controls of one name addressed by Index. Indexes need not
// be contiguous.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    template <class... Args>
    T& add(Form& form, Control* container, const std::string& name, int index, Args&&... args) {
        auto p = std::make_unique<T>(form, container, name, index, std::forward<Args>(args)...);
        T& ref = *p;
        items_[index] = std::move(p);
        return ref;
    }
    T& operator[](int index) { return *items_.at(index); }
    const T& operator[](int index) const { return *items_.at(index); }
    bool has(int index) const { return items_.count(index) != 0; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    std::size_t size() const { return items_.size(); }
    std::vector<int> indexes() const {
        std::vector<int> v;
        for (const auto& [k, _] : items_) v.push_back(k);
        return v;
    }

private:
    std::map<int, std::unique_ptr<T>> items_;
};

std::string colorText(Color c);

}  // namespace platform
