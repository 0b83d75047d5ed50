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
        <source>Стрелки — перейти, пробел или Enter — поставить выбранное: 1 старт, 2 финиш, 3 стена, 4 пусто</source>
        <translation>Arrows move, Space or Enter puts the chosen component: 1 start, 2 finish, 3 wall, 4 empty</translation>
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
        <source>Что спрашивать</source>
        <translation>What to ask</translation>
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
        <source>Скорость волны</source>
        <translation>Wave speed</translation>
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
