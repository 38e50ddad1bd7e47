#include "qt/adapter_internal.h"

namespace morvik::qtui {

// ------------------------------------------------------------------------------- keys

std::optional<ModelKey> translateKey(const QKeyEvent& e) {
    const int key = e.key();
    const Qt::KeyboardModifiers mods = e.modifiers();
    ModelKey k;
    if (mods & Qt::ShiftModifier) k.shift |= keys::ShiftMask;
    if (mods & Qt::ControlModifier) k.shift |= keys::CtrlMask;
    if (mods & Qt::AltModifier) k.shift |= keys::AltMask;
    const bool keypad = (mods & Qt::KeypadModifier) != 0;

    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        k.keyCode = key;  // 'A'..'Z'
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        k.keyCode = keypad ? 96 + (key - Qt::Key_0) : key;
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        k.keyCode = keys::F1 + (key - Qt::Key_F1);
    } else {
        switch (key) {
            case Qt::Key_Backspace: k.keyCode = keys::Backspace; break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: k.keyCode = keys::Tab; break;
            case Qt::Key_Return:
            case Qt::Key_Enter: k.keyCode = keys::Enter; break;
            case Qt::Key_Shift: k.keyCode = keys::ShiftKey; break;
            case Qt::Key_Control: k.keyCode = keys::ControlKey; break;
            case Qt::Key_Alt: k.keyCode = 18; break;
            case Qt::Key_Pause: k.keyCode = 19; break;
            case Qt::Key_CapsLock: k.keyCode = 20; break;
            case Qt::Key_Escape: k.keyCode = keys::Escape; break;
            case Qt::Key_Space: k.keyCode = keys::Space; break;
            case Qt::Key_PageUp: k.keyCode = keys::PageUp; break;
            case Qt::Key_PageDown: k.keyCode = keys::PageDown; break;
            case Qt::Key_End: k.keyCode = keys::End; break;
            case Qt::Key_Home: k.keyCode = keys::Home; break;
            case Qt::Key_Left: k.keyCode = keys::Left; break;
            case Qt::Key_Up: k.keyCode = keys::Up; break;
            case Qt::Key_Right: k.keyCode = keys::Right; break;
            case Qt::Key_Down: k.keyCode = keys::Down; break;
            case Qt::Key_Insert: k.keyCode = keys::Insert; break;
            case Qt::Key_Delete: k.keyCode = keys::Delete; break;
            case Qt::Key_NumLock: k.keyCode = 144; break;
            case Qt::Key_ScrollLock: k.keyCode = 145; break;
            case Qt::Key_Asterisk: k.keyCode = keypad ? 106 : 0; break;
            case Qt::Key_Plus: k.keyCode = keypad ? 107 : 187; break;
            case Qt::Key_Minus: k.keyCode = keypad ? 109 : 189; break;
            case Qt::Key_Period: k.keyCode = keypad ? 110 : 190; break;
            case Qt::Key_Comma: k.keyCode = keypad ? 110 : 188; break;
            case Qt::Key_Slash: k.keyCode = keypad ? 111 : 191; break;
            // The letters of a Finnish keyboard, by the codes their keys have there.
            case Qt::Key_Odiaeresis: k.keyCode = 192; break;
            case Qt::Key_Adiaeresis: k.keyCode = 222; break;
            case Qt::Key_Aring: k.keyCode = 221; break;
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
            case Qt::Key_unknown: return std::nullopt;
            default: k.keyCode = 0; break;
        }
    }

    const QString text = e.text();
    char32_t typed = 0;
    if (!text.isEmpty()) {
        QList<uint> u = text.toUcs4();
        if (!u.isEmpty()) typed = static_cast<char32_t>(u.front());
    }
    const bool printable = typed >= 32 && typed != 127;
    // AltGr arrives as Ctrl+Alt on some systems; its character is typed, not an
    // accelerator or a control code.
    if ((k.shift & keys::CtrlMask) && (k.shift & keys::AltMask) && printable) {
        k.shift &= ~(keys::CtrlMask | keys::AltMask);
        k.chr = typed;
        return k;
    }
    if (k.keyCode == 0 && printable) {
        QString up = QString::fromUcs4(&typed, 1).toUpper();
        if (up.size() == 1 && up.at(0).unicode() < 128) k.keyCode = up.at(0).unicode();
    }
    switch (key) {
        case Qt::Key_Backspace: k.chr = U'\b'; break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: k.chr = U'\t'; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: k.chr = U'\r'; break;
        case Qt::Key_Escape: k.chr = char32_t{27}; break;
        default:
            if ((k.shift & keys::CtrlMask) && !(k.shift & keys::AltMask)) {
                if (key >= Qt::Key_A && key <= Qt::Key_Z) k.chr = static_cast<char32_t>(key - Qt::Key_A + 1);
            } else if (printable && key != Qt::Key_Delete) {
                k.chr = typed;
            }
            break;
    }
    return k;
}

