<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
    <context>
        <name>Application</name>
        <message>
            <source>Проходчик</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Язык</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Как в системе</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Русский</source>
            <comment>the language's own name, in every language</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Язык сменится при следующем запуске программы.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LessonMenus</name>
        <message>
            <source>Проверка пути</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сгенерировать…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Проверить мой путь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Варианты для класса…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Лабиринт</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProjectorSetting</name>
        <message>
            <source>Для проектора</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Крупный текст на поле и в панелях, контрастные цвета волны</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TAlgorithmPanel</name>
        <message>
            <source>Алгоритм</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Очередь волны: %1 · наибольшая: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Очередь стен: %1 · наибольшая: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой —</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Текущая клетка: —</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клеток достигнуто: —</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, что делает каждый шаг.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой %1 · гранат потрачено: %2 из %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Текущая клетка: %1, волна %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клеток достигнуто: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг</source>
            <comment>the tab of the step shown</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Тот же поиск на Python: те же соседки в том же порядке и те же две очереди. Запуск: python3 wave.py лабиринт.txt 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Программа на Python</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Копировать</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Программа скопирована в буфер обмена.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · шаг %2 из %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Текущая клетка: %1, цена %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Переменные</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Переменные шага</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Переменные псевдокода, как их оставил шаг</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TCompareView</name>
        <message>
            <source>У послойной волны две очереди, клеток волны и задетых стен: «Наибольшая очередь» считает обе вместе в один момент, как дек 0-1 поиска, а в скобках — наибольшую у каждой из них, как на панели «Алгоритм».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сравнение поисков</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Поиск</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Гранат</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Длина пути</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Осмотрено клеток</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Наибольшая очередь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Время, мс</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>найден</source>
            <comment>a way</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>нет</source>
            <comment>no way</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (волны %2, стен %3)</source>
            <comment>the largest queue: both together (the wave's, the walls')</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Поставьте старт и финиш на разные клетки, чтобы сравнить поиски.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сравнить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сравнить послойную волну с другими поисками на этом лабиринте</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Клавиша %1 в лабиринте; пробел или Enter ставит выбранное в клетку</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>стена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>пусто</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>старт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>финиш</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>путь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>взорвана</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>РЕШЕНИЕ:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Размер лабиринта</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Кол-во гранат</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Способ ввода </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вручную</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Рандомно</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Компоненты</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Старт</source>
            <comment>component</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Финиш</source>
            <comment>component</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стена</source>
            <comment>component</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пусто</source>
            <comment>component</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Задача</source>
            <comment>the button that solves</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Очистить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Выход</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В лабиринте: стрелки, Page Up, Page Down, Home, End (и с Ctrl) — перейти, ничего не меняя; пробел или Enter — поставить в клетку выбранное в «Компоненты»; 1 — «Старт», 2 — «Финиш», 3 — «Стена», 4 — «Пусто». Щелчок ставит выбранное сразу. F9 — «Проверить мой путь».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ ввода «%2».</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TGenerateDialog</name>
        <message>
            <source>Лабиринт, который получится</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сгенерировать лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Взять</source>
            <comment>take the maze</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмена</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Гранат нужно: %1; путь поиска — %n клетка(и).</source>
            <translation>
                <numerusform>Гранат нужно: %1; путь поиска — %n клетка.</numerusform>
                <numerusform>Гранат нужно: %1; путь поиска — %n клетки.</numerusform>
                <numerusform>Гранат нужно: %1; путь поиска — %n клеток.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TGenerateFields</name>
        <message>
            <source>Зерно</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Нужно гранат ровно</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n клетка(и)</source>
            <translation>
                <numerusform>%n клетка</numerusform>
                <numerusform>%n клетки</numerusform>
                <numerusform>%n клеток</numerusform>
            </translation>
        </message>
        <message>
            <source>Другое</source>
            <comment>another seed</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В углах</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Самые далёкие клетки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Нужно гранат ровно:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вид:</source>
            <comment>the kind of maze</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Размер:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Зерно:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Старт и финиш:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Доля стен:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сложность:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь не короче:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Зерно — целое число от 0 до %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>THelpWindow</name>
        <message>
            <source>Справка — Проходчик</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Разделы справки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Как пользоваться</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Словарь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Урок: почему волна права</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Текст справки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>← Назад</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Назад (Alt+←)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вперёд →</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вперёд (Alt+→)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Содержание</source>
            <comment>the help's contents</comment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TImportDialog</name>
        <message>
            <source>пробел</source>
            <comment>the space character</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стены</source>
            <comment>the wall characters</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Свободно</source>
            <comment>the free cell characters</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Старт</source>
            <comment>the start character</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Финиш</source>
            <comment>the finish character</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Номера от %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Импорт — %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Каждый символ строки — один такой знак; пусто — как принято в файле.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Символы стен (например: #, X, %). %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Символы свободных клеток (например: . или пробел). %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Символ старта, например S или A. %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Символ финиша, например F или B. %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Цифры наоборот: 1 — свободно, 0 — стена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>как решит файл</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>от %1</source>
            <comment>numbers counted from</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Где файл называет старт и выход номерами строки и столбца: с какого числа они считаются.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стены:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Свободно:</source>
            <comment>the free cell characters</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Старт:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Финиш:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Номера старта и выхода:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В файле:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Будет прочитано:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Прочитать так:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Открыть</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>в окне (решатель в командной строке берёт до %1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт %1 × %2 (%3).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Так не прочитать: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TMazeFrame</name>
        <message>
            <source>Проходчик</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>лабиринт</source>
            <comment>the file name of a maze not yet saved</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Открыть лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить картинку</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Размер клетки, пикселей:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринты (*.maze)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Картинка PNG (*.png)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Рисунок SVG (*.svg)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Все лабиринты (*.maze *.txt *.csv *.json *.lay *.dat);;Лабиринты Проходчика (*.maze);;Все файлы (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Алгоритм</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Создать</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Открыть…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Импорт…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Открыть файл, сказав, какие символы в нём что значат</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить как…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить картинку…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Печать…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Выход</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отменить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Повторить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отменить %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Повторить %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>О программе</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Крупнее</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Мельче</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Обычный размер</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 пикс.</source>
            <comment>a cell size, pixels</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вписать в окно</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клетки такого размера, чтобы весь лабиринт заполнил поле</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Размер клетки: Ctrl и колесо мыши, Ctrl+= и Ctrl+−, Ctrl+0; «Вид → Вписать в окно» — весь лабиринт в поле</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вписано: %1 пикс.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клетка %1 пикс.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Файл</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Недавние</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Правка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Вид</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Размер клетки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Справка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клавиши лабиринта</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось открыть «%1»:
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Указать, какие символы файла что значат?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>«%1»: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось сохранить «%1»:
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить изменения?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не сохранять</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмеченный путь не сохранён.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт «%1» изменён.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Задача</source>
            <comment>a printed sheet's heading</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Печать</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клик ставит «%1». Чтобы рисовать стены, старт и финиш, выберите способ ввода «%2».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волновой алгоритм в лабиринте: находит путь от старта до финиша, на котором нужно взорвать меньше всего стен, и показывает его.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лицензия MIT.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TMazeHistory</name>
        <message>
            <source>смену размера</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>смену числа гранат</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>случайный лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>правку клетки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>очистку</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>новый лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>открытие файла</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TMazePicture</name>
        <message>
            <source>Фамилия и имя</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Класс</source>
            <comment>a school class</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Дата</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответ: гранат нужно</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь отмечен точками по зелёным клеткам; взорванные стены — красные, перечёркнуты.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт %1 × %1, гранат не больше %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт %1 × %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Найдите путь от «s» до «f», на котором нужно взорвать меньше всего стен, отметьте его клетки и запишите, сколько гранат он требует.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Проходчик</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>картинка не сохранилась в PNG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответ: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Нет ответа: лабиринт задан неверно.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Строки кода</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ряд</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Столбец</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Гранат</source>
            <comment>a column: grenades spent</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Очередь волны</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Очередь стен</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Что происходит</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить таблицу шагов</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Таблица CSV (*.csv)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось сохранить «%1»:
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Таблица шагов печатается для лабиринта не больше %1 × %1: у этого, %2 × %2, она заняла бы слишком много листов. Её можно сохранить в CSV и открыть в любой программе таблиц.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить CSV…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Таблица шагов: просмотр перед печатью</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TQueueStrip</name>
        <message>
            <source>пусто · поиск окончен</source>
            <comment>a queue</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>пусто</source>
            <comment>a queue</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>поиск окончен</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TQuizMode</name>
        <message>
            <source>Угадай шаг</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>выбрана</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шагов между вопросами</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стены — по порядку очереди стен</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Начать заново</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна и вопросы с начала, с выбранными настройками; счёт с нуля</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Безысходность</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Закончить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Когда:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Чтобы угадывать шаги, поставьте на поле старт и финиш, затем нажмите «Начать заново».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вопросов больше нет. Волну можно досмотреть шагами (F6).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В этом прогоне выбранным вопросам нет места: выберите другие и нажмите «Начать заново».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Щёлкните клетку на поле (или выберите её стрелками и нажмите Пробел).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Щёлкните стены на поле (щелчок снова снимает выбор), затем «Готово».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Введите число и нажмите Enter.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Готово</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Выбранных стен нет.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Выбраны: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна остановлена. «Начать заново» начнёт вопросы сначала.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Угадывать каждый шаг волны, прежде чем он показан</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Что спрашивать</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить с результатом…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт вместе со счётом и настройками вопросов, в файл .maze</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить лабиринт с результатом</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось сохранить «%1»: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт с результатом сохранён в «%1».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Угадывать можно шаги волны: выберите её в «Поиск».</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TRunOnPaper</name>
        <message>
            <source>шаг %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой %1 исчерпан, гранат потрачено: %2 · %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой %1 исчерпан: пути нет, гранат потрачено: %2 · %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь найден в слое %1, гранат потрачено: %2 · %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Папка для картинок слоёв</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>слой</source>
            <comment>the pictures' file names</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось сохранить картинку %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Картинок сохранено: %1, в папку «%2».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна по слоям</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Картинки слоёв: просмотр перед печатью</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаги волны</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>На бумагу</source>
            <comment>a menu: the run printed or saved</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>шаги волны</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Таблица шагов: печать…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Таблица шагов в CSV…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Картинки конца каждого слоя в папку…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Картинки конца каждого слоя: печать…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Начните показ волны «Пошагово»: здесь — её шаги.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна на бумагу</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В папке «%1» уже есть картинки с этими именами: %2. Заменить их?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TSideBySide</name>
        <message>
            <source>Поиски рядом</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Слева:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>С&amp;права:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Совпали ли ответы</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В начало</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг назад</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пуск</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В конец</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>С&amp;корость:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Скорость, шагов в секунду</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Когда оба поиска дойдут до конца, здесь будет сказано, совпали ли их ответы.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответы совпадают: выхода нет ни у одного поиска.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пути совпадают клетка в клетку.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пути идут по разным клеткам: поиски обходят клетки в разном порядке, но каждый находит путь с наименьшим числом гранат.</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Ответы совпадают: у обоих %n граната.</source>
            <translation>
                <numerusform>Ответы совпадают: у обоих %n граната.</numerusform>
                <numerusform>Ответы совпадают: у обоих %n гранаты.</numerusform>
                <numerusform>Ответы совпадают: у обоих %n гранат.</numerusform>
            </translation>
        </message>
        <message>
            <source>Ответы расходятся: обычный поиск в ширину не взрывает стены, и где путь без гранат закрыт, он говорит, что выхода нет.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответы расходятся.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг %1 из %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пауза</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Рядом</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Два поиска на двух сетках над этим лабиринтом, шаг за шагом вместе</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TSidePane</name>
        <message>
            <source>Ответ: —</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Ответ: %n граната</source>
            <translation>
                <numerusform>Ответ: %n граната</numerusform>
                <numerusform>Ответ: %n гранаты</numerusform>
                <numerusform>Ответ: %n гранат</numerusform>
            </translation>
        </message>
        <message>
            <source>Ответ: выхода нет</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 что сделал шаг</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 ответ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>стена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>пусто</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>старт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>финиш</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Поставьте старт и финиш на разные клетки, чтобы пустить поиски рядом.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TStoredWayNote</name>
        <message>
            <source>Проверить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Проверить сохранённый путь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт → Проверить мой путь</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Сохранён путь: %n клетка(и)</source>
            <translation>
                <numerusform>Сохранён путь: %n клетка</numerusform>
                <numerusform>Сохранён путь: %n клетки</numerusform>
                <numerusform>Сохранён путь: %n клеток</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TStringGrid</name>
        <message>
            <source>строка %1, столбец %2: %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>строк: %1, столбцов: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>столбец %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>строка %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>строк: %1, столбцов: %2. %3</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TVariantsDialog</name>
        <message>
            <source>Не удалось записать «%1»: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вариантов — от 1 до %1, а не %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вариант %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не выбрана папка для файлов.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось создать папку «%1».</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Предел на листах должен быть больше ответа, а %1 требует %n гранату(ы): такой предел подскажет ответ.</source>
            <translation>
                <numerusform>Предел на листах должен быть больше ответа, а %1 требует %n гранату: такой предел подскажет ответ.</numerusform>
                <numerusform>Предел на листах должен быть больше ответа, а %1 требует %n гранаты: такой предел подскажет ответ.</numerusform>
                <numerusform>Предел на листах должен быть больше ответа, а %1 требует %n гранат: такой предел подскажет ответ.</numerusform>
            </translation>
        </message>
        <message>
            <source>Варианты лабиринтов</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>листы не нарисовались</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Варианты для класса</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Указать: гранат не больше</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Предел гранат на листах</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Обзор…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Только файлы</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Файлы и PDF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Файлы и печать</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сделать</source>
            <comment>make the variants</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Закрыть</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вариантов:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринтов на листе:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Предел на листах:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Папка для файлов:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Что сделать:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Файл PDF:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Папка для вариантов</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Файл PDF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не выбран файл PDF.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ничего не записано: файлы вариантов в папке остались как были.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не все варианты записаны. %1</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Записано %n файл(ов) в папку «%1», но PDF не записан. %2</source>
            <translation>
                <numerusform>Записано %n файл в папку «%1», но PDF не записан. %2</numerusform>
                <numerusform>Записано %n файла в папку «%1», но PDF не записан. %2</numerusform>
                <numerusform>Записано %n файлов в папку «%1», но PDF не записан. %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1» и PDF «%2» на %3.</source>
            <translation>
                <numerusform>Готово: %n файл в папке «%1» и PDF «%2» на %3.</numerusform>
                <numerusform>Готово: %n файла в папке «%1» и PDF «%2» на %3.</numerusform>
                <numerusform>Готово: %n файлов в папке «%1» и PDF «%2» на %3.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n листе(ах)</source>
            <comment>the PDF is on N sheets</comment>
            <translation>
                <numerusform>%n листе</numerusform>
                <numerusform>%n листах</numerusform>
                <numerusform>%n листах</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Записано %n файл(ов) в папку «%1», но напечатать не удалось: принтер не принял листы.</source>
            <translation>
                <numerusform>Записано %n файл в папку «%1», но напечатать не удалось: принтер не принял листы.</numerusform>
                <numerusform>Записано %n файла в папку «%1», но напечатать не удалось: принтер не принял листы.</numerusform>
                <numerusform>Записано %n файлов в папку «%1», но напечатать не удалось: принтер не принял листы.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1», отпечатано %2.</source>
            <translation>
                <numerusform>Готово: %n файл в папке «%1», отпечатано %2.</numerusform>
                <numerusform>Готово: %n файла в папке «%1», отпечатано %2.</numerusform>
                <numerusform>Готово: %n файлов в папке «%1», отпечатано %2.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n лист(ов)</source>
            <comment>N sheets printed</comment>
            <translation>
                <numerusform>%n лист</numerusform>
                <numerusform>%n листа</numerusform>
                <numerusform>%n листов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1»; печать отменена.</source>
            <translation>
                <numerusform>Готово: %n файл в папке «%1»; печать отменена.</numerusform>
                <numerusform>Готово: %n файла в папке «%1»; печать отменена.</numerusform>
                <numerusform>Готово: %n файлов в папке «%1»; печать отменена.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Готово: %n файл(ов) в папке «%1».</source>
            <translation>
                <numerusform>Готово: %n файл в папке «%1».</numerusform>
                <numerusform>Готово: %n файла в папке «%1».</numerusform>
                <numerusform>Готово: %n файлов в папке «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>В папке остались прежние файлы вариантов с номерами больше %1: %n файл(ов) (%2); они не удалены.</source>
            <translation>
                <numerusform>В папке остались прежние файлы вариантов с номерами больше %1: %n файл (%2); они не удалены.</numerusform>
                <numerusform>В папке остались прежние файлы вариантов с номерами больше %1: %n файла (%2); они не удалены.</numerusform>
                <numerusform>В папке остались прежние файлы вариантов с номерами больше %1: %n файлов (%2); они не удалены.</numerusform>
            </translation>
        </message>
        <message>
            <source>В папке уже есть файлы вариантов: заменить?

Файлов, которые будут заменены: %1 (%2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Заменить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмена</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWaveBar</name>
        <message>
            <source>Слои от 1 до %1, от светлого синего к тёмному; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Слой 1 — синий; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Скорость волны, шагов в секунду</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>«Пошагово» или F5 покажет волну по шагам.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Поставьте старт и финиш: тогда «Пошагово» или F5 покажет волну по шагам.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>слои %1</source>
            <comment>the legend: the strip of layers' colours, numbered at its ends</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>стены:</source>
            <comment>the legend: the kinds of walls follow</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>взорвана</source>
            <comment>the legend: a blown wall</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>задета</source>
            <comment>the legend: a touched wall</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>начало слоя</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>текущая клетка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 шаг/с</source>
            <comment>the wave's speed, steps a second</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Волна</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пошагово</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пуск</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг назад</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Следующий слой</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стоп</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Показать волну по шагам на лабиринте, как он нарисован</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пуск и пауза (F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Один шаг: клетка из очереди волны или взгляд на соседку, как выбрано в «Шаг» (F6)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг назад (Shift+F6)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>К следующему слою: ещё одна граната (F7)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Вернуться к лабиринту (Esc)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Скорость:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шагов в секунду, от 1 до 500</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клетки, до которых дошла волна, окрашены по слою: чем больше гранат потрачено, тем темнее синий. Тёмная рамка — стена, взорванная, чтобы пройти дальше: её клетка окрашена слоем, в котором волна её заняла. Оранжевая клетка — стена, которую волна задела, но ещё не взорвала; число на ней — её волна без минуса.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>По клеткам</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>По соседкам</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг — клетка из очереди волны со всеми четырьмя соседками</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг — взгляд на одну соседку: слева, справа, сверху, снизу</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Показывать волну</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В конце волна остаётся под путём; шаг назад возвращает в неё</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Как идут шаги, и что остаётся в конце</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Пауза</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Поиск</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Какой поиск идёт по шагам: волна или один из поисков «Сравнить»</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>По строкам</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Шаг — одна строка псевдокода, в том порядке, в каком её выполняет поиск; панель «Алгоритм» выделяет её</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>До финиша</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>До следующей стены</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>До клетки…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сразу к шагу, на котором финиш отмечен (Ctrl+F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сразу к шагу, на котором волна задевает ещё не задетую стену (Ctrl+F6)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Выбрать клетку на поле и сразу перейти к шагу, на котором её берут из очереди (Ctrl+F7)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>До</source>
            <comment>the wave bar: play on at once to a stop point</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сразу к точке остановки: финиш, следующая стена, выбранная клетка</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Точка остановки</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>финиш не отмечен: поиск окончен</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>новых стен волна не задела: поиск окончен</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>клетку %1 из очереди не взяли: поиск окончен</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Клетка %1: щелчок по клетке или стрелки и Enter выбирают, где остановиться; Esc — отмена</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWaveOverlay</name>
        <message>
            <source>волна %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>цена %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWavePlayback</name>
        <message>
            <source>Слой %1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · шаг %2 из %3 · клеток достигнуто: %4 · расстояние: %5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · шаг %2 из %3 · клеток достигнуто: %4 · гранат потрачено: %5</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWayCheckMode</name>
        <message>
            <source>Сохранить лабиринт с путём</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь начинается на старте: отметьте клетки за ним до финиша щелчками или стрелками; щелчок по последней клетке (или Backspace) снимает её, Ctrl+Z отменяет шаг.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Проверить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Показать ответ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сколько гранат нужно?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Стереть путь</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить с путём…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Закончить проверку</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>стирание пути</source>
            <comment>what Undo takes back</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>снятие клетки</source>
            <comment>what Undo takes back</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>отметку клетки</source>
            <comment>what Undo takes back</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>снятие клеток</source>
            <comment>what Undo takes back</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>шаг</source>
            <comment>what Undo takes back: a step along the way</comment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Путь поиска показан на поле. %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ответ поиска: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>В лабиринте нет старта или финиша — ответа нет.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Скрыть ответ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не удалось сохранить «%1»: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Лабиринт с путём сохранён в «%1».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить отмеченный путь?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Когда проверка закончится, несохранённые отметки пропадут.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Сохранить</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Не сохранять</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Отмена</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WaveColours</name>
        <message>
            <source>слой %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>рамка: взорванная стена</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>стена задета</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>начало слоя</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>текущая клетка</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
