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
    <message>
        <source>В лабиринте: стрелки, Page Up, Page Down, Home, End (и с Ctrl) — перейти, ничего не меняя; пробел или Enter — поставить в клетку выбранное в «Компоненты»; 1 — «Старт», 2 — «Финиш», 3 — «Стена», 4 — «Пусто». Щелчок ставит выбранное сразу. F9 — «Проверить мой путь».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenerateDialog</name>
    <message>
        <source>Сгенерировать лабиринт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт, который получится</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взять</source>
        <comment>take the maze</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В углах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самые далёкие клетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужно гранат ровно:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужно гранат ровно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид:</source>
        <comment>the kind of maze</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старт и финиш:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля стен:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сложность:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь не короче:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зерно — целое число от 0 до %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>пробел</source>
        <comment>the space character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стены</source>
        <comment>the wall characters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободно</source>
        <comment>the free cell characters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старт</source>
        <comment>the start character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Финиш</source>
        <comment>the finish character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера от %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждый символ строки — один такой знак; пусто — как принято в файле.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы стен (например: #, X, %). %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы свободных клеток (например: . или пробел). %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ старта, например S или A. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ финиша, например F или B. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифры наоборот: 1 — свободно, 0 — стена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>как решит файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от %1</source>
        <comment>numbers counted from</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Где файл называет старт и выход номерами строки и столбца: с какого числа они считаются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стены:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободно:</source>
        <comment>the free cell characters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Старт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Финиш:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номера старта и выхода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Будет прочитано:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать так:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в окне (решатель в командной строке берёт до %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт %1 × %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Так не прочитать: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMazePicture</name>
    <message>
        <source>Фамилия и имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Класс</source>
        <comment>a school class</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: гранат нужно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь отмечен точками по зелёным клеткам; взорванные стены — красные, перечёркнуты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт %1 × %1, гранат не больше %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт %1 × %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдите путь от «s» до «f», на котором нужно взорвать меньше всего стен, отметьте его клетки и запишите, сколько гранат он требует.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проходчик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>картинка не сохранилась в PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ответа: лабиринт задан неверно.</source>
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
    <name>TVariantsDialog</name>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариантов — от 1 до %1, а не %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана папка для файлов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1».</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>листы не нарисовались</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Варианты для класса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указать: гранат не больше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предел гранат на листах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обзор…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы и PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы и печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать</source>
        <comment>make the variants</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариантов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринтов на листе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предел на листах:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка для файлов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что сделать:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл PDF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка для вариантов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбран файл PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не записано: файлы вариантов в папке остались как были.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не все варианты записаны. %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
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
        <source>Скорость волны, шагов в секунду</source>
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
