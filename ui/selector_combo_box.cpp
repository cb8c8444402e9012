#include "selector_combo_box.h"

#include "selector_tables.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool IsPrintableTyping(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

SelectorComboBox::SelectorComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, &SelectorComboBox::chooseFromList);
}

void SelectorComboBox::setEntries(const ubrr::SelectorTable& table) {
    // Editable and inserting nothing as the layout makes it, created so that
    // its edit field stands right behind it in the tab order.
    Q_ASSERT(isEditable() && insertPolicy() == QComboBox::NoInsert);
    // The stock completer completes inline but leaves the index where it was.
    setCompleter(nullptr);
    QLineEdit* edit = lineEdit();
    // The combo box would select an entry matching the typed text on Enter or
    // when the focus leaves, behind the user's back.
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    connect(edit, &QLineEdit::textEdited, this, &SelectorComboBox::unselectKeepingText);
    connect(edit, &QLineEdit::textChanged, this, &SelectorComboBox::followText);
    // After the list's own filters, so that this one sees the events first.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    edit->installEventFilter(this);

    const QSignalBlocker blocker(this);
    clear();
    for (std::int32_t index = 0; index < table.size(); ++index) {
        const std::string_view text = table.displayText(index);
        addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    setCurrentIndex(0);
    reportedIndex_ = 0;
}

void SelectorComboBox::keyPressEvent(QKeyEvent* event) {
    textBeforeEdit_ = lineEdit()->text();
    const std::optional<ulong> listKey = std::exchange(listClosingKeyTimestamp_, std::nullopt);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (listKey == event->timestamp()) {
            return; // the list has closed on this very key
        }
        // Not for the edit field: the window decides (Escape presses "Koniec").
        event->ignore();
        return;
    default:
        break;
    }
    if (IsPrintableTyping(*event) && completeTypedText(event->text())) {
        return;
    }
    QComboBox::keyPressEvent(event);
}

void SelectorComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // So that the next typed character starts a new search.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
        lineEdit()->selectAll();
    }
}

void SelectorComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Only the focused selector shows its highlight; opening the list keeps it.
    if (event->reason() != Qt::PopupFocusReason) {
        lineEdit()->deselect();
    }
}

void SelectorComboBox::hidePopup() {
    // Qt hides the list before it selects the chosen entry, so the focus
    // would come back while the old entry shows, and a screen reader would
    // announce that one.
    if (listChoice_ != ListChoice::None && view()->currentIndex().isValid()) {
        setCurrentIndex(view()->currentIndex().row());
    }
    QComboBox::hidePopup();
}

bool SelectorComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The edit field's context menu edits too.
    if (watched == lineEdit() && event->type() == QEvent::ContextMenu) {
        textBeforeEdit_ = lineEdit()->text();
    }
    // The two events on which the list chooses its highlighted entry go
    // through once more, marked, so that hidePopup() knows it is a choice.
    ListChoice choice = ListChoice::None;
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        choice = ListChoice::Click;
    } else if (watched == view() && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choice = ListChoice::Enter;
        }
    }
    if (choice != ListChoice::None && listChoice_ == ListChoice::None) {
        const QScopedValueRollback<ListChoice> choosing(listChoice_, choice);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    // The open list closes on Escape or Enter while the key is offered as a
    // shortcut, and the key itself then comes to this selector; it must not
    // go on to the window as well.
    if (watched == view() && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) {
            listClosingKeyTimestamp_ = key->timestamp();
        }
    }
    if (watched == view() && event->type() == QEvent::KeyPress) {
        // The key came to the list, so it did not close it (Enter with no
        // entry highlighted): a later key with the same time stamp is another.
        listClosingKeyTimestamp_.reset();
        // Up and Down in the open list choose at once, as they do with it closed.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier)) {
            if (key->key() == Qt::Key_Up) {
                return stepInOpenList(-1);
            }
            if (key->key() == Qt::Key_Down) {
                return stepInOpenList(1);
            }
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool SelectorComboBox::completeTypedText(const QString& typed) {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const QString prefix =
        (edit->hasSelectedText() ? text.left(edit->selectionStart()) : text) + typed;
    for (int index = 0; index < count(); ++index) {
        const QString entry = itemText(index);
        if (entry.startsWith(prefix, Qt::CaseInsensitive)) {
            const QString completed = prefix + entry.mid(prefix.size());
            setCurrentIndex(index);
            replaceUndoably(text, completed);
            edit->setSelection(completed.size(), prefix.size() - completed.size());
            report(index);
            return true;
        }
    }
    return false;
}

bool SelectorComboBox::stepInOpenList(int step) {
    const int current = view()->currentIndex().row();
    const int target = current < 0 ? 0 : current + step;
    if (target >= 0 && target < count()) {
        view()->setCurrentIndex(model()->index(target, modelColumn(), rootModelIndex()));
        setCurrentIndex(target);
        chooseFromList(target);
    }
    return true;
}

void SelectorComboBox::chooseFromList(int index) {
    lineEdit()->selectAll();
    if (listChoice_ == ListChoice::Enter) {
        report(index);
        return;
    }
    // Choosing an entry counts even when it is the one already selected.
    reportedIndex_ = index;
    emit userChanged();
}

void SelectorComboBox::unselectKeepingText() {
    if (replacingText_) {
        return;
    }
    QLineEdit* edit = lineEdit();
    const QString before = textBeforeEdit_;
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    if (currentIndex() != -1) {
        // Unselecting the entry empties the edit field; the user's text stays.
        setCurrentIndex(-1);
        replaceUndoably(before, text);
        edit->setCursorPosition(cursor);
    }
    reportedIndex_ = -1;
    emit userChanged();
}

void SelectorComboBox::replaceUndoably(const QString& before, const QString& after) {
    // Selecting an entry writes its text with QLineEdit::setText(), which
    // forgets the undo history; the edit is made again as one undoable step
    // from the text before it, so that Ctrl+Z takes it back.
    const QScopedValueRollback<bool> replacing(replacingText_, true);
    QLineEdit* edit = lineEdit();
    if (before == after) {
        if (edit->text() != after) {
            edit->setText(after);
        }
        return;
    }
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) {
        ++start;
    }
    qsizetype endBefore = before.size();
    qsizetype endAfter = after.size();
    while (endBefore > start && endAfter > start && before[endBefore - 1] == after[endAfter - 1]) {
        --endBefore;
        --endAfter;
    }
    edit->setText(before);
    edit->setSelection(static_cast<int>(start), static_cast<int>(endBefore - start));
    edit->insert(after.mid(start, endAfter - start));
}

void SelectorComboBox::followText(const QString& text) {
    // On Linux a selector's accessible name is its edit field's text; Qt
    // announces only changes of the selected entry, not every edit.
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
}

void SelectorComboBox::report(int index) {
    if (index != reportedIndex_) {
        reportedIndex_ = index;
        emit userChanged();
    }
}
