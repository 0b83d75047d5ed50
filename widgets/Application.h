// The one application setup that the program, the tests and the benchmarks share.
#pragma once

// Before the application object exists: makes sure the process runs under a UTF-8 character
// locale, without which the window title reaches the legacy X11 property as mislabelled bytes.
void PrepareLocale();

// After the application object exists: its names, its look (Fusion, so pixels are the same on
// every machine) and its desktop identity.
void SetUpApplication();

class QSettings;
// The program's one settings object, made on first use and owned by the application. It writes
// to disk when the event loop is next idle, not at every change; other QSettings objects of the
// process on the same file see its changes at once.
QSettings& Settings();
