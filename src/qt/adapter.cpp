#include "qt/adapter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "platform/text/vbstring.h"
#include "platform/ui/keys.h"
#include "qt/painter.h"
#include "qt/surface_widgets.h"

namespace morvik::qtui {

using platform::CheckBox;
using platform::ComboBox;
using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::Label;
using platform::OptionButton;
using platform::PictureBox;
using platform::TextBox;
namespace keys = platform::keys;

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

// ------------------------------------------------------------------------------- helpers

namespace {

// "&Lopeta" -> "Lopeta", "A && B" -> "A & B": for widgets where Qt would grab the
// accelerator itself (it must reach the model) or show the "&".
QString withoutMnemonic(const std::string& caption) {
    QString s = toQString(caption);
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            out += s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

QString escapeAmpersands(QString s) { return s.replace(u'&', QStringLiteral("&&")); }

// Multi-line boxes hold CR LF; the widget shows a line break for it.
QString toMultiLine(const std::string& text) {
    QString s = toQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string fromMultiLine(const QString& shown) {
    QString s = shown;
    s.replace(QChar(0x2029), u'\n');
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQString(s);
}

Qt::Alignment horizontalAlignment(int a) {
    switch (a) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QRect pixelRectOf(const Control& c) {
    platform::PixelRect r = c.pixelRect();
    auto px = [](double v) {
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
    };
    return QRect(px(r.x), px(r.y), std::max(0, px(r.w)), std::max(0, px(r.h)));
}

// A cheap fingerprint of a surface's drawing, so that a surface is repainted only
// when its drawing changed.
class Fingerprint {
public:
    void add(const void* p, std::size_t n) {
        auto b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        add(&v, sizeof v);
    }
    void text(const std::string& s) {
        value(s.size());
        add(s.data(), s.size());
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

std::uint64_t drawingFingerprint(const platform::Surface& s) {
    Fingerprint f;
    const platform::DisplayList& list = s.displayList();
    f.value(s.clientPixelWidth());
    f.value(s.clientPixelHeight());
    f.value(list.ops().size());
    for (const platform::DrawOp& op : list.ops()) {
        f.value(op.kind);
        f.value(op.x1);
        f.value(op.y1);
        f.value(op.x2);
        f.value(op.y2);
        f.value(op.radius);
        f.value(op.start);
        f.value(op.end);
        f.value(op.color);
        f.value(op.state);
        f.text(op.text);
    }
    f.value(list.states().size());
    for (const platform::DrawState& st : list.states()) {
        f.value(st.scale.left);
        f.value(st.scale.top);
        f.value(st.scale.width);
        f.value(st.scale.height);
        f.value(st.scale.pixelWidth);
        f.value(st.scale.pixelHeight);
        f.value(st.drawWidth);
        f.value(st.drawStyle);
        f.value(st.fillStyle);
        f.value(st.fillColor);
        f.text(st.fontName);
        f.value(st.fontSize);
        f.value(st.fontBold);
        f.value(st.fontItalic);
    }
    return f.result();
}

void setColors(QWidget* w, std::initializer_list<QPalette::ColorRole> backRoles,
               std::initializer_list<QPalette::ColorRole> textRoles, const QColor& back, const QColor& fore) {
    QPalette p = w->palette();
    for (QPalette::ColorRole r : backRoles) p.setColor(r, back);
    // A disabled control keeps the style's grey text.
    for (QPalette::ColorRole r : textRoles) {
        p.setColor(QPalette::Active, r, fore);
        p.setColor(QPalette::Inactive, r, fore);
    }
    w->setPalette(p);
}

}  // namespace

// ------------------------------------------------------------------------------- views

struct QtAdapter::ControlView {
    Control* control = nullptr;
    ControlKind kind = ControlKind::Label;
    QPointer<QWidget> widget;
    SurfaceWidget* surface = nullptr;  // the drawing area of a picture box
    QWidget* area = nullptr;           // where the controls it contains go
    bool multiLine = false;
    std::vector<std::string> items;
    std::optional<std::pair<int, int>> selection;  // the model's, as last seen
    std::optional<std::uint64_t> drawing;
    std::optional<platform::Color> back, fore;
    std::vector<QObject*> watched;
};

struct QtAdapter::FormView {
    Form* form = nullptr;
    std::string name;
    QPointer<QMainWindow> mainWindow;  // a top-level window (also the frame)
    QPointer<QMdiSubWindow> sub;       // a window inside the frame
    QPointer<QMdiArea> mdi;            // the frame's window area
    SurfaceWidget* client = nullptr;   // the client area (not for the frame)
    std::map<const Control*, std::unique_ptr<ControlView>> controls;
    std::optional<std::string> menuSignature;
    std::optional<std::uint64_t> drawing;
    std::optional<platform::Color> back;
    bool placed = false;
    double left = 0, top = 0;
    std::vector<QObject*> watched;

    QWidget* window() const {
        if (sub) return sub;
        return mainWindow;
    }
};

QtAdapter::QtAdapter(platform::Application& app, QObject* parent) : QObject(parent), app_(app) {
    // The program ends only when the model says so, never because Qt saw its last
    // window go.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtAdapter::~QtAdapter() {
    shutDown_ = true;
    for (auto& v : views_) {
        for (auto& [c, cv] : v->controls) {
            if (cv->surface) cv->surface->setSurface(nullptr);
        }
        if (v->client) v->client->setSurface(nullptr);
    }
    // The frame owns the windows inside it; delete those first.
    for (auto& v : views_)
        if (v->sub) delete v->sub.data();
    for (auto& v : views_)
        if (v->mainWindow) delete v->mainWindow.data();
    views_.clear();
}

QtAdapter::FormView* QtAdapter::viewOf(const Form* f) const {
    for (const auto& v : views_)
        if (v->form == f) return v.get();
    return nullptr;
}

QtAdapter::ControlView* QtAdapter::controlView(const Control* c) const {
    if (!c) return nullptr;
    for (const auto& v : views_) {
        auto it = v->controls.find(c);
        if (it != v->controls.end()) return it->second.get();
    }
    return nullptr;
}

bool QtAdapter::isLive(const Control* c) const { return controlView(c) != nullptr; }

QWidget* QtAdapter::clientWidget(const Form& f) const {
    FormView* v = viewOf(&f);
    if (!v) return nullptr;
    if (v->client) return v->client;
    return v->mdi;
}

QWidget* QtAdapter::windowWidget(const Form& f) const {
    FormView* v = viewOf(&f);
    return v ? v->window() : nullptr;
}

QWidget* QtAdapter::widgetFor(const Control& c) const {
    ControlView* cv = controlView(&c);
    return cv ? cv->widget.data() : nullptr;
}

QMainWindow* QtAdapter::frameWindow() const {
    for (const auto& v : views_)
        if (v->mdi) return v->mainWindow;
    return nullptr;
}

void QtAdapter::watch(QObject* o, FormView* v, Control* c, bool windowFrame) {
    o->installEventFilter(this);
    targets_[o] = Target{v, c, windowFrame};
}

void QtAdapter::unwatch(QObject* o) {
    targets_.erase(o);
    o->removeEventFilter(this);
}

// ------------------------------------------------------------------------------- entry

bool QtAdapter::enterModel(const std::function<void()>& call) {
    if (busy_ || shutDown_) return false;
    busy_ = true;
    try {
        call();
    } catch (const std::exception& e) {
        busy_ = false;
        reportModelError(e);
        sync();
        return false;
    } catch (...) {
        busy_ = false;
        reportModelError(std::runtime_error("unknown exception"));
        sync();
        return false;
    }
    busy_ = false;
    sync();
    return true;
}

void QtAdapter::reportModelError(const std::exception& e) {
    if (onModelError) {
        onModelError(e);
        return;
    }
    std::fprintf(stderr, "morvik3: %s\n", e.what());
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(platform::kProgramTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("Ohjelmassa tapahtui sisäinen virhe, eikä viimeisin toiminto ehkä valmistunut:\n") +
                QString::fromUtf8(e.what()));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    busy_ = true;  // the model stays out of reach while the box waits
    box.exec();
    busy_ = false;
}

void QtAdapter::onPick(Control* c, int index) {
    if (!isLive(c) || c->kind() != ControlKind::ComboBox) return;
    auto* combo = static_cast<ComboBox*>(c);
    if (!enterModel([&] { app_.userPick(*combo, index); })) sync();
}

void QtAdapter::onActivated(Form* f) {
    if (busy_ || syncing_ || shutDown_ || !viewOf(f)) return;
    // The frame stands for the window inside it, which is the one the user works in.
    if (f->isMdiFrame) {
        for (const auto& v : views_)
            if (v->sub && v->form->Visible()) {
                f = v->form;
                break;
            }
    }
    if (app_.activeForm() == f || !f->Visible()) return;
    enterModel([&] { app_.userActivate(*f); });
}

// ------------------------------------------------------------------------------- sync

void QtAdapter::sync() {
    if (syncing_ || shutDown_) return;
    if (app_.endRequested) {
        shutDown();
        return;
    }
    syncing_ = true;
    selectedByProgram_ = nullptr;
    // Windows that were unloaded go; a new window at a freed window's address is
    // a different window.
    const std::vector<Form*>& live = app_.forms();
    for (auto it = views_.begin(); it != views_.end();) {
        FormView& v = **it;
        bool alive = std::find(live.begin(), live.end(), v.form) != live.end() && v.form->name() == v.name;
        if (alive) {
            ++it;
        } else {
            dropView(v);
            it = views_.erase(it);
        }
    }
    // The frame first, so that the windows inside it find it.
    std::vector<Form*> order(live.begin(), live.end());
    std::stable_partition(order.begin(), order.end(), [](Form* f) { return f->isMdiFrame; });
    for (Form* f : order)
        if (!viewOf(f)) views_.push_back(createView(*f));
    for (auto& v : views_) syncForm(*v);
    syncZOrder();
    syncFocus();
    syncing_ = false;
}

std::unique_ptr<QtAdapter::FormView> QtAdapter::createView(Form& f) {
    auto v = std::make_unique<FormView>();
    v->form = &f;
    v->name = f.name();
    const int cw = std::max(1, static_cast<int>(std::lround(f.clientPixelWidth())));
    const int ch = std::max(1, static_cast<int>(std::lround(f.clientPixelHeight())));
    if (f.isMdiFrame) {
        auto* mw = new QMainWindow;
        auto* mdi = new QMdiArea(mw);
        mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setFocusPolicy(Qt::NoFocus);
        mw->setCentralWidget(mdi);
        mw->resize(cw, ch);
        v->mainWindow = mw;
        v->mdi = mdi;
        watch(mw, v.get(), nullptr, true);
        watch(mdi->viewport(), v.get(), nullptr);
        v->watched = {mw, mdi->viewport()};
        return v;
    }
    auto* client = new SurfaceWidget;
    client->setSurface(&f);
    client->setFixedSize(cw, ch);
    v->client = client;
    FormView* frame = nullptr;
    if (f.mdiChild)
        for (auto& other : views_)
            if (other->mdi) frame = other.get();
    if (frame) {
        auto* sub = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        sub->setWidget(client);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setFocusPolicy(Qt::NoFocus);
        frame->mdi->addSubWindow(sub);
        sub->hide();
        sub->resize(sub->sizeHint());
        sub->move(0, 0);
        v->sub = sub;
        watch(sub, v.get(), nullptr, true);
        v->watched.push_back(sub);
        if (frame->mainWindow->isVisible()) fitFrame(*frame);
    } else {
        auto* mw = new QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        mw->setCentralWidget(client);
        mw->layout()->setSizeConstraint(QLayout::SetFixedSize);
        v->mainWindow = mw;
        watch(mw, v.get(), nullptr, true);
        v->watched.push_back(mw);
    }
    watch(client, v.get(), nullptr);
    v->watched.push_back(client);
    return v;
}

void QtAdapter::dropView(FormView& v) {
    for (auto& [c, cv] : v.controls) {
        for (QObject* o : cv->watched) unwatch(o);
        if (cv->surface) cv->surface->setSurface(nullptr);
        if (cv->widget) disconnect(cv->widget, nullptr, this, nullptr);
    }
    v.controls.clear();
    for (QObject* o : v.watched) unwatch(o);
    v.watched.clear();
    if (v.client) v.client->setSurface(nullptr);
    // Deleted later: the drop may happen inside an event of one of these widgets.
    if (v.sub) {
        v.sub->hide();
        v.sub->deleteLater();
    }
    if (v.mainWindow) {
        v.mainWindow->hide();
        v.mainWindow->deleteLater();
    }
}

void QtAdapter::shutDown() {
    if (shutDown_) return;
    syncing_ = true;
    for (auto& v : views_) dropView(*v);
    views_.clear();
    targets_.clear();
    shutDown_ = true;
    syncing_ = false;
    emit programEnded();
}

QWidget* QtAdapter::areaFor(FormView& v, const Control* container) {
    if (container) {
        auto it = v.controls.find(container);
        if (it != v.controls.end() && it->second->area) return it->second->area;
    }
    return v.client ? static_cast<QWidget*>(v.client) : static_cast<QWidget*>(v.mdi);
}

void QtAdapter::reconcileControls(FormView& v) {
    const std::vector<Control*>& now = v.form->controls();
    std::unordered_set<const Control*> present(now.begin(), now.end());
    for (auto it = v.controls.begin(); it != v.controls.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        ControlView& cv = *it->second;
        for (QObject* o : cv.watched) unwatch(o);
        if (cv.surface) cv.surface->setSurface(nullptr);
        if (cv.widget) {
            disconnect(cv.widget, nullptr, this, nullptr);
            cv.widget->hide();
            cv.widget->deleteLater();
        }
        it = v.controls.erase(it);
    }
    // Containers before what they contain, whatever order the controls were built in.
    std::vector<Control*> pending;
    for (Control* c : now)
        if (c->kind() != ControlKind::Menu && !v.controls.count(c)) pending.push_back(c);
    while (!pending.empty()) {
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            Control* c = *it;
            const Control* container = c->container();
            bool ready = !container || v.controls.count(container) || !present.count(container) ||
                         container->kind() == ControlKind::Menu;
            if (!ready) {
                ++it;
                continue;
            }
            v.controls[c] = createControlView(v, *c, areaFor(v, container));
            it = pending.erase(it);
            progress = true;
        }
        if (!progress) {
            // A loop of containers cannot be shown as such; place the rest on the window.
            for (Control* c : pending) v.controls[c] = createControlView(v, *c, areaFor(v, nullptr));
            pending.clear();
        }
    }
}

std::unique_ptr<QtAdapter::ControlView> QtAdapter::createControlView(FormView& v, Control& c, QWidget* parent) {
    auto cv = std::make_unique<ControlView>();
    cv->control = &c;
    cv->kind = c.kind();
    Control* ctl = &c;
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            cv->multiLine = t.MultiLine;
            if (t.MultiLine) {
                auto* e = new QPlainTextEdit(parent);
                e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->document()->setDocumentMargin(1);
                e->setTabChangesFocus(false);
                e->setAcceptDrops(false);
                e->viewport()->setAcceptDrops(false);
                e->setContextMenuPolicy(Qt::NoContextMenu);
                connect(e, &QPlainTextEdit::textChanged, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                cv->watched.push_back(e->viewport());
                w = e;
            } else {
                auto* e = new QLineEdit(parent);
                e->setAcceptDrops(false);
                e->setDragEnabled(false);
                e->setContextMenuPolicy(Qt::NoContextMenu);
                // Edits that come without a key (an input method) are reported too.
                connect(e, &QLineEdit::textEdited, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                w = e;
            }
            break;
        }
        case ControlKind::ComboBox: {
            auto& cb = static_cast<ComboBox&>(c);
            auto* q = new QComboBox(parent);
            if (cb.style() == ComboBox::Style::Editable) {
                q->setEditable(true);
                q->setCompleter(nullptr);
                q->setInsertPolicy(QComboBox::NoInsert);
                QLineEdit* le = q->lineEdit();
                le->setAcceptDrops(false);
                le->setDragEnabled(false);
                le->setContextMenuPolicy(Qt::NoContextMenu);
                connect(le, &QLineEdit::textEdited, this, [this, ctl] {
                    if (!syncing_ && !applyingKey_ && !busy_) reportWidgetText(ctl);
                });
                cv->watched.push_back(le);
            }
            q->setContextMenuPolicy(Qt::NoContextMenu);
            connect(q, &QComboBox::activated, this, [this, ctl](int i) { onPick(ctl, i); });
            w = q;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(parent);
            b->setTristate(true);
            b->setAutoFillBackground(true);
            w = b;
            break;
        }
        case ControlKind::OptionButton: {
            auto* b = new QRadioButton(parent);
            b->setAutoExclusive(false);
            b->setAutoFillBackground(true);
            w = b;
            break;
        }
        case ControlKind::Frame: {
            auto* g = new QGroupBox(parent);
            g->setAutoFillBackground(true);
            cv->area = g;
            w = g;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case ControlKind::PictureBox: {
            auto* p = new PictureBoxWidget(parent);
            p->inner()->setSurface(static_cast<const platform::Surface*>(static_cast<PictureBox*>(&c)));
            cv->surface = p->inner();
            cv->area = p->inner();
            cv->watched.push_back(p->inner());
            w = p;
            break;
        }
        case ControlKind::Image:
        case ControlKind::Menu: {
            w = new QLabel(parent);
            break;
        }
    }
    // Qt never moves the focus by a click: a press goes to the model first, and
    // the adapter gives the focus where the model puts it.
    w->setFocusPolicy(c.focusable() ? Qt::TabFocus : Qt::NoFocus);
    w->setObjectName(QString::fromStdString(c.fullName()));
    cv->widget = w;
    cv->watched.push_back(w);
    for (QObject* o : cv->watched) watch(o, &v, &c);
    // Labels and images lie under the other controls, as lightweight controls do.
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Image) w->lower();
    return cv;
}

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
        std::uint64_t d = drawingFingerprint(f);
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
    // Left and Top are the outer position in twips.
    if (!v.placed || f.Left != v.left || f.Top != v.top) {
        QPoint at(static_cast<int>(std::lround(f.Left / 15.0)), static_cast<int>(std::lround(f.Top / 15.0)));
        if (v.sub || v.placed || f.Left != 0 || f.Top != 0) win->move(at);
        v.placed = true;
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
            QString text = toQString(static_cast<platform::CommandButton&>(c).Caption);
            if (b->text() != text) {
                b->setText(text);
                b->setShortcut(QKeySequence());
            }
            break;
        }
        case ControlKind::PictureBox: {
            auto& p = static_cast<PictureBox&>(c);
            cv.surface->setBackground(toQColor(p.BackColor()));
            std::uint64_t d = drawingFingerprint(p);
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

// ------------------------------------------------------------------------------- input

bool QtAdapter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == passReceiver_ && event == passEvent_) return false;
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
        enterModel([&] { app_.userKey(mk->keyCode, mk->shift, mk->chr, false); });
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
    if (mk->chr && result == 0) return true;  // KeyPress cancelled the key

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
        return true;  // no key types it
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
    reportWidgetText(c);
}

void QtAdapter::reportWidgetText(Control* c) {
    ControlView* cv = controlView(c);
    if (!cv || !cv->widget) return;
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
        if (!le) return;
        before = static_cast<ComboBox*>(c)->Text();
        now = fromQString(le->text());
    } else {
        return;
    }
    if (now == before) return;
    enterModel([&] {
        app_.userTextEdited(*c, now);
        // The model keeps its own idea of the caret; what it holds now is not a move
        // by the program, so the widget's caret stays where the user put it.
        if (ControlView* v = controlView(c); v && c->kind() == ControlKind::TextBox) {
            auto* t = static_cast<TextBox*>(c);
            v->selection = std::pair<int, int>(t->SelStart(), t->SelLength());
        }
    });
}

}  // namespace morvik::qtui
