<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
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
        <comment>the language&apos;s own name, in every language</comment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes the next time the program starts.</translation>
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
        <comment>the largest queue: both together (the wave&apos;s, the walls&apos;)</comment>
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
        <translation>blown up</translation>
    </message>
    <message>
        <source>В лабиринте: стрелки, Page Up, Page Down, Home, End (и с Ctrl) — перейти, ничего не меняя; пробел или Enter — поставить в клетку выбранное в «Компоненты»; 1 — «Старт», 2 — «Финиш», 3 — «Стена», 4 — «Пусто». Щелчок ставит выбранное сразу. F9 — «Проверить мой путь».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenerateDialog</name>
    <message>
        <source>Сгенерировать лабиринт</source>
        <translation>Generate a maze</translation>
    </message>
    <message>
        <source>Лабиринт, который получится</source>
        <translation>The maze to be made</translation>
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
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Нужно гранат ровно</source>
        <translation>Grenades needed exactly</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveOverlay</name>
    <message>
        <source>волна %1</source>
        <translation>wave %1</translation>
    </message>
</context>
</TS>
