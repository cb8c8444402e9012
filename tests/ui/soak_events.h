#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

// What a user can do to the window, one step at a time.
enum class SoakAction {
    TypeAscii,
    TypeDigit,
    TypePolish,
    Backspace,
    Delete,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Left,
    Right,
    SelectToStart,
    SelectToEnd,
    Tab,
    BackTab,
    Return,
    KeypadEnter,
    Escape,
    AltDown,
    AltUp,
    F4,
    ShowList,
    HideList,
    ClickArrow,
    ClickEntry,
    ClickEdit,
    ClickExit,
    PasteText,
    PasteControls,
    PasteMegabyte,
    SelectAll,
    Cut,
    Undo,
    ChooseUnreachablePair,
};

// One step; `arg` picks its details (the character, the selector, the entry,
// the seed of a pasted text), so the step replays from the event alone.
struct SoakEvent {
    SoakAction action;
    std::uint64_t arg;
};

SoakEvent DrawSoakEvent(std::mt19937_64& random);

// The action's name, as the mix is reported.
const char* SoakActionName(SoakAction action);
std::vector<SoakAction> AllSoakActions();

// The event in words, for the replay note of a failure.
QString DescribeSoakEvent(const SoakEvent& event);

// The character that a typing event types.
QChar TypedCharacter(const SoakEvent& event);
