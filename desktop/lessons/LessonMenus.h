// The lesson tools in the frame's menus: «Лабиринт» with generating, checking a way and guessing
// the wave's steps, and the class variants under «Файл».
#pragma once

class QAction;
class QDockWidget;
class TLessonHost;

struct TLessonMenus {
    QAction* actGenerate; // «Лабиринт → Сгенерировать…»
    QAction* actCheckWay; // «Лабиринт → Проверить мой путь», checked while the mode runs
    QAction* actVariants;   // «Файл → Варианты для класса…»
    QDockWidget* CheckDock; // the mode's panel, made in it when the mode first starts
};

// Adds the menu between «Правка» and «Вид», the variants after «Печать…», and the mode's panel
// as a dock shown while it runs. The objects belong to the host's window; Host lives as long.
TLessonMenus InstallLessonMenus(TLessonHost& Host);

// Adds «Угадай шаг» to the menu «Лабиринт» (Shift+F9 toggles it) and its panel as a dock shown
// while it runs.
QAction* InstallQuizMode(TLessonHost& Host);
