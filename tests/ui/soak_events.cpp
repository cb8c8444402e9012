#include "soak_events.h"

#include <array>

namespace {

struct ActionWeight {
    SoakAction action;
    const char* name;
    int weight; // relative frequency
};

// Typing and editing dominate, as they do for a user; the rarer steps still
// come up thousands of times in a full run.
constexpr std::array<ActionWeight, 36> kActions{{
    {SoakAction::TypeAscii, "type ASCII", 160},
    {SoakAction::TypeDigit, "type digit", 120},
    {SoakAction::TypePolish, "type Polish letter", 40},
    {SoakAction::Backspace, "Backspace", 50},
    {SoakAction::Delete, "Delete", 30},
    {SoakAction::Up, "Up", 45},
    {SoakAction::Down, "Down", 45},
    {SoakAction::PageUp, "PageUp", 8},
    {SoakAction::PageDown, "PageDown", 8},
    {SoakAction::Home, "Home", 12},
    {SoakAction::End, "End", 12},
    {SoakAction::Left, "Left", 12},
    {SoakAction::Right, "Right", 12},
    {SoakAction::SelectToStart, "Shift+Home", 8},
    {SoakAction::SelectToEnd, "Shift+End", 8},
    {SoakAction::Tab, "Tab", 30},
    {SoakAction::BackTab, "Shift+Tab", 20},
    {SoakAction::Return, "Enter", 20},
    {SoakAction::KeypadEnter, "keypad Enter", 8},
    {SoakAction::Escape, "Escape", 20},
    {SoakAction::AltDown, "Alt+Down", 12},
    {SoakAction::AltUp, "Alt+Up", 8},
    {SoakAction::F4, "F4", 12},
    {SoakAction::ShowList, "open list", 15},
    {SoakAction::HideList, "close list", 10},
    {SoakAction::ClickArrow, "click arrow", 12},
    {SoakAction::ClickEntry, "click list entry", 30},
    {SoakAction::ClickEdit, "click edit field", 10},
    {SoakAction::ClickExit, "click Koniec", 5},
    {SoakAction::PasteText, "paste text", 15},
    {SoakAction::PasteControls, "paste control characters", 10},
    {SoakAction::PasteMegabyte, "paste 1 MiB", 1},
    {SoakAction::SelectAll, "Ctrl+A", 12},
    {SoakAction::Cut, "Ctrl+X", 6},
    {SoakAction::Undo, "Ctrl+Z", 6},
    {SoakAction::ChooseUnreachablePair, "choose unreachable pair", 15},
}};

const QString kPolishLetters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

} // namespace

SoakEvent DrawSoakEvent(std::mt19937_64& random) {
    static std::discrete_distribution<std::size_t> pick = [] {
        std::array<int, kActions.size()> weights{};
        for (std::size_t i = 0; i < kActions.size(); ++i) {
            weights[i] = kActions[i].weight;
        }
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }();
    const SoakAction action = kActions[pick(random)].action;
    return {action, random()};
}

const char* SoakActionName(SoakAction action) {
    for (const ActionWeight& entry : kActions) {
        if (entry.action == action) {
            return entry.name;
        }
    }
    return "?";
}

std::vector<SoakAction> AllSoakActions() {
    std::vector<SoakAction> actions;
    for (const ActionWeight& entry : kActions) {
        actions.push_back(entry.action);
    }
    return actions;
}

QChar TypedCharacter(const SoakEvent& event) {
    switch (event.action) {
    case SoakAction::TypeDigit:
        return QChar('0' + static_cast<int>(event.arg % 10));
    case SoakAction::TypePolish:
        return kPolishLetters[static_cast<qsizetype>(event.arg % kPolishLetters.size())];
    default:
        return QChar(0x20 + static_cast<int>(event.arg % 95)); // ' ' to '~'
    }
}

QString DescribeSoakEvent(const SoakEvent& event) {
    QString text = QString::fromLatin1(SoakActionName(event.action));
    switch (event.action) {
    case SoakAction::TypeAscii:
    case SoakAction::TypeDigit:
    case SoakAction::TypePolish:
        return text + QStringLiteral(" '") + TypedCharacter(event) + QLatin1Char('\'');
    default:
        return text + QStringLiteral(" #") + QString::number(event.arg);
    }
}
