#include "qt/adapter_internal.h"

namespace morvik::qtui {

void QtAdapter::syncForm(FormView& v) {
    Form& f = *v.form;
    reconcileControls(v);
    for (auto& [c, cv] : v.controls) {
        // A box turned multi-line (or back) needs the other kind of widget.
        if (cv->kind == ControlKind::TextBox && static_cast<const TextBox*>(c)->MultiLine != cv->multiLine) {
            for (QObject* o : cv->watched) unwatch(o);
            if (cv->widget) {
                disconnect(cv->widget, nullptr, this, nullptr);
                cv->widget->hide();
                cv->widget->deleteLater();
            }
            Control* ctl = cv->control;
            cv = createControlView(v, *ctl, areaFor(v, ctl->container()));
        }
        syncControl(v, *cv);
    }
    if (v.client) {
        const int cw = std::max(1, static_cast<int>(std::lround(f.clientPixelWidth())));
        const int ch = std::max(1, static_cast<int>(std::lround(f.clientPixelHeight())));
        if (v.client->size() != QSize(cw, ch)) v.client->setFixedSize(cw, ch);
        v.client->setBackground(toQColor(f.BackColor()));
        const DrawingStamp d = drawingStamp(f);
        if (v.drawing != d) {
            v.drawing = d;
            v.client->update();
        }
    }
    if (v.mdi && v.back != f.BackColor()) {
        v.back = f.BackColor();
        v.mdi->setBackground(toQColor(f.BackColor()));
    }
    QWidget* win = v.window();
    if (!win) return;
    QString caption = toQString(f.Caption);
    if (win->windowTitle() != caption) win->setWindowTitle(caption);
    if (v.mainWindow) syncMenus(v);
    // Left and Top are the outer position in twips. The model gives a window its place at its
    // first showing; one it has not placed is left to the window system. Afterwards a window
    // moves only when the model moves it, and stays where the user put it.
    if (!v.placed || f.Left != v.left || f.Top != v.top) {
        QPoint at(static_cast<int>(std::lround(f.Left / platform::kTwipsPerPixel)),
                  static_cast<int>(std::lround(f.Top / platform::kTwipsPerPixel)));
        if (v.sub || v.placed || f.placedOnScreen() || f.Left != 0 || f.Top != 0) {
            // A window of fixed size takes that size before it is placed: resized after Qt
            // created it, it would be placed by its client area, not by its outer corner.
            if (!v.sub && !v.mdi && win->layout()) win->layout()->activate();
            win->move(at);
            v.placed = true;
        }
        v.left = f.Left;
        v.top = f.Top;
    }
    if (win->isHidden() == f.Visible()) {
        if (v.mdi && f.Visible()) fitFrame(v);
        win->setVisible(f.Visible());
    }
}

void QtAdapter::fitFrame(FormView& frame) {
    // The frame opens large enough to show the windows inside it whole.
    QMainWindow* mw = frame.mainWindow;
    if (!mw || !frame.mdi) return;
    QRect bound;
    for (const auto& v : views_) {
        if (!v->sub || v->sub->mdiArea() != frame.mdi) continue;
        v->sub->ensurePolished();
        v->sub->resize(v->sub->sizeHint());
        bound |= QRect(v->sub->pos(), v->sub->size());
    }
    if (bound.isEmpty()) return;
    const int menuH = mw->menuWidget() ? mw->menuWidget()->sizeHint().height() : 0;
    const int fw = 2 * frame.mdi->frameWidth();
    mw->resize(std::max(mw->width(), bound.right() + 1 + fw), std::max(mw->height(), bound.bottom() + 1 + fw + menuH));
    // The estimate above ignores the main window's own margins; measured against the room the
    // area really offers (without scroll bars), a window that fits shows none.
    if (mw->layout()) mw->layout()->activate();
    const QSize room = frame.mdi->maximumViewportSize();
    const int dw = std::max(0, bound.right() + 1 - room.width());
    const int dh = std::max(0, bound.bottom() + 1 - room.height());
    if (dw > 0 || dh > 0) mw->resize(mw->width() + dw, mw->height() + dh);
}

void QtAdapter::syncControl(FormView&, ControlView& cv) {
    Control& c = *cv.control;
    QWidget* w = cv.widget;
    if (!w) return;
    QSignalBlocker block(w);
    QRect g = pixelRectOf(c);
    if (w->geometry() != g) w->setGeometry(g);
    if (w->isHidden() == c.Visible()) w->setHidden(!c.Visible());
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.Enabled()) w->setEnabled(c.Enabled());
    QString tip = toQString(c.ToolTipText);
    if (w->toolTip() != tip) w->setToolTip(tip);
    if (c.kind() != ControlKind::PictureBox && c.kind() != ControlKind::Image) {
        QFont font = controlFont(c.FontName(), c.FontSize(), c.FontBold(), c.FontItalic());
        if (w->font() != font) w->setFont(font);
    }
    const bool colorsChanged = cv.back != c.BackColor() || cv.fore != c.ForeColor();
    const QColor back = toQColor(c.BackColor());
    const QColor fore = toQColor(c.ForeColor());
    if (colorsChanged) {
        cv.back = c.BackColor();
        cv.fore = c.ForeColor();
    }

