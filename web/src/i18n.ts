// The page's words in Russian and English: one table a language, counts through the language's
// own plural rules, and the language chosen by the browser unless the user picks one.

export type Lang = 'ru' | 'en';
type Forms = { one: string; few?: string; many?: string; other: string };
type Entry = string | Forms;

const ru = {
  title: 'Проходчик',
  taskText:
    'УСЛОВИЕ:\nВолновой алгоритм в лабиринте. \nПоиск пути выхода. \nНесколько стенок можно разрушить\nс помощью гранат. Найти выход из \nлабиринта, не экономя гранаты\n\nПОСЛЕ РЕШЕНИЯ: \nвыводится путь, \nкрасные ячейки - разрушеные стены, \nзеленые- просто путь по свободным',
  solution: 'РЕШЕНИЕ:',
  size: 'Размер лабиринта',
  grenades: 'Кол-во гранат',
  inputType: 'Способ ввода ',
  byHand: 'Вручную',
  atRandom: 'Рандомно',
  components: 'Компоненты',
  start: 'Старт',
  finish: 'Финиш',
  wall: 'Стена',
  empty: 'Пусто',
  task: 'Задача',
  clear: 'Очистить',
  undo: 'Отменить',
  redo: 'Повторить',
  open: 'Открыть…',
  save: 'Сохранить',
  picture: 'Картинка PNG',
  print: 'Печать…',
  generate: 'Сгенерировать…',
  language: 'Язык',
  langSystem: 'Как в браузере',
  gridName: 'Лабиринт {n} на {n}',
  cellName: 'строка {r}, столбец {c}: {what}',
  cellFree: 'свободна',
  cellWall: 'стена',
  cellStart: 'старт',
  cellFinish: 'финиш',
  cellWay: 'путь',
  cellBlown: 'взорвана',
  keysHint:
    'Стрелки — по клеткам, пробел или Enter — поставить выбранное; 1 старт, 2 финиш, 3 стена, 4 пусто.',
  noMode: 'Рисовать можно, выбрав «Вручную».',
  needPoints: 'Поставьте старт и финиш, чтобы начать поиск.',
  opened: 'Открыт файл «{name}».',
  refused: 'Файл «{name}» не открыт: {why}',
  refusedAt: 'строка {line}, столбец {column}: {text}',
  tooLarge: 'лабиринт {rows} на {cols}, а здесь можно не больше 50 на 50',
  limitClamped: 'В файле предел гранат {k}; здесь можно от 0 до 10, взято {taken}.',
  dropHere: 'Отпустите файл, чтобы открыть его',
  genTitle: 'Сгенерировать лабиринт',
  genKind: 'Вид',
  kindPerfect: 'Идеальный лабиринт',
  kindPrim: 'Алгоритм Прима',
  kindDivision: 'Рекурсивное деление',
  kindRandom: 'Случайные стены',
  genSize: 'Размер',
  genSeed: 'Зерно',
  genTarget: 'Нужно ровно гранат (пусто — как выйдет)',
  genTake: 'Взять',
  cancel: 'Отмена',
  generated: 'Лабиринт готов: зерно {seed}, нужно {k}.',
  grenadeCount: { one: '{n} граната', few: '{n} гранаты', many: '{n} гранат', other: '{n} гранаты' },
  sheetName: 'Фамилия, имя, класс, дата: ',
  sheetAnswer: 'Ответ: гранат потрачено',
  sheetTask: 'Найдите путь от s к f, взорвав как можно меньше стен.',
  undone: 'Отменено.',
  redone: 'Повторено.',
  saved: 'Сохранено как «{name}».',
  randomOne: 'В лабиринте 1 на 1 только одна клетка: поставлен старт, финиша нет.',
  engineFailed: 'Не удалось загрузить движок: {why}',
  compare: 'Сравнить',
  compareTitle: 'Сравнение поисков',
  colSearch: 'Поиск',
  colWay: 'Путь',
  colGrenades: 'Гранат',
  colLength: 'Длина пути',
  colExamined: 'Осмотрено клеток',
  colPeak: 'Наибольшая очередь',
  colTime: 'Время, мс',
  wayFound: 'найден',
  wayNone: 'нет',
  queuesBoth: '{n} (волны {wave}, стен {walls})',
  close: 'Закрыть',
  variants: 'Варианты для класса…',
  varTitle: 'Варианты для класса',
  varCount: 'Вариантов',
  varPrint: 'Печать с ответами…',
  varZip: 'Файлы .maze одним .zip',
  variant: 'Вариант {n}',
  answerKey: 'Ответы',
  varMade: 'Готово: {files} в архиве «{name}».',
  fileCount: { one: '{n} файл', few: '{n} файла', many: '{n} файлов', other: '{n} файла' },
  varFailed: 'Варианты не получились: {why}',
  stepByStep: 'Пошагово',
  play: 'Пуск',
  pause: 'Пауза',
  stepForward: 'Шаг',
  stepBack: 'Назад',
  nextLayer: 'Следующий слой',
  stop: 'Стоп',
  speed: 'Шагов в секунду',
  byCell: 'По клеткам',
  byLook: 'По соседкам',
  algorithm: 'Алгоритм',
  waveQueueTitle: 'Очередь волны',
  wallQueueTitle: 'Очередь стен',
  queueItem: '({r}, {c}) {w}',
  queueCount: '{n}, наибольшая {peak}',
  stepStatus: 'Шаг {k} из {steps}, слой {layer}, достигнуто клеток: {reached}',
  cellWave: 'волна {w}',
  cellTouched: 'задета, волна {w} после взрыва',
  playerBar: 'Управление показом',
  stepKind: 'Шаг',
  guessStep: 'Угадай шаг',
  quizAsk: 'Спрашивать',
  quizKindCell: 'какую клетку берём',
  quizKindWave: 'какую волну получит клетка',
  quizKindWalls: 'какие стены начнут слой',
  quizKindGrenades: 'сколько гранат нужно',
  quizEvery: 'на каждом шаге',
  quizEveryK: 'на каждом k-м шаге',
  quizLayerEnds: 'в конце слоёв',
  quizK: 'k',
  quizDone: 'Готово',
  quizNoWay: 'Пути нет',
  quizNext: 'Дальше',
  quizOver: 'Вопросов больше нет.',
  checkWay: 'Проверить мой путь',
  cellCount: { one: '{n} клетка', few: '{n} клетки', many: '{n} клеток', other: '{n} клетки' },
  wayStored: 'В файле отмечен путь ученика ({cells}): «Проверить мой путь» (F9) покажет его.',
  checkTitle: 'Проверка пути',
  check: 'Проверить',
  showAnswer: 'Показать ответ',
  hideAnswer: 'Скрыть ответ',
  eraseWay: 'Стереть путь',
  saveWithWay: 'Сохранить с путём…',
  howMany: 'Сколько гранат нужно?',
  answerGuess: 'Ответить',
  wayLength: 'Отмечено клеток: {n}',
  wayErased: 'Путь стёрт; Ctrl+Z вернёт его.',
  cellMarked: 'в пути {k}-я',
  checkHelp: 'Щёлкните соседку последней клетки или нажмите стрелку, чтобы продолжить путь; щелчок по последней клетке или Backspace убирает её, щелчок по клетке пути делает её последней. Enter проверяет.',
} satisfies Record<string, Entry>;

