// What assistive tools read of our own widgets: the grid as a table of named cells, the labels'
// texts, and a changed text told to them although it has no focus.
#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QObject;
class QWidget;

// Registers the interfaces of the grid and the label with Qt's accessibility; the application
// setup calls it once.
void InstallAccessibleWidgets();

// Source's text changed where the user is not looking (a status line, a verdict): tells assistive
// tools, which speak it, as a change of that object's name and of its whole text.
void AnnounceChange(QObject* Source);

// The name a caption gives assistive tools: without mnemonics and the blanks around it.
QString AccessibleCaption(const QString& Caption);

// Hands an event of our widgets to Qt's accessibility, which passes it on while a screen reader
// listens, and to the watcher, if one is set.
void TellAssistiveTools(QAccessibleEvent& Event);
// Sees every event our widgets tell, whether or not a screen reader listens (Qt calls its own
// update handler only while one does); an empty watcher stops. For tests and diagnostics.
using TAccessibleWatcher = std::function<void(QAccessibleEvent& Event)>;
void WatchAccessibleEvents(TAccessibleWatcher Watcher);
