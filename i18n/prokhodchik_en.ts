<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
    <context>
        <name>Application</name>
        <message>
            <source>Проходчик</source>
            <translation>Prokhodchik</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Язык</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Как в системе</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Русский</source>
            <comment>the language's own name, in every language</comment>
            <translation>Русский</translation>
        </message>
        <message>
            <source>Язык сменится при следующем запуске программы.</source>
            <translation>The language changes the next time the program starts.</translation>
        </message>
    </context>
    <context>
        <name>LessonMenus</name>
        <message>
            <source>Проверка пути</source>
            <translation>Way check</translation>
        </message>
        <message>
            <source>Сгенерировать…</source>
            <translation>Generate…</translation>
        </message>
        <message>
            <source>Проверить мой путь</source>
            <translation>Check my way</translation>
        </message>
        <message>
            <source>Варианты для класса…</source>
            <translation>Variants for a class…</translation>
        </message>
        <message>
            <source>&amp;Лабиринт</source>
            <translation>&amp;Maze</translation>
        </message>
    </context>
    <context>
        <name>ProjectorSetting</name>
        <message>
            <source>Для проектора</source>
            <translation>For a projector</translation>
        </message>
        <message>
            <source>Крупный текст на поле и в панелях, контрастные цвета волны</source>
            <translation>Larger text on the grid and in the panels, high-contrast wave colours</translation>
        </message>
    </context>
    <context>
        <name>TAlgorithmPanel</name>
        <message>
            <source>Алгоритм</source>
            <translation>Algorithm</translation>
        </message>
        <message>
            <source>Очередь волны: %1 · наибольшая: %2</source>
            <translation>Wave queue: %1 · largest: %2</translation>
        </message>
        <message>
            <source>Очередь стен: %1 · наибольшая: %2</source>
            <translation>Wall queue: %1 · largest: %2</translation>
        </message>
        <message>
            <source>Слой —</source>
            <translation>Layer —</translation>
        </message>
        <message>
            <source>Текущая клетка: —</source>
            <translation>Current cell: —</translation>
        </message>
        <message>
            <source>Клеток достигнуто: —</source>
            <translation>Cells reached: —</translation>
        </message>
        <message>
            <source>«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, что делает каждый шаг.</source>
            <translation>“Step by step” or F6 walks the wave one step at a time; here you will read what each step does.</translation>
        </message>
        <message>
            <source>Слой %1 · гранат потрачено: %2 из %3</source>
            <translation>Layer %1 · grenades spent: %2 of %3</translation>
        </message>
        <message>
            <source>Текущая клетка: %1, волна %2</source>
            <translation>Current cell: %1, wave %2</translation>
        </message>
        <message>
            <source>Клеток достигнуто: %1</source>
            <translation>Cells reached: %1</translation>
        </message>
        <message>
            <source>Шаг</source>
            <comment>the tab of the step shown</comment>
            <translation>Step</translation>
        </message>
        <message>
            <source>Python</source>
            <translation>Python</translation>
        </message>
        <message>
            <source>Тот же поиск на Python: те же соседки в том же порядке и те же две очереди. Запуск: python3 wave.py лабиринт.txt 2</source>
            <translation>The same search in Python: the same neighbours in the same order and the same two queues. Run it: python3 wave.py maze.txt 2</translation>
        </message>
        <message>
            <source>Программа на Python</source>
            <translation>Python program</translation>
        </message>
        <message>
            <source>Копировать</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Программа скопирована в буфер обмена.</source>
            <translation>The program is copied to the clipboard.</translation>
        </message>
        <message>
            <source>%1 · шаг %2 из %3</source>
            <translation>%1 · step %2 of %3</translation>
        </message>
        <message>
            <source>Текущая клетка: %1, цена %2</source>
            <translation>Current cell: %1, cost %2</translation>
        </message>
        <message>
            <source>Переменные</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Переменные шага</source>
            <translation>Variables of the step</translation>
        </message>
        <message>
            <source>Переменные псевдокода, как их оставил шаг</source>
            <translation>The pseudocode’s variables as the step left them</translation>
        </message>
    </context>
    <context>
        <name>TCompareView</name>
        <message>
            <source>У послойной волны две очереди, клеток волны и задетых стен: «Наибольшая очередь» считает обе вместе в один момент, как дек 0-1 поиска, а в скобках — наибольшую у каждой из них, как на панели «Алгоритм».</source>
            <translation>The layered wave has two queues, of wave cells and of walls touched: “Largest queue” counts both together at one moment, like the deque of the 0-1 search, and in brackets the largest of each, as the “Algorithm” panel shows them.</translation>
        </message>
        <message>
            <source>Сравнение поисков</source>
            <translation>Compare searches</translation>
        </message>
        <message>
            <source>Поиск</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Путь</source>
            <translation>Way</translation>
        </message>
        <message>
            <source>Гранат</source>
            <translation>Grenades</translation>
        </message>
        <message>
            <source>Длина пути</source>
            <translation>Way length</translation>
        </message>
        <message>
            <source>Осмотрено клеток</source>
            <translation>Cells examined</translation>
        </message>
        <message>
            <source>Наибольшая очередь</source>
            <translation>Largest queue</translation>
        </message>
        <message>
            <source>Время, мс</source>
            <translation>Time, ms</translation>
        </message>
        <message>
            <source>найден</source>
            <comment>a way</comment>
            <translation>found</translation>
        </message>
        <message>
            <source>нет</source>
            <comment>no way</comment>
            <translation>none</translation>
        </message>
        <message>
            <source>%1 (волны %2, стен %3)</source>
            <comment>the largest queue: both together (the wave's, the walls')</comment>
            <translation>%1 (wave %2, walls %3)</translation>
        </message>
        <message>
            <source>Поставьте старт и финиш на разные клетки, чтобы сравнить поиски.</source>
            <translation>Place the start and the finish on two different cells to compare the searches.</translation>
        </message>
        <message>
            <source>Сравнить</source>
            <translation>Compare</translation>
        </message>
        <message>
            <source>Сравнить послойную волну с другими поисками на этом лабиринте</source>
            <translation>Compare the layered wave with other searches on this maze</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Клавиша %1 в лабиринте; пробел или Enter ставит выбранное в клетку</source>
            <translation>Key %1 in the maze; Space or Enter puts the chosen component in the cell</translation>
        </message>
        <message>
            <source>стена</source>
            <translation>wall</translation>
        </message>
        <message>
            <source>пусто</source>
            <translation>empty</translation>
        </message>
        <message>
            <source>старт</source>
            <translation>start</translation>
        </message>
        <message>
            <source>финиш</source>
            <translation>finish</translation>
        </message>
        <message>
            <source>путь</source>
            <translation>way</translation>
        </message>
        <message>
            <source>взорвана</source>
            <translation>blown</translation>
        </message>
        <message>
            <source>УСЛОВИЕ:
Волновой алгоритм в лабиринте. 
Поиск пути выхода. 
Несколько стенок можно разрушить
с помощью гранат. Найти выход из 
лабиринта, не экономя гранаты

ПОСЛЕ РЕШЕНИЯ: 
выводится путь, 
красные ячейки - разрушеные стены, 
зеленые- просто путь по свободным</source>
            <translation>TASK:
