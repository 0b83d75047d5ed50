// «Вид → Язык»: the window's language, the user's own or one chosen over it.
#pragma once

class QMenu;
class QWidget;

// Adds «Язык» to Menu: «Как в системе», «Русский», «English», the remembered one checked. A choice
// is remembered and takes effect at the next start, as a box over Owner says.
QMenu* AddLanguageMenu(QMenu* Menu, QWidget* Owner);
