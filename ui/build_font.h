#pragma once

#include <QObject>

class QWidget;

// Lends the application font to a window while its layout builds it.
//
// Widgets made while the layout is built lay out their text in the
// application font before they take the window's, and the edit fields of the
// selectors do so in Qt's default font even before that: each such font costs
// a font engine, which the finished window never uses. From the moment the
// layout gives `window` its font and pixel size (the "fontPixelSize" property)
// until this object ends, that font is the application font, so every widget
// starts in the font it keeps. At the end the application font is the
// desktop's again, for the message box and the edit fields' menus.
class BuildFont : public QObject {
  public:
    explicit BuildFont(QWidget* window);
    ~BuildFont() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

// Makes the desktop's font the application font. Once the program has set the
// application font, Qt stops following the desktop's font changes by itself,
// so the window calls this on every theme change as well.
void FollowDesktopFont();