    switch (c.kind()) {
        case ControlKind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            if (colorsChanged) setColors(w, {QPalette::Base}, {QPalette::Text}, back, fore);
            // The model's selection in the widget's units: a multi-line box shows
            // CR LF as one line break.
            const std::pair<int, int> modelSel{t.SelStart(), t.SelLength()};
            auto widgetSelection = [&t, &cv] {
                std::u32string text = platform::toU32(t.Text());
                auto at = [&](long long n) {
                    n = std::clamp<long long>(n, 0, static_cast<long long>(text.size()));
                    std::string prefix = platform::fromU32(text.substr(0, static_cast<std::size_t>(n)));
                    return static_cast<int>((cv.multiLine ? toMultiLine(prefix) : toQString(prefix)).size());
                };
                int from = at(t.SelStart());
                int to = at(static_cast<long long>(t.SelStart()) + std::max(0, t.SelLength()));
                return std::pair<int, int>(from, to);
            };
            // The selection is pushed when the text was set, or when the program
            // moved it; the widget keeps its own caret while the user types.
            bool textSet = false;
            if (cv.multiLine) {
                auto* e = static_cast<QPlainTextEdit*>(w);
                QString shown = toMultiLine(t.Text());
                if (e->toPlainText() != shown) {
                    e->setPlainText(shown);
                    textSet = true;
                }
                if (textSet || (cv.selection && *cv.selection != modelSel)) {
                    if (!textSet) selectedByProgram_ = w;
                    auto [from, to] = widgetSelection();
                    QTextCursor cur = e->textCursor();
                    cur.setPosition(from);
                    cur.setPosition(to, QTextCursor::KeepAnchor);
                    e->setTextCursor(cur);
                }
                if (textSet) {
                    // A text set by the program is shown from its beginning.
                    e->horizontalScrollBar()->setValue(0);
                    e->verticalScrollBar()->setValue(0);
                }
                if (e->isReadOnly() != t.Locked) e->setReadOnly(t.Locked);
            } else {
                auto* e = static_cast<QLineEdit*>(w);
                QString shown = toQString(t.Text());
                if (e->text() != shown) {
                    e->setText(shown);
                    textSet = true;
                }
                if (textSet || (cv.selection && *cv.selection != modelSel)) {
                    if (!textSet) selectedByProgram_ = w;
                    auto [from, to] = widgetSelection();
                    if (to > from)
                        e->setSelection(from, to - from);
                    else
                        e->setCursorPosition(from);
                    // A box without the focus shows a text the program wrote from its beginning: a
                    // note longer than the box is read from its start, not its end. Entering the
                    // box puts the caret where the focus rules say.
                    if (textSet && !e->hasFocus() && to <= from) e->setCursorPosition(0);
                }
                if (e->isReadOnly() != t.Locked) e->setReadOnly(t.Locked);
                Qt::Alignment a = horizontalAlignment(t.Alignment) | Qt::AlignVCenter;
                if (e->alignment() != a) e->setAlignment(a);
            }
            cv.selection = modelSel;
            break;
        }
        case ControlKind::ComboBox: {
            auto& cb = static_cast<ComboBox&>(c);
            auto* q = static_cast<QComboBox*>(w);
            if (colorsChanged) {
                setColors(q, {QPalette::Base, QPalette::Button}, {QPalette::Text, QPalette::ButtonText}, back, fore);
            }
            if (cv.items != cb.items()) {
                q->clear();
                for (const std::string& s : cb.items()) q->addItem(toQString(s));
                cv.items = cb.items();
            }
            int index = cb.ListIndex();
            if (index < -1 || index >= q->count()) index = -1;
            if (QLineEdit* le = q->lineEdit()) {
                QSignalBlocker blockEdit(le);
                QString text = toQString(cb.Text());
                int caret = le->cursorPosition();
                bool moved = false;
                if (q->currentIndex() != index) {
                    q->setCurrentIndex(index);
                    moved = true;
                }
                if (le->text() != text) {
                    le->setText(text);
                } else if (moved) {
                    // Selecting the entry rewrote the same text: the caret stays put.
                    le->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
                }
            } else if (q->currentIndex() != index) {
                q->setCurrentIndex(index);
            }
            break;
        }
        case ControlKind::CheckBox: {
            auto& cb = static_cast<CheckBox&>(c);
            auto* b = static_cast<QCheckBox*>(w);
            if (colorsChanged) setColors(b, {QPalette::Window}, {QPalette::WindowText}, back, fore);
            QString text = toQString(cb.Caption);
            if (b->text() != text) {
                b->setText(text);
                b->setShortcut(QKeySequence());  // the accelerator belongs to the model
            }
            Qt::CheckState s = cb.Value() == 1 ? Qt::Checked : cb.Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
            if (b->checkState() != s) b->setCheckState(s);
            break;
        }
        case ControlKind::OptionButton: {
            auto& ob = static_cast<OptionButton&>(c);
            auto* b = static_cast<QRadioButton*>(w);
            if (colorsChanged) setColors(b, {QPalette::Window}, {QPalette::WindowText}, back, fore);
            QString text = toQString(ob.Caption);
            if (b->text() != text) {
                b->setText(text);
                b->setShortcut(QKeySequence());
            }
            if (b->isChecked() != ob.Value()) b->setChecked(ob.Value());
            break;
        }
        case ControlKind::Frame: {
            auto* g = static_cast<QGroupBox*>(w);
            if (colorsChanged) setColors(g, {QPalette::Window}, {QPalette::WindowText}, back, fore);
            QString title = escapeAmpersands(withoutMnemonic(static_cast<platform::Frame&>(c).Caption));
            if (g->title() != title) g->setTitle(title);
            break;
        }
        case ControlKind::Label: {
            auto& l = static_cast<Label&>(c);
            auto* q = static_cast<QLabel*>(w);
            if (colorsChanged) setColors(q, {QPalette::Window}, {QPalette::WindowText}, back, fore);
            if (q->autoFillBackground() != l.BackStyleOpaque) q->setAutoFillBackground(l.BackStyleOpaque);
            QString text = withoutMnemonic(l.Caption);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (q->text() != text) q->setText(text);
            // A caption wraps at its words where the label has room for a second
            // line; in a one-line label a wrapped line would show only its tops.
            bool wrap = q->height() >= 2 * QFontMetrics(q->font()).lineSpacing();
            if (q->wordWrap() != wrap) q->setWordWrap(wrap);
            Qt::Alignment a = horizontalAlignment(l.Alignment) | Qt::AlignTop;
            if (q->alignment() != a) q->setAlignment(a);
            break;
        }
        case ControlKind::CommandButton: {
            auto* b = static_cast<QPushButton*>(w);
            if (colorsChanged) setColors(b, {QPalette::Button}, {QPalette::ButtonText}, back, fore);
            // The frame and its margins take about 8 pixels of the width.
            QString text = wrappedCaption(toQString(static_cast<platform::CommandButton&>(c).Caption),
                                          QFontMetrics(b->font()), b->width() - 8);
            if (b->text() != text) {
                b->setText(text);
                b->setShortcut(QKeySequence());
            }
            if (const platform::Surface* picture = static_cast<platform::CommandButton&>(c).Picture()) {
                const DrawingStamp d = drawingStamp(*picture);
                if (cv.drawing != d) {
                    cv.drawing = d;
                    b->setIcon(QIcon(picturePixmap(*picture)));
                    b->setIconSize(QSize(static_cast<int>(std::lround(picture->clientPixelWidth())),
                                         static_cast<int>(std::lround(picture->clientPixelHeight()))));
                }
            }
            break;
        }
        case ControlKind::PictureBox: {
            auto& p = static_cast<PictureBox&>(c);
            cv.surface->setBackground(toQColor(p.BackColor()));
            const DrawingStamp d = drawingStamp(p);
            if (cv.drawing != d) {
                cv.drawing = d;
                cv.surface->update();
            }
            break;
        }
        case ControlKind::Image:
        case ControlKind::Menu:
            break;
    }
}

