#pragma once
// The concrete controls: text box, list (combo box), check box, option button,
// frame, label, command button, picture box, image and menu entry.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/ui/control.h"

namespace platform {

class TextBox : public Control {
public:
    TextBox(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::TextBox; }
    bool focusable() const override { return true; }

    const std::string& Text() const { return text_; }
    // Setting the text from code: the caret goes to the end. No handler runs
    // (no window of the program has a Change handler).
    void setText(const std::string& t);

    bool Locked = false;
    bool MultiLine = false;
    int Alignment = 0;  // 0 left, 1 right, 2 centre

    // Caret and selection in characters.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void setSelection(int start, int length);

    // Applies one typed character code to the text at the caret, as the box does
    // after its KeyPress (printable characters, Backspace, and the clipboard
    // keys Ctrl+C 3, Ctrl+V 22, Ctrl+X 24). Locked boxes take no change.
    void applyKey(int keyAscii, std::string& clipboard);

    // A multi-line box that grows upward to show its whole text: from now on, whenever its
    // text changes, it becomes as tall as its wrapped lines need in its font (at most
    // mostLines lines, never less tall than it is now), its bottom edge staying where it is
    // now. Its Top and Height say where it then lies.
    void growUpward(int mostLines);
    // The frame and margin the front end draws around a multi-line box's text, on each side,
    // in pixels; a line of text takes the font's line spacing rounded up to a whole pixel, and
    // the box holds its lines without scrolling when it has one pixel more below them.
    static constexpr double kMultiLineInsetPx = 2;
    static constexpr double kMultiLineSlackPx = 1;

    std::vector<std::pair<std::string, std::string>> properties() const override;

private:
    void textChanged();

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    struct Growth {
        double bottomPx = 0, leastHeightPx = 0;
        int mostLines = 1;
    };
    std::optional<Growth> growth_;
};

class ComboBox : public Control {
public:
    // PickOnly lists take no typed text; Editable lists keep any text.
    enum class Style { Editable, PickOnly };
    ComboBox(Form& form, Control* container, std::string name, int index = -1,
             Style style = Style::Editable);
    ControlKind kind() const override { return ControlKind::ComboBox; }
    bool focusable() const override { return true; }
    Style style() const { return style_; }

    void AddItem(const std::string& item);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const;
    const std::vector<std::string>& items() const { return items_; }

    int ListIndex() const { return listIndex_; }
    // Setting the index from code runs Click at once, also when it does not change.
    // Out of range: ignored (nothing changes, no Click).
    void setListIndex(int i);

    const std::string& Text() const { return text_; }
    // Setting the text from code runs no handler. On a pick-only list a text that is
    // an entry selects it and any other text is ignored; on an editable list the text
    // is kept and ListIndex follows it (the entry's index, or -1).
    void setText(const std::string& t);

    // Used by the application's input routines.
    void selectByUser(int i);  // a user pick: select, then Click even for the same entry
    void setTextFromUser(const std::string& t);  // text typed into an editable list
    void applyKey(int keyAscii, std::string& clipboard);

    std::vector<std::pair<std::string, std::string>> properties() const override;

private:
    Style style_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string text_;
    int caret_ = 0;
    void followText();
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::CheckBox; }
    bool focusable() const override { return true; }
    char32_t accelerator() const override;

    std::string Caption;
    int Value() const { return value_; }
    // Runs Click whenever the value changes, by code or by the user.
    void setValue(int v);

    std::vector<std::pair<std::string, std::string>> properties() const override;

private:
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::OptionButton; }
    bool focusable() const override { return true; }
    char32_t accelerator() const override;

    std::string Caption;
    bool Value() const { return value_; }
    // True clears the other options of the same container without events and runs
    // this option's Click only if it was not already chosen. False runs nothing.
    void setValue(bool v);
    // A user's click: chooses it and runs Click always.
    void chooseByUser();

    std::vector<std::pair<std::string, std::string>> properties() const override;

private:
    bool value_ = false;
    void clearSiblings();
};

class Frame : public Control {
public:
    Frame(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::Frame; }
    std::string Caption;
    std::vector<std::pair<std::string, std::string>> properties() const override;
};

class Label : public Control {
public:
    Label(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::Label; }
    std::string Caption;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    bool BackStyleOpaque = false;
    std::vector<std::pair<std::string, std::string>> properties() const override;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::CommandButton; }
    bool focusable() const override { return true; }
    char32_t accelerator() const override;
    std::string Caption;
    std::vector<std::pair<std::string, std::string>> properties() const override;
    // The picture of a graphical button: a drawing in pixels of the given size,
    // shown centred on the button's face. A button without one shows its caption only.
    Surface& setPicture(int widthPx, int heightPx);
    const Surface* Picture() const { return picture_.get(); }

private:
    std::unique_ptr<Surface> picture_;
};

// A picture box is a container and a drawing surface, and takes the focus. It has
// a fixed 2-pixel border: its inner drawing area is its outer size less 4 pixels.
// Setting its BackColor erases its drawing.
class PictureBox : public Control, public Surface {
public:
    PictureBox(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::PictureBox; }
    bool focusable() const override { return true; }
    void setBackColor(Color c) override;
    // The drawing colour and font are those of the surface.
    Color ForeColor() const override { return Surface::ForeColor(); }
    void setForeColor(Color c) override { Surface::setForeColor(c); }
    const std::string& FontName() const override { return Surface::FontName(); }
    void setFontName(std::string n) override { Surface::setFontName(std::move(n)); }
    float FontSize() const override { return Surface::FontSize(); }
    void setFontSize(double points) override { Surface::setFontSize(points); }
    bool FontBold() const override { return Surface::FontBold(); }
    void setFontBold(bool v) override { Surface::setFontBold(v); }
    bool FontItalic() const override { return Surface::FontItalic(); }
    void setFontItalic(bool v) override { Surface::setFontItalic(v); }
    std::vector<std::pair<std::string, std::string>> properties() const override;

private:
    void geometryChanged() override;
};

// A picture without drawing of its own (an icon slot); clicks only.
class Image : public Control {
public:
    Image(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::Image; }
};

// A menu entry of a frame window's menu bar.
class Menu : public Control {
public:
    Menu(Form& form, Control* container, std::string name, int index = -1);
    ControlKind kind() const override { return ControlKind::Menu; }
    std::string Caption;
    std::vector<std::pair<std::string, std::string>> properties() const override;
};

// The letter after the first single "&" of a caption, upper-cased; 0 if none.
char32_t acceleratorOf(const std::string& caption);

}  // namespace platform
