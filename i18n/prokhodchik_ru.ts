<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>the language&apos;s own name, in every language</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlgorithmPanel</name>
    <message>
        <source>Алгоритм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очередь волны: %1 · наибольшая: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очередь стен: %1 · наибольшая: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слой —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая клетка: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клеток достигнуто: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, что делает каждый шаг.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слой %1 · гранат потрачено: %2 из %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая клетка: %1, волна %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клеток достигнуто: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг</source>
        <comment>the tab of the step shown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тот же поиск на Python: те же соседки в том же порядке и те же две очереди. Запуск: python3 wave.py лабиринт.txt 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа на Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа скопирована в буфер обмена.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareView</name>
    <message>
        <source>У послойной волны две очереди, клеток волны и задетых стен: «Наибольшая очередь» считает обе вместе в один момент, как дек 0-1 поиска, а в скобках — наибольшую у каждой из них, как на панели «Алгоритм».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение поисков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гранат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина пути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осмотрено клеток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшая очередь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>найден</source>
        <comment>a way</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <comment>no way</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (волны %2, стен %3)</source>
        <comment>the largest queue: both together (the wave&apos;s, the walls&apos;)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставьте старт и финиш на разные клетки, чтобы сравнить поиски.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнить послойную волну с другими поисками на этом лабиринте</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Клавиша %1 в лабиринте; пробел или Enter ставит выбранное в клетку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрелки — перейти, пробел или Enter — поставить выбранное: 1 старт, 2 финиш, 3 стена, 4 пусто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>старт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>финиш</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>взорвана</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Справка — Проходчик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделы справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как пользоваться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Словарь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Урок: почему волна права</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад (Alt+←)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд (Alt+→)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержание</source>
        <comment>the help's contents</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQueueStrip</name>
    <message>
        <source>пусто · поиск окончен</source>
        <comment>a queue</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пусто</source>
        <comment>a queue</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поиск окончен</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveBar</name>
    <message>
        <source>Слои от 1 до %1, от светлого синего к тёмному; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слой 1 — синий; стены: взорвана — в тёмной рамке, задета — оранжевая; начало слоя — жёлтая рамка; клетка волны — фиолетовая рамка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость волны</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveOverlay</name>
    <message>
        <source>волна %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