// ------------------------------------------------------------------------------- input

bool QtAdapter::eventFilter(QObject* watched, QEvent* event) {
    // A key that the model has handled is applied in its own widget. When the widget
    // ignores it (a line edit ignores Enter and F1), Qt hands it on to the parents:
    // there it must stop, or a parent would pass it to the focused box once more and
    // the model would see the same key again and again.
    if (event == passEvent_) return watched != passReceiver_;
    auto it = targets_.find(watched);
    if (it == targets_.end()) return false;
    const Target t = it->second;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return onMousePress(t, watched, static_cast<QMouseEvent*>(event), false);
        case QEvent::MouseButtonDblClick:
            return onMousePress(t, watched, static_cast<QMouseEvent*>(event), true);
        case QEvent::MouseButtonRelease:
            // Check boxes and option buttons change only through the model.
            return t.control && (t.control->kind() == ControlKind::CheckBox ||
                                 t.control->kind() == ControlKind::OptionButton);
        case QEvent::KeyPress:
            return onKeyPress(t, watched, static_cast<QKeyEvent*>(event));
        case QEvent::Wheel:
            // A closed list never changes its entry under the mouse wheel.
            return t.control && t.control->kind() == ControlKind::ComboBox;
        case QEvent::Close:
            if (!t.windowFrame || shutDown_) return false;
            event->ignore();
            if (!busy_) {
                Form* f = t.view->form;
                enterModel([&] { app_.userClose(*f); });
            }
            return true;
        case QEvent::WindowActivate:
            if (t.windowFrame && t.view->mainWindow == watched) onActivated(t.view->form);
            return false;
        default:
            return false;
    }
}

bool QtAdapter::onMousePress(const Target& t, QObject* o, QMouseEvent* e, bool doubleClick) {
    if (t.windowFrame) return false;  // title bars and window edges are the window system's
    if (busy_ || shutDown_) return true;
    if (e->button() != Qt::LeftButton) return true;
    if (!t.control) {
        Form* f = t.view->form;
        enterModel([&] { app_.userClickForm(*f); });
        return true;
    }
    Control* c = t.control;
    ControlView* cv = controlView(c);
    if (!cv || !cv->widget) return true;
    const ControlKind kind = c->kind();
    // A second press on a button or a box to tick is another click.
    const bool click = !doubleClick || kind == ControlKind::CheckBox || kind == ControlKind::OptionButton ||
                       kind == ControlKind::CommandButton;
    QPointer<QObject> alive(o);
    const long boxes = app_.messageBoxCount();
    mouseFocusTarget_ = cv->widget;
    bool ran = enterModel([&] {
        if (click)
            app_.userClick(*c);
        else
            app_.userDoubleClick(*c);
    });
    mouseFocusTarget_ = nullptr;
    if (!ran || !alive || !isLive(c) || !targets_.count(o)) return true;
    // A message box in between used the press up.
    if (app_.messageBoxCount() != boxes) return true;
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::CommandButton:
            // The widget sees the press (caret, list, pressed look) only where the
            // model gave the focus.
            return app_.focusedControl() != c;
        default:
            return true;
    }
}

