/*
 * Mirrors one table entry for QML by keeping a snapshot of its state. The constructor takes the
 * first snapshot, the property getters answer from it, and refresh() takes a new one and signals
 * the differences. Between refreshes QML therefore keeps seeing the old values, even when the
 * controller has already moved on.
 */
#include "ui/control_object.h"

namespace ravi {

namespace {
// Merges several lambdas into one visitor; std::visit compiles only if some handler accepts each
// alternative of control_ref.
template <class... F> struct overloaded : F... { using F::operator()...; };
template <class... F> overloaded(F...) -> overloaded<F...>;
}  // namespace

// The index must be valid, as it is not checked. entry_ refers into the table's vector, so the
// table must not grow afterwards. read() runs in the initializer list and uses table_, index_,
// entry_ and names_, which must stay declared before seen_.
control_object::control_object(const bindings& table, int index, QObject* parent, const name_isolator* names)
    : QObject(parent),
      table_(table),
      index_(index),
      entry_(table.controls()[static_cast<size_t>(index)]),
      names_(names),
      name_(QString::fromStdString(entry_.name)),
      seen_(read()) {
    if (auto* c = std::get_if<container_base*>(&entry_.ref)) rows_ = new rows_model(**c, this, names);
}

QString control_object::kind() const {
    switch (entry_.kind) {
        case control_kind::panel: return QStringLiteral("panel");
        case control_kind::label: return QStringLiteral("label");
        case control_kind::button: return QStringLiteral("button");
        case control_kind::hold_button: return QStringLiteral("hold_button");
        case control_kind::image: return QStringLiteral("image");
        case control_kind::fill_bar: return QStringLiteral("fill_bar");
        case control_kind::toggle: return QStringLiteral("toggle");
        case control_kind::text_input: return QStringLiteral("text_input");
        case control_kind::container: return QStringLiteral("container");
    }
    return {};
}

// Fields that a kind does not set keep their defaults, so a toggle, text input or container counts
// as shown and interactable here. Input text is passed on raw, without the name isolation that
// labels get.
control_object::values control_object::read() const {
    values v;
    std::visit(overloaded{[&](panel* p) { v.shown = p->shown; },
                          [&](label* l) {
                              v.shown = l->shown;
                              v.text = names_ ? names_->apply(l->text) : l->text;
                          },
                          [&](button* b) {
                              v.shown = b->shown;
                              v.interactable = b->interactable;
                          },
                          [&](image* i) {
                              v.shown = i->shown;
                              v.pic = i->pic;
                          },
                          [&](fill_bar* f) {
                              v.shown = f->shown;
                              v.pic = f->pic;
                              v.fill = f->fill;
                          },
                          [&](toggle* t) { v.on = t->on; }, [&](text_input* t) { v.text = t->text; },
                          [](container_base*) {}},
               entry_.ref);
    v.reachable = table_.reachable(index_);
    v.covered = table_.covered(index_);
    return v;
}

void control_object::refresh() {
    values now = read();
    // Stored before signalling, so a handler that reads any property sees the new state.
    const values old = std::exchange(seen_, std::move(now));
    if (old.shown != seen_.shown) emit shownChanged();
    if (old.text != seen_.text) emit textChanged();
    if (old.on != seen_.on) emit onChanged();
    if (old.fill != seen_.fill) emit fillChanged();
    if (old.pic != seen_.pic) emit picChanged();
    if (old.interactable != seen_.interactable) emit interactableChanged();
    if (old.reachable != seen_.reachable) emit reachableChanged();
    if (old.covered != seen_.covered) emit coveredChanged();
    // Rows are not part of the snapshot; the model of a container is refreshed on its own, after
    // the control's signals.
    if (rows_) rows_->refresh();
}

}  // namespace ravi
