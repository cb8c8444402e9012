#pragma once

#include <QComboBox>
#include <optional>

namespace ubrr {
class SelectorTable;
}

// An editable selector over a constant table. userChanged() fires for the
// user's changes only, never for changes made by code, and currentIndex() is
// -1 while the edit field holds a text of the user's own:
// - choosing an entry (a click in the list, Up, Down) selects it;
// - a typed printable character completes to the first entry, in list order
//   and ignoring case, that begins with the text in front of the highlight
//   plus that character, highlighting the rest; firing only when the entry
//   differs. When no entry begins so, the character is typed as usual;
// - every other edit (Backspace, Delete, cut, paste) selects no entry, even
//   when the text left equals an entry's; undo and redo count as such edits,
//   and each edit can be undone.
// A click on the entry already selected fires too; Enter in the open list only
// closes it. Nothing is ever added to the
// list, and Enter and Escape are left to the window unless the list is open.
// A screen reader hears the text the edit field shows: every change of it is
// announced, and a choice in the list is shown before the focus comes back.
class SelectorComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit SelectorComboBox(QWidget* parent = nullptr);

    // Fills the list from `table` and selects its first entry, firing nothing.
    void setEntries(const ubrr::SelectorTable& table);

    void hidePopup() override;

  signals:
    void userChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool completeTypedText(const QString& typed);
    bool stepInOpenList(int step);
    void chooseFromList(int index);
    void unselectKeepingText();
    void replaceUndoably(const QString& before, const QString& after);
    void followText(const QString& text);
    void report(int index);

    int reportedIndex_ = -1;
    QString textBeforeEdit_; // the edit field's text before the user's last edit
    // How the open list is choosing its highlighted entry, while it does.
    enum class ListChoice { None, Click, Enter };
    ListChoice listChoice_ = ListChoice::None;
    bool replacingText_ = false;
    std::optional<ulong> listClosingKeyTimestamp_;
};