bool QtAdapter::onKeyPress(const Target& t, QObject* o, QKeyEvent* e) {
    if (t.windowFrame && t.view->mainWindow != o) return false;
    if (busy_ || shutDown_) return true;
    std::optional<ModelKey> mk = translateKey(*e);
    if (!mk) return false;
    const int key = e->key();
    if (key == Qt::Key_Alt) return false;
    if (key == Qt::Key_Shift || key == Qt::Key_Control) {
        enterModel([&] { app_.userKey(mk->keyCode, mk->shift, std::nullopt, false); });
        return false;
    }

    // A key typed in a window the model does not yet have in front brings it there
    // first (Qt activated it on its own, unseen by the model).
    if (t.control && &t.control->form() != app_.activeForm() && t.control->form().Visible()) {
        Form* f = &t.control->form();
        if (!enterModel([&] { app_.userActivate(*f); }) || !isLive(t.control)) return true;
    }
    // Keys go to the model's focused control. Where Qt's focus has drifted from it
    // (Qt moved it on its own), the key is handed to that control's widget.
    Control* focused = app_.focusedControl();
    if (t.control != focused) {
        ControlView* fcv = controlView(focused);
        if (fcv && fcv->widget && fcv->widget != o && !fcv->widget->isHidden()) {
            syncFocus();
            std::unique_ptr<QEvent> copy(e->clone());
            QCoreApplication::sendEvent(fcv->widget, copy.get());
            return true;
        }
        enterModel([&] {
            app_.userKey(mk->keyCode, mk->shift, mk->chr, false);
            // No widget applies it: the key has taken its whole effect in the model.
            if (focused && isLive(focused)) app_.userKeyApplied(*focused);
        });
        return true;
    }

    Control* c = t.control;
    const bool tab = mk->keyCode == keys::Tab && !(mk->shift & (keys::CtrlMask | keys::AltMask));
    const bool alt = (mk->shift & keys::AltMask) != 0;
    int result = 0;
    QPointer<QObject> alive(o);
    if (!enterModel([&] { result = app_.userKey(mk->keyCode, mk->shift, mk->chr, false); })) return true;
    if (tab || alt || !c) return true;
    if (!alive || !isLive(c)) return true;

    switch (c->kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            // The space bar presses a button or ticks a box, and Enter presses a
            // button, through the model as a click.
            if (mk->chr && (result == ' ' || (result == '\r' && c->kind() == ControlKind::CommandButton)))
                enterModel([&] { app_.userClick(*c); });
            return true;
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            break;
        default:
            return true;
    }
    // KeyPress cancelled the key: its effect in the model (a type-over clear) is all.
    if (mk->chr && result == 0) {
        enterModel([&] { app_.userKeyApplied(*c); });
        return true;
    }

    if (!mk->chr || static_cast<char32_t>(result) == *mk->chr) {
        std::unique_ptr<QEvent> copy(e->clone());
        applyKeyInWidget(c, o, static_cast<QKeyEvent&>(*copy));
        return true;
    }
    // KeyPress changed the character: the widget types the new one.
    char32_t ch = static_cast<char32_t>(result);
    int qtKey = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString text = QString::fromUcs4(&ch, 1);
    if (ch == 8) {
        qtKey = Qt::Key_Backspace;
    } else if (ch == 13) {
        qtKey = Qt::Key_Return;
    } else if (ch == 27) {
        qtKey = Qt::Key_Escape;
    } else if (ch >= 1 && ch <= 26) {
        qtKey = Qt::Key_A + static_cast<int>(ch) - 1;
        mods = Qt::ControlModifier;
    } else if (ch < 32 || ch == 127) {
        enterModel([&] { app_.userKeyApplied(*c); });  // no key types it
        return true;
    } else {
        QString up = text.toUpper();
        if (up.size() == 1 && ((up[0] >= u'A' && up[0] <= u'Z') || (up[0] >= u'0' && up[0] <= u'9')))
            qtKey = up[0].unicode();
    }
    QKeyEvent typed(QEvent::KeyPress, qtKey, mods, text);
    applyKeyInWidget(c, o, typed);
    return true;
}

void QtAdapter::applyKeyInWidget(Control* c, QObject* receiver, QKeyEvent& key) {
    applyingKey_ = true;
    passReceiver_ = receiver;
    passEvent_ = &key;
    QCoreApplication::sendEvent(receiver, &key);
    passReceiver_ = nullptr;
    passEvent_ = nullptr;
    applyingKey_ = false;
    // The model hears of the key once it has taken effect: with the widget's new text,
    // or on its own where the text stayed (its KeyPress may have changed the model's).
    if (!reportWidgetText(c) && isLive(c)) enterModel([&] { app_.userKeyApplied(*c); });
}

bool QtAdapter::reportWidgetText(Control* c) {
    ControlView* cv = controlView(c);
    if (!cv || !cv->widget) return false;
    std::string now;
    std::string before;
    if (c->kind() == ControlKind::TextBox) {
        before = static_cast<TextBox*>(c)->Text();
        if (cv->multiLine)
            now = fromMultiLine(static_cast<QPlainTextEdit*>(cv->widget.data())->toPlainText());
        else
            now = fromQString(static_cast<QLineEdit*>(cv->widget.data())->text());
    } else if (c->kind() == ControlKind::ComboBox) {
        QLineEdit* le = static_cast<QComboBox*>(cv->widget.data())->lineEdit();
        if (!le) return false;
        before = static_cast<ComboBox*>(c)->Text();
        now = fromQString(le->text());
    } else {
        return false;
    }
    if (now == before) return false;
    enterModel([&] {
        app_.userTextEdited(*c, now);
        // The model keeps its own idea of the caret; what it holds now is not a move
        // by the program, so the widget's caret stays where the user put it.
        if (ControlView* v = controlView(c); v && c->kind() == ControlKind::TextBox) {
            auto* t = static_cast<TextBox*>(c);
            v->selection = std::pair<int, int>(t->SelStart(), t->SelLength());
        }
    });
    return true;
}

}  // namespace morvik::qtui