void QtAdapter::syncMenus(FormView& v) {
    std::vector<Control*> menus;
    for (Control* c : v.form->controls())
        if (c->kind() == ControlKind::Menu) menus.push_back(c);
    if (menus.empty() && !v.menuSignature) return;
    std::string sig;
    for (Control* c : menus) {
        auto* m = static_cast<platform::Menu*>(c);
        // Pointers and integers only: a key for comparison, untouched by the locale.
        char buf[64];
        std::snprintf(buf, sizeof buf, "|%p|%p|%d|%d|", static_cast<void*>(c), static_cast<void*>(c->container()),
                      c->Visible() ? 1 : 0, c->Enabled() ? 1 : 0);
        sig += buf + m->Caption;
    }
    if (v.menuSignature == sig) return;
    v.menuSignature = sig;
    QMenuBar* bar = v.mainWindow->menuBar();
    bar->clear();
    auto addEntry = [this](auto* into, Control* c) {
        const std::string& caption = static_cast<platform::Menu*>(c)->Caption;
        if (caption == "-") {
            into->addSeparator();
            return;
        }
        QAction* a = into->addAction(toQString(caption));
        a->setEnabled(c->Enabled());
        connect(a, &QAction::triggered, this, [this, c] {
            if (isLive(c) || std::any_of(views_.begin(), views_.end(), [c](const auto& view) {
                    const auto& cs = view->form->controls();
                    return std::find(cs.begin(), cs.end(), c) != cs.end();
                }))
                enterModel([&] { app_.userClick(*c); });
        });
    };
    for (Control* top : menus) {
        if (top->container() || !top->Visible()) continue;
        std::vector<Control*> entries;
        for (Control* c : menus)
            if (c->container() == top && c->Visible()) entries.push_back(c);
        if (entries.empty()) {
            addEntry(bar, top);
            continue;
        }
        QMenu* m = bar->addMenu(toQString(static_cast<platform::Menu*>(top)->Caption));
        m->setEnabled(top->Enabled());
        for (Control* c : entries) addEntry(m, c);
    }
}

