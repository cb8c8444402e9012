#pragma once

#include <QString>
#include <QStringList>

// Why the windowing platform could not start, as one line for the user, from
// the messages that Qt gave on the way, the last of them its fatal one:
//   "could not connect to display :65000"         -> "brak połączenia z ekranem :65000"
//   the same with no display named                -> "brak połączenia z ekranem (nie
//                                                     ustawiono DISPLAY ani WAYLAND_DISPLAY)"
//   "Could not find the Qt platform plugin \"x\" in \"\"", then "... Available platform
//   plugins are: xcb, offscreen."                 -> "nie można załadować wtyczki platformy
//                                                     Qt „x” (dostępne: xcb, offscreen)"
// A missing display comes first: the plugin for it was found, only the screen
// was not there.
QString StartFailureReason(const QStringList& messages);