export type Key = keyof typeof ru;

const en: Record<Key, Entry> = {
  title: 'Prokhodchik',
  taskText:
    'THE TASK:\nThe wave algorithm in a maze.\nFind the way out.\nSome walls can be blown up\nwith grenades. Find the way out of\nthe maze, not sparing grenades.\n\nAFTER SOLVING:\nthe way is shown,\nred cells are blown walls,\ngreen ones the way over free cells.',
  solution: 'SOLUTION:',
  size: 'Maze size',
  grenades: 'Grenades',
  inputType: 'Input',
  byHand: 'By hand',
  atRandom: 'At random',
  components: 'Components',
  start: 'Start',
  finish: 'Finish',
  wall: 'Wall',
  empty: 'Empty',
  task: 'Solve',
  clear: 'Clear',
  undo: 'Undo',
  redo: 'Redo',
  open: 'Open…',
  save: 'Save',
  picture: 'PNG picture',
  print: 'Print…',
  generate: 'Generate…',
  language: 'Language',
  langSystem: 'As the browser',
  gridName: 'Maze {n} by {n}',
  cellName: 'row {r}, column {c}: {what}',
  cellFree: 'free',
  cellWall: 'wall',
  cellStart: 'start',
  cellFinish: 'finish',
  cellWay: 'path',
  cellBlown: 'blown',
  keysHint: 'Arrows move, Space or Enter sets the chosen kind; 1 start, 2 finish, 3 wall, 4 empty.',
  noMode: 'To draw, choose “By hand” first.',
  needPoints: 'Place a start and a finish to start the search.',
  opened: 'Opened “{name}”.',
  refused: 'Could not open “{name}”: {why}',
  refusedAt: 'line {line}, column {column}: {text}',
  tooLarge: 'the maze is {rows} by {cols}; this page takes at most 50 by 50',
  limitClamped: 'The file allows {k} grenades; here the limit is 0 to 10, so {taken} is used.',
  dropHere: 'Drop the file to open it',
  genTitle: 'Generate a maze',
  genKind: 'Kind',
  kindPerfect: 'Perfect maze',
  kindPrim: 'Prim’s algorithm',
  kindDivision: 'Recursive division',
  kindRandom: 'Random walls',
  genSize: 'Size',
  genSeed: 'Seed',
  genTarget: 'Grenades needed, exactly (empty: any)',
  genTake: 'Take it',
  cancel: 'Cancel',
  generated: 'Maze made: seed {seed}, needs {k}.',
  grenadeCount: { one: '{n} grenade', other: '{n} grenades' },
  sheetName: 'Name, class, date: ',
  sheetAnswer: 'Answer: grenades spent',
  sheetTask: 'Find the way from s to f, blowing up as few walls as you can.',
  undone: 'Undone.',
  redone: 'Redone.',
  saved: 'Saved as “{name}”.',
  randomOne: 'A 1 by 1 maze has one cell: the start is placed, there is no finish.',
  engineFailed: 'The engine could not be loaded: {why}',
  compare: 'Compare',
  compareTitle: 'The searches compared',
  colSearch: 'Search',
  colWay: 'Way',
  colGrenades: 'Grenades',
  colLength: 'Way length',
  colExamined: 'Cells examined',
  colPeak: 'Largest queue',
  colTime: 'Time, ms',
  wayFound: 'found',
  wayNone: 'none',
  queuesBoth: '{n} (wave {wave}, walls {walls})',
  close: 'Close',
  variants: 'Class variants…',
  varTitle: 'Variants for a class',
  varCount: 'Variants',
  varPrint: 'Print with the answer key…',
  varZip: 'The .maze files as one .zip',
  variant: 'Variant {n}',
  answerKey: 'Answer key',
  varMade: 'Done: {files} in “{name}”.',
  fileCount: { one: '{n} file', other: '{n} files' },
  varFailed: 'The variants could not be made: {why}',
  stepByStep: 'Step by step',
  play: 'Play',
  pause: 'Pause',
  stepForward: 'Step',
  stepBack: 'Back',
  nextLayer: 'Next layer',
  stop: 'Stop',
  speed: 'Steps a second',
  byCell: 'By cell',
  byLook: 'By neighbour',
  algorithm: 'Algorithm',
  waveQueueTitle: 'Wave queue',
  wallQueueTitle: 'Wall queue',
  queueItem: '({r}, {c}) {w}',
  queueCount: '{n}, largest {peak}',
  stepStatus: 'Step {k} of {steps}, layer {layer}, cells reached: {reached}',
  cellWave: 'wave {w}',
  cellTouched: 'touched, wave {w} once blown',
  playerBar: 'Playback',
  stepKind: 'Step',
  guessStep: 'Guess the step',
  quizAsk: 'Ask',
  quizKindCell: 'which cell is taken',
  quizKindWave: 'which wave a cell gets',
  quizKindWalls: 'which walls start the layer',
  quizKindGrenades: 'how many grenades are needed',
  quizEvery: 'at every step',
  quizEveryK: 'at every k-th step',
  quizLayerEnds: 'at layer ends',
  quizK: 'k',
  quizDone: 'Done',
  quizNoWay: 'No way',
  quizNext: 'Next',
  quizOver: 'No more questions.',
  checkWay: 'Check my way',
  cellCount: { one: '{n} cell', other: '{n} cells' },
  wayStored: 'The file holds a student’s way ({cells}): “Check my way” (F9) shows it.',
  checkTitle: 'Checking a way',
  check: 'Check',
  showAnswer: 'Show the answer',
  hideAnswer: 'Hide the answer',
  eraseWay: 'Erase the way',
  saveWithWay: 'Save with the way…',
  howMany: 'How many grenades are needed?',
  answerGuess: 'Answer',
  wayLength: 'Cells marked: {n}',
  wayErased: 'The way is erased; Ctrl+Z brings it back.',
  cellMarked: 'number {k} of the way',
  checkHelp: 'Click a neighbour of the last cell or press an arrow to go on; a click on the last cell or Backspace takes it back, a click on a cell of the way makes it the last. Enter checks.',
};

