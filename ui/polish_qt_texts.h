#pragma once

// Gives Qt's own texts (the edit fields' context menu, the scroll bars' menu,
// the message box's button) in Polish, whatever the user's language, since
// the whole window is Polish. They come from Qt's Polish translation,
// qtbase_pl.qm (Debian: qt6-translations-l10n); without it they stay English.
// Call once the application object exists.
void InstallPolishQtTexts();