void QtAdapter::syncZOrder() {
    const std::vector<Form*>& z = app_.zOrder();
    if (z == lastZOrder_) return;
    lastZOrder_ = z;
    QWidget* front = nullptr;
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        FormView* v = viewOf(*it);
        if (!v || !(*it)->Visible()) continue;
        QWidget* top = v->mainWindow;
        if (v->sub) {
            v->sub->raise();
            top = v->sub->window();
        }
        if (top) {
            top->raise();
            front = top;
        }
    }
    if (front && !front->isActiveWindow() && front->isVisible()) front->activateWindow();
}

void QtAdapter::syncFocus() {
    ControlView* cv = controlView(app_.focusedControl());
    if (!cv || !cv->widget) return;
    QWidget* w = cv->widget;
    QWidget* win = w->window();
    if (win->focusWidget() == w && (w->hasFocus() || !win->isActiveWindow())) return;
    w->setFocus(Qt::OtherFocusReason);
    if (w == mouseFocusTarget_) return;  // the press puts the caret where it lands
    if (w == selectedByProgram_) return;  // a handler chose what is selected
    // A box entered otherwise (Tab, the program) shows its caret at the end, with
    // nothing selected.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->end(false);
    } else if (auto* q = qobject_cast<QComboBox*>(w)) {
        if (q->lineEdit()) q->lineEdit()->end(false);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->moveCursor(QTextCursor::End);
    }
}

}  // namespace morvik::qtui
