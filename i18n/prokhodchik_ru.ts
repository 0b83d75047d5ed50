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
    <name>TQuizMode</name>
    <message>
        <source>Угадай шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шагов между вопросами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стены — по порядку очереди стен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волна и вопросы с начала, с выбранными настройками; счёт с нуля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Безысходность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что спрашивать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Когда:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтобы угадывать шаги, поставьте на поле старт и финиш, затем нажмите «Начать заново».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопросов больше нет. Волну можно досмотреть шагами (F6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом прогоне выбранным вопросам нет места: выберите другие и нажмите «Начать заново».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щёлкните клетку на поле (или выберите её стрелками и нажмите Пробел).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щёлкните стены на поле (щелчок снова снимает выбор), затем «Готово».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите число и нажмите Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Готово</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранных стен нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбраны: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Волна остановлена. «Начать заново» начнёт вопросы сначала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угадывать каждый шаг волны, прежде чем он показан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить с результатом…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт вместе со счётом и настройками вопросов, в файл .maze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить лабиринт с результатом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабиринт с результатом сохранён в «%1».</source>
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