The wave algorithm in a maze.
Finding the way out.
Some walls can be blown up
with grenades. Find the way out
of the maze, sparing no grenades

AFTER SOLVING:
the way is shown,
red cells are blown walls,
green ones the way over free cells</translation>
        </message>
        <message>
            <source>РЕШЕНИЕ:</source>
            <translation>ANSWER:</translation>
        </message>
        <message>
            <source>Размер лабиринта</source>
            <translation>Maze size</translation>
        </message>
        <message>
            <source>Кол-во гранат</source>
            <translation>Grenade limit</translation>
        </message>
        <message>
            <source>Способ ввода </source>
            <translation>Input</translation>
        </message>
        <message>
            <source>Вручную</source>
            <translation>By hand</translation>
        </message>
        <message>
            <source>Рандомно</source>
            <translation>At random</translation>
        </message>
        <message>
            <source>Компоненты</source>
            <translation>Components</translation>
        </message>
        <message>
            <source>Старт</source>
            <comment>component</comment>
            <translation>Start</translation>
        </message>
        <message>
            <source>Финиш</source>
            <comment>component</comment>
            <translation>Finish</translation>
        </message>
        <message>
            <source>Стена</source>
            <comment>component</comment>
            <translation>Wall</translation>
        </message>
        <message>
            <source>Пусто</source>
            <comment>component</comment>
            <translation>Empty</translation>
        </message>
        <message>
            <source>Задача</source>
            <comment>the button that solves</comment>
            <translation>Solve</translation>
        </message>
        <message>
            <source>Очистить</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Выход</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>В лабиринте: стрелки, Page Up, Page Down, Home, End (и с Ctrl) — перейти, ничего не меняя; пробел или Enter — поставить в клетку выбранное в «Компоненты»; 1 — «Старт», 2 — «Финиш», 3 — «Стена», 4 — «Пусто». Щелчок ставит выбранное сразу. F9 — «Проверить мой путь».</source>
            <translation>In the maze: the arrows, Page Up, Page Down, Home, End (also with Ctrl) move without changing anything; Space or Enter puts what is chosen in “Components” in the cell; 1 — “Start”, 2 — “Finish”, 3 — “Wall”, 4 — “Empty”. A click puts it in at once. F9 — “Check my way”.</translation>
        </message>
        <message>
            <source>Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ ввода «%2».</source>
            <translation>A click puts “%1”. To draw walls, the start and the finish, choose the input “%2”.</translation>
        </message>
    </context>
    <context>
        <name>TGenerateDialog</name>
        <message>
            <source>Лабиринт, который получится</source>
            <translation>The maze to be made</translation>
        </message>
        <message>
            <source>Сгенерировать лабиринт</source>
            <translation>Generate a maze</translation>
        </message>
        <message>
            <source>Взять</source>
            <comment>take the maze</comment>
            <translation>Take</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
        <message numerus="yes">
            <source>Гранат нужно: %1; путь поиска — %n клетка(и).</source>
            <translation>
                <numerusform>Grenades needed: %1; the way is %n cell long.</numerusform>
                <numerusform>Grenades needed: %1; the way is %n cells long.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TGenerateFields</name>
        <message>
            <source>Зерно</source>
            <translation>Seed</translation>
        </message>
        <message>
            <source>Нужно гранат ровно</source>
            <translation>Grenades needed exactly</translation>
        </message>
        <message numerus="yes">
            <source>%n клетка(и)</source>
            <translation>
                <numerusform>%n cell</numerusform>
                <numerusform>%n cells</numerusform>
            </translation>
        </message>
        <message>
            <source>Другое</source>
            <comment>another seed</comment>
            <translation>Another</translation>
        </message>
        <message>
            <source>В углах</source>
            <translation>In the corners</translation>
        </message>
        <message>
            <source>Самые далёкие клетки</source>
            <translation>The farthest cells</translation>
        </message>
        <message>
            <source>Нужно гранат ровно:</source>
            <translation>Grenades needed exactly:</translation>
        </message>
        <message>
            <source>Вид:</source>
            <comment>the kind of maze</comment>
            <translation>Kind:</translation>
        </message>
        <message>
            <source>Размер:</source>
            <translation>Size:</translation>
        </message>
        <message>
            <source>Зерно:</source>
            <translation>Seed:</translation>
        </message>
        <message>
            <source>Старт и финиш:</source>
            <translation>Start and finish:</translation>
        </message>
        <message>
            <source>Доля стен:</source>
            <translation>Wall share:</translation>
        </message>
        <message>
            <source>Сложность:</source>
            <translation>Difficulty:</translation>
        </message>
        <message>
            <source>Путь не короче:</source>
            <translation>Way at least:</translation>
        </message>
        <message>
            <source>Зерно — целое число от 0 до %1.</source>
            <translation>The seed is a whole number from 0 to %1.</translation>
        </message>
    </context>
    <context>
        <name>THelpWindow</name>
        <message>
            <source>Справка — Проходчик</source>
            <translation>Help — Prokhodchik</translation>
        </message>
        <message>
            <source>Разделы справки</source>
            <translation>Help sections</translation>
        </message>
        <message>
            <source>Как пользоваться</source>
            <translation>How to use it</translation>
        </message>
        <message>
            <source>Словарь</source>
            <translation>Glossary</translation>
        </message>
        <message>
            <source>Урок: почему волна права</source>
            <translation>Lesson: why the wave is right</translation>
        </message>
        <message>
            <source>Текст справки</source>
            <translation>Help text</translation>
        </message>
        <message>
            <source>← Назад</source>
            <translation>← Back</translation>
        </message>
        <message>
            <source>Назад (Alt+←)</source>
            <translation>Back (Alt+←)</translation>
        </message>
        <message>
            <source>Вперёд →</source>
            <translation>Forward →</translation>
        </message>
        <message>
            <source>Вперёд (Alt+→)</source>
            <translation>Forward (Alt+→)</translation>
        </message>
        <message>
            <source>Содержание</source>
            <comment>the help's contents</comment>
            <translation>Contents</translation>
        </message>
    </context>
    <context>
        <name>TImportDialog</name>
        <message>
            <source>пробел</source>
            <comment>the space character</comment>
            <translation>space</translation>
        </message>
        <message>
            <source>Стены</source>
            <comment>the wall characters</comment>
            <translation>Walls</translation>
        </message>
        <message>
            <source>Свободно</source>
            <comment>the free cell characters</comment>
            <translation>Free</translation>
        </message>
        <message>
            <source>Старт</source>
            <comment>the start character</comment>
            <translation>Start</translation>
        </message>
        <message>
            <source>Финиш</source>
            <comment>the finish character</comment>
            <translation>Finish</translation>
        </message>
        <message>
            <source>Номера от %1</source>
            <translation>Numbers from %1</translation>
        </message>
        <message>
            <source>Импорт — %1</source>
            <translation>Import — %1</translation>
        </message>
        <message>
            <source>Каждый символ строки — один такой знак; пусто — как принято в файле.</source>
            <translation>Each character in the line is one such sign; empty: as the file has it.</translation>
        </message>
        <message>
            <source>Символы стен (например: #, X, %). %1</source>
            <translation>Wall characters (for example: #, X, %). %1</translation>
        </message>
        <message>
            <source>Символы свободных клеток (например: . или пробел). %1</source>
            <translation>Free cell characters (for example: . or a space). %1</translation>
        </message>
        <message>
            <source>Символ старта, например S или A. %1</source>
            <translation>The start character, for example S or A. %1</translation>
        </message>
        <message>
            <source>Символ финиша, например F или B. %1</source>
            <translation>The finish character, for example F or B. %1</translation>
        </message>
        <message>
            <source>Цифры наоборот: 1 — свободно, 0 — стена</source>
            <translation>Digits reversed: 1 is free, 0 is a wall</translation>
        </message>
        <message>
            <source>как решит файл</source>
            <translation>as the file says</translation>
        </message>
        <message>
            <source>от %1</source>
            <comment>numbers counted from</comment>
            <translation>from %1</translation>
        </message>
        <message>
            <source>Где файл называет старт и выход номерами строки и столбца: с какого числа они считаются.</source>
            <translation>Where the file gives the start and the finish as row and column numbers: the number they count from.</translation>
        </message>
        <message>
            <source>Стены:</source>
            <translation>Walls:</translation>
        </message>
        <message>
            <source>Свободно:</source>
            <comment>the free cell characters</comment>
            <translation>Free:</translation>
        </message>
        <message>
            <source>Старт:</source>
            <translation>Start:</translation>
        </message>
        <message>
            <source>Финиш:</source>
            <translation>Finish:</translation>
        </message>
        <message>
            <source>Номера старта и выхода:</source>
            <translation>Start and finish numbers:</translation>
        </message>
        <message>
            <source>В файле:</source>
            <translation>In the file:</translation>
        </message>
        <message>
            <source>Будет прочитано:</source>
            <translation>Will be read as:</translation>
        </message>
        <message>
            <source>Прочитать так:</source>
            <translation>Read it as:</translation>
        </message>
        <message>
            <source>Открыть</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>в окне (решатель в командной строке берёт до %1)</source>
            <translation>in the window (the command-line solver takes up to %1)</translation>
        </message>
        <message>
            <source>Лабиринт %1 × %2 (%3).</source>
            <translation>A %1 × %2 maze (%3).</translation>
        </message>
        <message>
            <source>Так не прочитать: %1</source>
            <translation>Cannot be read this way: %1</translation>
        </message>
    </context>
    <context>
        <name>TMazeFrame</name>
        <message>
            <source>Проходчик</source>
            <translation>Prokhodchik</translation>
        </message>
        <message>
            <source>лабиринт</source>
            <comment>the file name of a maze not yet saved</comment>
            <translation>maze</translation>
        </message>
        <message>
            <source>Открыть лабиринт</source>
            <translation>Open maze</translation>
        </message>
        <message>
            <source>Сохранить лабиринт</source>
            <translation>Save maze</translation>
        </message>
        <message>
            <source>Сохранить картинку</source>
            <translation>Save picture</translation>
        </message>
        <message>
            <source>Размер клетки, пикселей:</source>
            <translation>Cell size, pixels:</translation>
        </message>
        <message>
            <source>Лабиринты (*.maze)</source>
            <translation>Mazes (*.maze)</translation>
        </message>
        <message>
            <source>Картинка PNG (*.png)</source>
            <translation>PNG picture (*.png)</translation>
        </message>
        <message>
            <source>Рисунок SVG (*.svg)</source>
            <translation>SVG drawing (*.svg)</translation>
        </message>
        <message>
            <source>Все лабиринты (*.maze *.txt *.csv *.json *.lay *.dat);;Лабиринты Проходчика (*.maze);;Все файлы (*)</source>
            <translation>All mazes (*.maze *.txt *.csv *.json *.lay *.dat);;Prokhodchik mazes (*.maze);;All files (*)</translation>
        </message>
        <message>
            <source>Алгоритм</source>
            <translation>Algorithm</translation>
        </message>
        <message>
            <source>Создать</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Открыть…</source>
            <translation>Open…</translation>
        </message>
        <message>
            <source>Импорт…</source>
            <translation>Import…</translation>
        </message>
        <message>
            <source>Открыть файл, сказав, какие символы в нём что значат</source>
            <translation>Open a file, saying what its characters mean</translation>
        </message>
        <message>
            <source>Сохранить</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Сохранить как…</source>
            <translation>Save as…</translation>
        </message>
        <message>
            <source>Сохранить картинку…</source>
            <translation>Save picture…</translation>
        </message>
        <message>
            <source>Печать…</source>
            <translation>Print…</translation>
        </message>
        <message>
            <source>Выход</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Отменить</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Повторить</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Отменить %1</source>
            <translation>Undo %1</translation>
        </message>
        <message>
            <source>Повторить %1</source>
            <translation>Redo %1</translation>
        </message>
        <message>
            <source>О программе</source>
            <translation>About Prokhodchik</translation>
        </message>
        <message>
            <source>Крупнее</source>
            <translation>Larger</translation>
        </message>
        <message>
            <source>Мельче</source>
            <translation>Smaller</translation>
        </message>
        <message>
            <source>Обычный размер</source>
            <translation>Normal size</translation>
        </message>
        <message>
            <source>%1 пикс.</source>
            <comment>a cell size, pixels</comment>
            <translation>%1 px</translation>
        </message>
        <message>
            <source>Вписать в окно</source>
            <translation>Fit to window</translation>
        </message>
        <message>
            <source>Клетки такого размера, чтобы весь лабиринт заполнил поле</source>
            <translation>Cells sized so that the whole maze fills the field</translation>
        </message>
        <message>
            <source>Размер клетки: Ctrl и колесо мыши, Ctrl+= и Ctrl+−, Ctrl+0; «Вид → Вписать в окно» — весь лабиринт в поле</source>
            <translation>Cell size: Ctrl and the mouse wheel, Ctrl+= and Ctrl+−, Ctrl+0; “View → Fit to window” puts the whole maze in the field</translation>
        </message>
        <message>
            <source>Вписано: %1 пикс.</source>
            <translation>Fitted: %1 px</translation>
        </message>
        <message>
            <source>Клетка %1 пикс.</source>
            <translation>Cell %1 px</translation>
        </message>
        <message>
            <source>&amp;Файл</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Недавние</source>
            <translation>Recent</translation>
        </message>
        <message>
            <source>&amp;Правка</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>&amp;Вид</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>Размер клетки</source>
            <translation>Cell size</translation>
        </message>
        <message>
            <source>&amp;Справка</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Клавиши лабиринта</source>
            <translation>Maze keys</translation>
        </message>
        <message>
            <source>Не удалось открыть «%1»:
%2</source>
            <translation>Could not open “%1”:
%2</translation>
        </message>
        <message>
            <source>Указать, какие символы файла что значат?</source>
            <translation>Say what the file’s characters mean?</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>«%1»: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.</source>
            <translation>“%1”: the %2 × %3 maze is filled out with walls to a %4 × %4 square.</translation>
        </message>
        <message>
            <source>Не удалось сохранить «%1»:
%2</source>
            <translation>Could not save “%1”:
%2</translation>
        </message>
        <message>
            <source>Сохранить изменения?</source>
            <translation>Save changes?</translation>
        </message>
        <message>
            <source>Не сохранять</source>
            <translation>Don’t save</translation>
        </message>
        <message>
            <source>Отмеченный путь не сохранён.</source>
            <translation>The marked way is not saved.</translation>
        </message>
        <message>
            <source>Лабиринт «%1» изменён.</source>
            <translation>The maze “%1” has changed.</translation>
        </message>
        <message>
            <source>Задача</source>
            <comment>a printed sheet's heading</comment>
            <translation>Task</translation>
        </message>
        <message>
            <source>Печать</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ ввода «%2».</source>
            <translation>A click puts “%1”. To draw walls, the start and the finish, choose the input “%2”.</translation>
        </message>
        <message>
            <source>Волновой алгоритм в лабиринте: находит путь от старта до финиша, на котором нужно взорвать меньше всего стен, и показывает его.</source>
            <translation>The wave algorithm in a maze: it finds the way from the start to the finish that needs the fewest walls blown, and shows it.</translation>
        </message>
        <message>
            <source>Лицензия MIT.</source>
            <translation>MIT License.</translation>
        </message>
    </context>
    <context>
        <name>TMazeHistory</name>
        <message>
            <source>смену размера</source>
            <translation>size change</translation>
        </message>
        <message>
            <source>смену числа гранат</source>
            <translation>grenade limit change</translation>
        </message>
        <message>
            <source>случайный лабиринт</source>
            <translation>random maze</translation>
        </message>
        <message>
            <source>правку клетки</source>
            <translation>cell edit</translation>
        </message>
        <message>
            <source>очистку</source>
            <translation>clearing</translation>
        </message>
        <message>
            <source>новый лабиринт</source>
            <translation>new maze</translation>
        </message>
        <message>
            <source>открытие файла</source>
            <translation>opening a file</translation>
        </message>
    </context>
    <context>
        <name>TMazePicture</name>
        <message>
            <source>Фамилия и имя</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Класс</source>
            <comment>a school class</comment>
            <translation>Class</translation>
        </message>
        <message>
            <source>Дата</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Ответ: гранат нужно</source>
            <translation>Answer: grenades needed</translation>
        </message>
        <message>
            <source>Путь отмечен точками по зелёным клеткам; взорванные стены — красные, перечёркнуты.</source>
            <translation>The way is marked with dots on green cells; blown walls are red and crossed out.</translation>
        </message>
        <message>
            <source>Лабиринт %1 × %1, гранат не больше %2.</source>
            <translation>Maze %1 × %1, grenade limit: %2.</translation>
        </message>
        <message>
            <source>Лабиринт %1 × %1.</source>
            <translation>Maze %1 × %1.</translation>
        </message>
        <message>
            <source>Найдите путь от «s» до «f», на котором нужно взорвать меньше всего стен, отметьте его клетки и запишите, сколько гранат он требует.</source>
            <translation>Find the way from “s” to “f” that blows the fewest walls, mark its cells and write down how many grenades it needs.</translation>
        </message>
        <message>
            <source>Проходчик</source>
            <translation>Prokhodchik</translation>
        </message>
        <message>
            <source>картинка не сохранилась в PNG</source>
            <translation>the picture could not be saved as PNG</translation>
        </message>
        <message>
            <source>Ответ: %1</source>
            <translation>Answer: %1</translation>
        </message>
        <message>
            <source>Нет ответа: лабиринт задан неверно.</source>
            <translation>No answer: the maze is not set up correctly.</translation>
        </message>
        <message>
            <source>Шаг</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>Строки кода</source>
            <translation>Code lines</translation>
        </message>
        <message>
            <source>Ряд</source>
            <translation>Row</translation>
        </message>
        <message>
            <source>Столбец</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>Волна</source>
            <translation>Wave</translation>
        </message>
        <message>
            <source>Слой</source>
            <translation>Layer</translation>
        </message>
        <message>
            <source>Гранат</source>
            <comment>a column: grenades spent</comment>
            <translation>Grenades</translation>
        </message>
        <message>
            <source>Очередь волны</source>
            <translation>Wave queue</translation>
        </message>
        <message>
            <source>Очередь стен</source>
            <translation>Wall queue</translation>
        </message>
        <message>
            <source>Что происходит</source>
            <translation>What happens</translation>
        </message>
        <message>
            <source>Сохранить таблицу шагов</source>
            <translation>Save the table of steps</translation>
        </message>
        <message>
            <source>Таблица CSV (*.csv)</source>
            <translation>CSV table (*.csv)</translation>
        </message>
        <message>
            <source>Не удалось сохранить «%1»:
%2</source>
            <translation>Could not save “%1”:
%2</translation>
        </message>
        <message>
            <source>Таблица шагов печатается для лабиринта не больше %1 × %1: у этого, %2 × %2, она заняла бы слишком много листов. Её можно сохранить в CSV и открыть в любой программе таблиц.</source>
            <translation>The table of steps is printed for a maze of at most %1 × %1: for this one, %2 × %2, it would take too many sheets. It can be saved as CSV and opened in any spreadsheet program.</translation>
        </message>
        <message>
            <source>Сохранить CSV…</source>
            <translation>Save CSV…</translation>
        </message>
        <message>
            <source>Таблица шагов: просмотр перед печатью</source>
            <translation>Table of steps: print preview</translation>
        </message>
    </context>
    <context>
        <name>TQueueStrip</name>
        <message>
            <source>пусто · поиск окончен</source>
            <comment>a queue</comment>
            <translation>empty · search over</translation>
        </message>
        <message>
            <source>пусто</source>
            <comment>a queue</comment>
            <translation>empty</translation>
        </message>
        <message>
            <source>поиск окончен</source>
            <translation>search over</translation>
        </message>
    </context>
    <context>
        <name>TQuizMode</name>
        <message>
            <source>Угадай шаг</source>
            <translation>Guess the step</translation>
        </message>
        <message>
            <source>выбрана</source>
            <translation>picked</translation>
        </message>
        <message>
            <source>Шагов между вопросами</source>
            <translation>Steps between questions</translation>
        </message>
        <message>
            <source>Стены — по порядку очереди стен</source>
            <translation>Walls in the wall queue’s order</translation>
        </message>
        <message>
            <source>Начать заново</source>
            <translation>Start again</translation>
        </message>
        <message>
            <source>Волна и вопросы с начала, с выбранными настройками; счёт с нуля</source>
            <translation>The wave and the questions from the beginning, with the options chosen; the score from zero</translation>
        </message>
        <message>
            <source>Ответ</source>
            <translation>Answer</translation>
        </message>
        <message>
            <source>Безысходность</source>
            <translation>No way out</translation>
        </message>
        <message>
            <source>Ответить</source>
            <translation>Answer</translation>
        </message>
        <message>
            <source>Закончить</source>
            <translation>Stop guessing</translation>
        </message>
        <message>
            <source>&amp;Когда:</source>
            <translation>&amp;When:</translation>
        </message>
        <message>
            <source>Чтобы угадывать шаги, поставьте на поле старт и финиш, затем нажмите «Начать заново».</source>
            <translation>To guess the steps, place a start and a finish in the maze, then press “Start again”.</translation>
        </message>
        <message>
            <source>Вопросов больше нет. Волну можно досмотреть шагами (F6).</source>
            <translation>No more questions. Step on (F6) to see the rest of the wave.</translation>
        </message>
        <message>
            <source>В этом прогоне выбранным вопросам нет места: выберите другие и нажмите «Начать заново».</source>
            <translation>This run has no place for the questions chosen: choose others and press “Start again”.</translation>
        </message>
        <message>
            <source>Щёлкните клетку на поле (или выберите её стрелками и нажмите Пробел).</source>
            <translation>Click the cell in the maze (or go to it with the arrows and press Space).</translation>
        </message>
        <message>
            <source>Щёлкните стены на поле (щелчок снова снимает выбор), затем «Готово».</source>
            <translation>Click the walls in the maze (a second click takes one back), then “Done”.</translation>
        </message>
        <message>
            <source>Введите число и нажмите Enter.</source>
            <translation>Type a number and press Enter.</translation>
        </message>
        <message>
            <source>Готово</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Выбранных стен нет.</source>
            <translation>No walls picked.</translation>
        </message>
        <message>
            <source>Выбраны: %1.</source>
            <translation>Picked: %1.</translation>
        </message>
        <message>
            <source>Волна остановлена. «Начать заново» начнёт вопросы сначала.</source>
            <translation>The wave was stopped. “Start again” asks the questions from the beginning.</translation>
        </message>
        <message>
            <source>Угадывать каждый шаг волны, прежде чем он показан</source>
            <translation>Guess each step of the wave before it is shown</translation>
        </message>
        <message>
            <source>Что спрашивать</source>
            <translation>What to ask</translation>
        </message>
        <message>
            <source>Сохранить с результатом…</source>
            <translation>Save with the score…</translation>
        </message>
        <message>
            <source>Лабиринт вместе со счётом и настройками вопросов, в файл .maze</source>
            <translation>The maze with the score and the question options, into a .maze file</translation>
        </message>
        <message>
            <source>Сохранить лабиринт с результатом</source>
            <translation>Save the maze with the score</translation>
        </message>
        <message>
            <source>Не удалось сохранить «%1»: %2.</source>
            <translation>Could not save “%1”: %2.</translation>
        </message>
        <message>
            <source>Лабиринт с результатом сохранён в «%1».</source>
            <translation>The maze with the score is saved in “%1”.</translation>
        </message>
        <message>
            <source>Угадывать можно шаги волны: выберите её в «Поиск».</source>
            <translation>Only the wave’s steps can be guessed: choose it under “Search”.</translation>
        </message>
    </context>
    <context>
        <name>TRunOnPaper</name>
        <message>
            <source>шаг %1</source>
            <translation>step %1</translation>
        </message>
        <message>
            <source>Слой %1 исчерпан, гранат потрачено: %2 · %3</source>
            <translation>Layer %1 used up, grenades spent: %2 · %3</translation>
        </message>
        <message>
            <source>Слой %1 исчерпан: пути нет, гранат потрачено: %2 · %3</source>
            <translation>Layer %1 used up: no way, grenades spent: %2 · %3</translation>
        </message>
        <message>
            <source>Путь найден в слое %1, гранат потрачено: %2 · %3</source>
            <translation>Way found in layer %1, grenades spent: %2 · %3</translation>
        </message>
        <message>
            <source>Папка для картинок слоёв</source>
            <translation>Folder for the layers’ pictures</translation>
        </message>
        <message>
            <source>слой</source>
            <comment>the pictures' file names</comment>
            <translation>layer</translation>
        </message>
        <message>
            <source>Не удалось сохранить картинку %1</source>
            <translation>Could not save the picture %1</translation>
        </message>
        <message>
            <source>Картинок сохранено: %1, в папку «%2».</source>
            <translation>Pictures saved: %1, in the folder “%2”.</translation>
        </message>
        <message>
            <source>Волна по слоям</source>
            <translation>The wave layer by layer</translation>
        </message>
        <message>
            <source>Картинки слоёв: просмотр перед печатью</source>
            <translation>Layers’ pictures: print preview</translation>
        </message>
        <message>
            <source>Шаги волны</source>
            <translation>Steps of the wave</translation>
        </message>
        <message>
            <source>На бумагу</source>
            <comment>a menu: the run printed or saved</comment>
            <translation>On paper</translation>
        </message>
        <message>
            <source>шаги волны</source>
            <translation>wave steps</translation>
        </message>
        <message>
            <source>Таблица шагов: печать…</source>
            <translation>Table of steps: print…</translation>
        </message>
        <message>
            <source>Таблица шагов в CSV…</source>
            <translation>Table of steps as CSV…</translation>
        </message>
        <message>
            <source>Картинки конца каждого слоя в папку…</source>
            <translation>Pictures of each layer’s end to a folder…</translation>
        </message>
        <message>
            <source>Картинки конца каждого слоя: печать…</source>
            <translation>Pictures of each layer’s end: print…</translation>
        </message>
        <message>
            <source>Начните показ волны «Пошагово»: здесь — её шаги.</source>
            <translation>Start the wave with “Step by step”: this is about its steps.</translation>
        </message>
        <message>
            <source>Волна на бумагу</source>
            <translation>The wave on paper</translation>
        </message>
        <message>
            <source>В папке «%1» уже есть картинки с этими именами: %2. Заменить их?</source>
            <translation>The folder “%1” already holds pictures of these names: %2. Replace them?</translation>
        </message>
    </context>
    <context>
        <name>TSideBySide</name>
        <message>
            <source>Поиски рядом</source>
            <translation>Searches side by side</translation>
        </message>
        <message>
            <source>&amp;Слева:</source>
            <translation>&amp;Left:</translation>
        </message>
        <message>
            <source>С&amp;права:</source>
            <translation>&amp;Right:</translation>
        </message>
        <message>
            <source>Совпали ли ответы</source>
            <translation>Whether the answers agree</translation>
        </message>
        <message>
            <source>В начало</source>
            <translation>To the start</translation>
        </message>
        <message>
            <source>Шаг назад</source>
            <translation>Step back</translation>
        </message>
        <message>
            <source>Пуск</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Шаг</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>В конец</source>
            <translation>To the end</translation>
        </message>
        <message>
            <source>С&amp;корость:</source>
            <translation>Sp&amp;eed:</translation>
        </message>
        <message>
            <source>Скорость, шагов в секунду</source>
            <translation>Speed, steps a second</translation>
        </message>
        <message>
            <source>Когда оба поиска дойдут до конца, здесь будет сказано, совпали ли их ответы.</source>
            <translation>Once both searches reach their end, this line says whether their answers agree.</translation>
        </message>
        <message>
            <source>Ответы совпадают: выхода нет ни у одного поиска.</source>
            <translation>The answers agree: neither search finds a way out.</translation>
        </message>
        <message>
            <source>Пути совпадают клетка в клетку.</source>
            <translation>The ways are the same, cell for cell.</translation>
        </message>
        <message>
            <source>Пути идут по разным клеткам: поиски обходят клетки в разном порядке, но каждый находит путь с наименьшим числом гранат.</source>
            <translation>The ways run through different cells: the searches visit the cells in a different order, but each finds a way with the fewest grenades.</translation>
        </message>
        <message numerus="yes">
            <source>Ответы совпадают: у обоих %n граната.</source>
            <translation>
                <numerusform>The answers agree: %n grenade on both sides.</numerusform>
                <numerusform>The answers agree: %n grenades on both sides.</numerusform>
            </translation>
        </message>
        <message>
            <source>Ответы расходятся: обычный поиск в ширину не взрывает стены, и где путь без гранат закрыт, он говорит, что выхода нет.</source>
            <translation>The answers differ: the plain breadth-first search does not blow walls, so where no way is free of grenades it says there is no way out.</translation>
        </message>
        <message>
            <source>Ответы расходятся.</source>
            <translation>The answers differ.</translation>
        </message>
        <message>
            <source>Шаг %1 из %2</source>
            <translation>Step %1 of %2</translation>
        </message>
        <message>
            <source>Пауза</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Рядом</source>
            <translation>Side by side</translation>
        </message>
        <message>
            <source>Два поиска на двух сетках над этим лабиринтом, шаг за шагом вместе</source>
            <translation>Two searches on two grids over this maze, step by step together</translation>
        </message>
    </context>
    <context>
        <name>TSidePane</name>
        <message>
            <source>Ответ: —</source>
            <translation>Answer: —</translation>
        </message>
        <message numerus="yes">
            <source>Ответ: %n граната</source>
            <translation>
                <numerusform>Answer: %n grenade</numerusform>
                <numerusform>Answer: %n grenades</numerusform>
            </translation>
        </message>
        <message>
            <source>Ответ: выхода нет</source>
            <translation>Answer: no way out</translation>
        </message>
        <message>
            <source>%1 что сделал шаг</source>
            <translation>%1 what the step did</translation>
        </message>
        <message>
            <source>%1 ответ</source>
            <translation>%1 answer</translation>
        </message>
        <message>
            <source>стена</source>
            <translation>wall</translation>
        </message>
        <message>
            <source>пусто</source>
            <translation>empty</translation>
        </message>
        <message>
            <source>старт</source>
            <translation>start</translation>
        </message>
        <message>
            <source>финиш</source>
            <translation>finish</translation>
        </message>
        <message>
            <source>Поставьте старт и финиш на разные клетки, чтобы пустить поиски рядом.</source>
            <translation>Place the start and the finish on two different cells to run the searches side by side.</translation>
        </message>
    </context>
    <context>
        <name>TStoredWayNote</name>
        <message>
            <source>Проверить</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Проверить сохранённый путь</source>
            <translation>Check the saved way</translation>
        </message>
        <message>
            <source>Лабиринт → Проверить мой путь</source>
            <translation>Maze → Check my way</translation>
        </message>
        <message numerus="yes">
            <source>Сохранён путь: %n клетка(и)</source>
            <translation>
                <numerusform>Saved way: %n cell</numerusform>
                <numerusform>Saved way: %n cells</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TStringGrid</name>
        <message>
            <source>строка %1, столбец %2: %3</source>
            <translation>row %1, column %2: %3</translation>
        </message>
        <message>
            <source>Лабиринт</source>
            <translation>Maze</translation>
        </message>
        <message>
            <source>строк: %1, столбцов: %2</source>
            <translation>rows: %1, columns: %2</translation>
        </message>
        <message>
            <source>столбец %1</source>
            <translation>column %1</translation>
        </message>
        <message>
            <source>строка %1</source>
            <translation>row %1</translation>
        </message>
        <message>
            <source>строк: %1, столбцов: %2. %3</source>
            <translation>rows: %1, columns: %2. %3</translation>
        </message>
    </context>
    <context>
        <name>TVariantsDialog</name>
        <message>
            <source>Не удалось записать «%1»: %2.</source>
            <translation>Could not write “%1”: %2.</translation>
        </message>
        <message>
            <source>Вариантов — от 1 до %1, а не %2.</source>
            <translation>Variants: from 1 to %1, not %2.</translation>
        </message>
        <message>
            <source>Вариант %1</source>
            <translation>Variant %1</translation>
        </message>
        <message>
            <source>Не выбрана папка для файлов.</source>
            <translation>No folder chosen for the files.</translation>
        </message>
        <message>
            <source>Не удалось создать папку «%1».</source>
            <translation>Could not create the folder “%1”.</translation>
        </message>
        <message numerus="yes">
            <source>Предел на листах должен быть больше ответа, а %1 требует %n гранату(ы): такой предел подскажет ответ.</source>
            <translation>
                <numerusform>The limit on the sheets must be above the answer, but %1 needs %n grenade: such a limit gives the answer away.</numerusform>
                <numerusform>The limit on the sheets must be above the answer, but %1 needs %n grenades: such a limit gives the answer away.</numerusform>
            </translation>
        </message>
        <message>
            <source>Варианты лабиринтов</source>
            <translation>Maze variants</translation>
        </message>
        <message>
            <source>листы не нарисовались</source>
            <translation>the sheets could not be drawn</translation>
        </message>
        <message>
            <source>Варианты для класса</source>
            <translation>Variants for a class</translation>
        </message>
        <message>
            <source>Указать: гранат не больше</source>
            <translation>State it: grenades at most</translation>
        </message>
        <message>
            <source>Предел гранат на листах</source>
            <translation>Grenade limit on the sheets</translation>
        </message>
        <message>
            <source>Обзор…</source>
            <translation>Browse…</translation>
        </message>
        <message>
            <source>Только файлы</source>
            <translation>Files only</translation>
        </message>
        <message>
            <source>Файлы и PDF</source>
            <translation>Files and PDF</translation>
        </message>
        <message>
            <source>Файлы и печать</source>
            <translation>Files and print</translation>
        </message>
        <message>
            <source>Сделать</source>
            <comment>make the variants</comment>
            <translation>Make</translation>
        </message>
        <message>
            <source>Закрыть</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Вариантов:</source>
            <translation>Variants:</translation>
        </message>
        <message>
            <source>Лабиринтов на листе:</source>
            <translation>Mazes per sheet:</translation>
        </message>
        <message>
            <source>Предел на листах:</source>
            <translation>Limit on sheets:</translation>
        </message>
        <message>
            <source>Папка для файлов:</source>
            <translation>Folder for files:</translation>
        </message>
        <message>
            <source>Что сделать:</source>
            <translation>What to make:</translation>
        </message>
        <message>
            <source>Файл PDF:</source>
            <translation>PDF file:</translation>
        </message>
        <message>
            <source>Папка для вариантов</source>
            <translation>Folder for the variants</translation>
        </message>
        <message>
            <source>Файл PDF</source>
            <translation>PDF file</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Не выбран файл PDF.</source>
            <translation>No PDF file chosen.</translation>
        </message>
        <message>
            <source>Ничего не записано: файлы вариантов в папке остались как были.</source>
            <translation>Nothing written: the variant files in the folder are as they were.</translation>
        </message>
        <message>
            <source>Не все варианты записаны. %1</source>
            <translation>Not all variants were written. %1</translation>
        </message>
        <message numerus="yes">
            <source>Записано %n файл(ов) в папку «%1», но PDF не записан. %2</source>
            <translation>
                <numerusform>%n file written to “%1”, but the PDF was not. %2</numerusform>
                <numerusform>%n files written to “%1”, but the PDF was not. %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1» и PDF «%2» на %3.</source>
            <translation>
                <numerusform>Done: %n file in “%1” and the PDF “%2” on %3.</numerusform>
                <numerusform>Done: %n files in “%1” and the PDF “%2” on %3.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n листе(ах)</source>
            <comment>the PDF is on N sheets</comment>
            <translation>
                <numerusform>%n sheet</numerusform>
                <numerusform>%n sheets</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Записано %n файл(ов) в папку «%1», но напечатать не удалось: принтер не принял листы.</source>
            <translation>
                <numerusform>%n file written to “%1”, but printing failed: the printer did not take the sheets.</numerusform>
                <numerusform>%n files written to “%1”, but printing failed: the printer did not take the sheets.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1», отпечатано %2.</source>
            <translation>
                <numerusform>Done: %n file in “%1”, %2 printed.</numerusform>
                <numerusform>Done: %n files in “%1”, %2 printed.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n лист(ов)</source>
            <comment>N sheets printed</comment>
            <translation>
                <numerusform>%n sheet</numerusform>
                <numerusform>%n sheets</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1»; печать отменена.</source>
            <translation>
                <numerusform>Done: %n file in “%1”; printing cancelled.</numerusform>
                <numerusform>Done: %n files in “%1”; printing cancelled.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1».</source>
            <translation>
                <numerusform>Done: %n file in “%1”.</numerusform>
                <numerusform>Done: %n files in “%1”.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>В папке остались прежние файлы вариантов с номерами больше %1: %n файл(ов) (%2); они не удалены.</source>
            <translation>
                <numerusform>Earlier variant files numbered above %1 are still in the folder: %n file (%2); they were not deleted.</numerusform>
                <numerusform>Earlier variant files numbered above %1 are still in the folder: %n files (%2); they were not deleted.</numerusform>
            </translation>
        </message>
        <message>
            <source>В папке уже есть файлы вариантов: заменить?

Файлов, которые будут заменены: %1 (%2).</source>
            <translation>The folder already has variant files: replace them?

Files to be replaced: %1 (%2).</translation>
        </message>
        <message>
            <source>Заменить</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TWaveBar</name>
        <message>
            <source>Слои от 1 до %1, от светлого синего к тёмному; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
            <translation>Layers 1 to %1, light blue to dark; walls: blown up — dark frame, touched — orange; start of a layer — yellow frame; the wave’s cell — purple frame</translation>
        </message>
        <message>
            <source>Слой 1 — синий; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
            <translation>Layer 1 — blue; walls: blown up — dark frame, touched — orange; start of a layer — yellow frame; the wave’s cell — purple frame</translation>
        </message>
        <message>
            <source>Скорость волны, шагов в секунду</source>
            <translation>Wave speed, steps a second</translation>
        </message>
        <message>
            <source>«Пошагово» или F5 покажет волну по шагам.</source>
            <translation>“Step by step” or F5 shows the wave one step at a time.</translation>
        </message>
        <message>
            <source>Поставьте старт и финиш: тогда «Пошагово» или F5 покажет волну по шагам.</source>
            <translation>Place the start and the finish: then “Step by step” or F5 shows the wave one step at a time.</translation>
        </message>
        <message>
            <source>слои %1</source>
            <comment>the legend: the strip of layers' colours, numbered at its ends</comment>
            <translation>layers %1</translation>
        </message>
        <message>
            <source>стены:</source>
            <comment>the legend: the kinds of walls follow</comment>
            <translation>walls:</translation>
        </message>
        <message>
            <source>взорвана</source>
            <comment>the legend: a blown wall</comment>
            <translation>blown</translation>
        </message>
        <message>
            <source>задета</source>
            <comment>the legend: a touched wall</comment>
            <translation>touched</translation>
        </message>
        <message>
            <source>начало слоя</source>
            <translation>start of a layer</translation>
        </message>
        <message>
            <source>текущая клетка</source>
            <translation>current cell</translation>
        </message>
        <message>
            <source>%1 шаг/с</source>
            <comment>the wave's speed, steps a second</comment>
            <translation>%1 steps/s</translation>
        </message>
        <message>
            <source>Волна</source>
            <translation>Wave</translation>
        </message>
        <message>
            <source>Пошагово</source>
            <translation>Step by step</translation>
        </message>
        <message>
            <source>Пуск</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Шаг</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>Шаг назад</source>
            <translation>Step back</translation>
        </message>
        <message>
            <source>Следующий слой</source>
            <translation>Next layer</translation>
        </message>
        <message>
            <source>Стоп</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Показать волну по шагам на лабиринте, как он нарисован</source>
            <translation>Show the wave one step at a time on the maze as it is drawn</translation>
        </message>
        <message>
            <source>Пуск и пауза (F5)</source>
            <translation>Play and pause (F5)</translation>
        </message>
        <message>
            <source>Один шаг: клетка из очереди волны или взгляд на соседку, как выбрано в «Шаг» (F6)</source>
            <translation>One step: a cell from the wave queue or a look at one neighbour, as chosen in “Step” (F6)</translation>
        </message>
        <message>
            <source>Шаг назад (Shift+F6)</source>
            <translation>Step back (Shift+F6)</translation>
        </message>
        <message>
            <source>К следующему слою: ещё одна граната (F7)</source>
            <translation>On to the next layer: one more grenade (F7)</translation>
        </message>
        <message>
            <source>Вернуться к лабиринту (Esc)</source>
            <translation>Back to the maze (Esc)</translation>
        </message>
        <message>
            <source>Скорость:</source>
            <translation>Speed:</translation>
        </message>
        <message>
            <source>Шагов в секунду, от 1 до 500</source>
            <translation>Steps a second, 1 to 500</translation>
        </message>
        <message>
            <source>Клетки, до которых дошла волна, окрашены по слою: чем больше гранат потрачено, тем темнее синий. Тёмная рамка — стена, взорванная, чтобы пройти дальше: её клетка окрашена слоем, в котором волна её заняла. Оранжевая клетка — стена, которую волна задела, но ещё не взорвала; число на ней — её волна без минуса.</source>
            <translation>The cells the wave has reached are coloured by layer: the more grenades spent, the darker the blue. A dark frame is a wall blown to go on: its cell has the colour of the layer in which the wave took it. An orange cell is a wall the wave has touched but not yet blown; the number on it is its wave without the minus.</translation>
        </message>
        <message>
            <source>По клеткам</source>
            <translation>By cells</translation>
        </message>
        <message>
            <source>По соседкам</source>
            <translation>By neighbours</translation>
        </message>
        <message>
            <source>Шаг — клетка из очереди волны со всеми четырьмя соседками</source>
            <translation>A step is a cell from the wave queue with all four of its neighbours</translation>
        </message>
        <message>
            <source>Шаг — взгляд на одну соседку: слева, справа, сверху, снизу</source>
            <translation>A step is a look at one neighbour: left, right, up, down</translation>
        </message>
        <message>
            <source>Показывать волну</source>
            <translation>Keep the wave</translation>
        </message>
        <message>
            <source>В конце волна остаётся под путём; шаг назад возвращает в неё</source>
            <translation>At the end the wave stays under the way; a step back returns to it</translation>
        </message>
        <message>
            <source>Как идут шаги, и что остаётся в конце</source>
            <translation>How the steps go, and what stays at the end</translation>
        </message>
        <message>
            <source>Пауза</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Поиск</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Какой поиск идёт по шагам: волна или один из поисков «Сравнить»</source>
            <translation>Which search plays step by step: the wave or one of the searches of “Compare”</translation>
        </message>
        <message>
            <source>По строкам</source>
            <translation>By line</translation>
        </message>
        <message>
            <source>Шаг — одна строка псевдокода, в том порядке, в каком её выполняет поиск; панель «Алгоритм» выделяет её</source>
            <translation>A step is one line of the pseudocode, in the order the search runs it; the panel “Algorithm” highlights it</translation>
        </message>
        <message>
            <source>До финиша</source>
            <translation>To the finish</translation>
        </message>
        <message>
            <source>До следующей стены</source>
            <translation>To the next wall</translation>
        </message>
        <message>
            <source>До клетки…</source>
            <translation>To a cell…</translation>
        </message>
        <message>
            <source>Сразу к шагу, на котором финиш отмечен (Ctrl+F5)</source>
            <translation>Straight to the step that marks the finish (Ctrl+F5)</translation>
        </message>
        <message>
            <source>Сразу к шагу, на котором волна задевает ещё не задетую стену (Ctrl+F6)</source>
            <translation>Straight to the step where the wave touches a wall not touched before (Ctrl+F6)</translation>
        </message>
        <message>
            <source>Выбрать клетку на поле и сразу перейти к шагу, на котором её берут из очереди (Ctrl+F7)</source>
            <translation>Pick a cell on the grid and go straight to the step that takes it from the queue (Ctrl+F7)</translation>
        </message>
        <message>
            <source>До</source>
            <comment>the wave bar: play on at once to a stop point</comment>
            <translation>Run to</translation>
        </message>
        <message>
            <source>Сразу к точке остановки: финиш, следующая стена, выбранная клетка</source>
            <translation>Straight to a stop point: the finish, the next wall, a cell you pick</translation>
        </message>
        <message>
            <source>Точка остановки</source>
            <translation>Stop point</translation>
        </message>
        <message>
            <source>финиш не отмечен: поиск окончен</source>
            <translation>the finish is not marked: the search is over</translation>
        </message>
        <message>
            <source>новых стен волна не задела: поиск окончен</source>
            <translation>the wave touched no new wall: the search is over</translation>
        </message>
        <message>
            <source>клетку %1 из очереди не взяли: поиск окончен</source>
            <translation>cell %1 was never taken from the queue: the search is over</translation>
        </message>
        <message>
            <source>Клетка %1: щелчок по клетке или стрелки и Enter выбирают, где остановиться; Esc — отмена</source>
            <translation>Cell %1: click a cell, or use the arrows and Enter, to choose where to stop; Esc cancels</translation>
        </message>
    </context>
    <context>
        <name>TWaveOverlay</name>
        <message>
            <source>волна %1</source>
            <translation>wave %1</translation>
        </message>
        <message>
            <source>цена %1</source>
            <translation>cost %1</translation>
        </message>
    </context>
    <context>
        <name>TWavePlayback</name>
        <message>
            <source>Слой %1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5</source>
            <translation>Layer %1 · step %2 of %3 · cells reached: %4 · grenades spent: %5</translation>
        </message>
        <message>
            <source>%1 · шаг %2 из %3 · клеток достигнуто: %4 · расстояние: %5</source>
            <translation>%1 · step %2 of %3 · cells reached: %4 · distance: %5</translation>
        </message>
        <message>
            <source>%1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5</source>
            <translation>%1 · step %2 of %3 · cells reached: %4 · grenades spent: %5</translation>
        </message>
    </context>
    <context>
        <name>TWayCheckMode</name>
        <message>
            <source>Сохранить лабиринт с путём</source>
            <translation>Save maze with way</translation>
        </message>
        <message>
            <source>Путь начинается на старте: отметьте клетки за ним до финиша щелчками или стрелками; щелчок по последней клетке (или Backspace) снимает её, Ctrl+Z отменяет шаг.</source>
            <translation>The way begins at the start: mark the cells after it up to the finish with clicks or the arrow keys; a click on the last cell (or Backspace) takes it off, Ctrl+Z undoes a step.</translation>
        </message>
        <message>
            <source>Проверить</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Показать ответ</source>
            <translation>Show answer</translation>
        </message>
        <message>
            <source>Сколько гранат нужно?</source>
            <translation>How many grenades are needed?</translation>
        </message>
        <message>
            <source>Ответить</source>
            <translation>Answer</translation>
        </message>
        <message>
            <source>Стереть путь</source>
            <translation>Clear way</translation>
        </message>
        <message>
            <source>Сохранить с путём…</source>
            <translation>Save with way…</translation>
        </message>
        <message>
            <source>Закончить проверку</source>
            <translation>End the check</translation>
        </message>
        <message>
            <source>стирание пути</source>
            <comment>what Undo takes back</comment>
            <translation>clearing the way</translation>
        </message>
        <message>
            <source>снятие клетки</source>
            <comment>what Undo takes back</comment>
            <translation>taking off a cell</translation>
        </message>
        <message>
            <source>отметку клетки</source>
            <comment>what Undo takes back</comment>
            <translation>marking a cell</translation>
        </message>
        <message>
            <source>снятие клеток</source>
            <comment>what Undo takes back</comment>
            <translation>taking off cells</translation>
        </message>
        <message>
            <source>шаг</source>
            <comment>what Undo takes back: a step along the way</comment>
            <translation>step</translation>
        </message>
        <message>
            <source>Путь поиска показан на поле. %1.</source>
            <translation>The search’s way is shown on the field. %1.</translation>
        </message>
        <message>
            <source>Ответ поиска: %1.</source>
            <translation>The search’s answer: %1.</translation>
        </message>
        <message>
            <source>В лабиринте нет старта или финиша — ответа нет.</source>
            <translation>The maze has no start or no finish, so there is no answer.</translation>
        </message>
        <message>
            <source>Скрыть ответ</source>
            <translation>Hide answer</translation>
        </message>
        <message>
            <source>Не удалось сохранить «%1»: %2.</source>
            <translation>Could not save “%1”: %2.</translation>
        </message>
        <message>
            <source>Лабиринт с путём сохранён в «%1».</source>
            <translation>The maze with its way is saved in “%1”.</translation>
        </message>
        <message>
            <source>Сохранить отмеченный путь?</source>
            <translation>Save the marked way?</translation>
        </message>
        <message>
            <source>Когда проверка закончится, несохранённые отметки пропадут.</source>
            <translation>When the check ends, the marks not saved are lost.</translation>
        </message>
        <message>
            <source>Сохранить</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Не сохранять</source>
            <translation>Don’t save</translation>
        </message>
        <message>
            <source>Отмена</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>WaveColours</name>
        <message>
            <source>слой %1</source>
            <translation>layer %1</translation>
        </message>
        <message>
            <source>рамка: взорванная стена</source>
            <translation>frame: blown wall</translation>
        </message>
        <message>
            <source>стена задета</source>
            <translation>touched wall</translation>
        </message>
        <message>
            <source>начало слоя</source>
            <translation>start of a layer</translation>
        </message>
        <message>
            <source>текущая клетка</source>
            <translation>current cell</translation>
        </message>
    </context>
</TS>