const tables: Record<Lang, Record<Key, Entry>> = { ru, en };
const storageKey = 'prokhodchik.lang';

export function browserLang(languages: readonly string[]): Lang {
  return languages.some((l) => l.toLowerCase().startsWith('ru')) ? 'ru' : 'en';
}

// The stored choice ('ru', 'en') wins over the browser's languages; 'system' or nothing follows them.
export function chosenLang(): { choice: Lang | 'system'; lang: Lang } {
  let stored: string | null = null;
  try {
    stored = localStorage.getItem(storageKey);
  } catch {
    // storage refused (a file:// page in some browsers): follow the browser
  }
  const choice = stored === 'ru' || stored === 'en' ? stored : 'system';
  return { choice, lang: choice === 'system' ? browserLang(navigator.languages ?? [navigator.language]) : choice };
}

export function storeLang(choice: Lang | 'system'): void {
  try {
    if (choice === 'system') localStorage.removeItem(storageKey);
    else localStorage.setItem(storageKey, choice);
  } catch {
    // not kept, but the page still switches
  }
}

let current: Lang = 'ru';
export function setLang(lang: Lang): void {
  current = lang;
}
export function lang(): Lang {
  return current;
}

function fill(text: string, args: Record<string, string | number>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => (name in args ? String(args[name]) : whole));
}

// A text with its {placeholders} filled; an entry with plural forms takes the one for args.n.
export function t(key: Key, args: Record<string, string | number> = {}): string {
  const entry = tables[current][key];
  if (typeof entry === 'string') return fill(entry, args);
  const n = Number(args.n ?? 0);
  const form = new Intl.PluralRules(current).select(n) as keyof Forms;
  return fill(entry[form] ?? entry.other, args);
}
