<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>GameForm</name>
        <message>
            <source>Open a game</source>
            <translation>Открыть партию</translation>
        </message>
        <message>
            <source>Games (*.TXT *.txt);;All files (*)</source>
            <translation>Партии (*.TXT *.txt);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Save the game as</source>
            <translation>Сохранить партию как</translation>
        </message>
    </context>
    <context>
        <name>GameStartDialog</name>
        <message>
            <source>beginner</source>
            <translation>новичок</translation>
        </message>
        <message>
            <source>greedy</source>
            <translation>жадный</translation>
        </message>
        <message>
            <source>strong</source>
            <translation>сильный</translation>
        </message>
        <message>
            <source>Record the game on the board</source>
            <translation>Записывать партию с этого поля</translation>
        </message>
        <message>
            <source>New game</source>
            <translation>Новая партия</translation>
        </message>
        <message>
            <source>Player 1</source>
            <translation>Игрок 1</translation>
        </message>
        <message>
            <source>Player 2</source>
            <translation>Игрок 2</translation>
        </message>
        <message>
            <source>separated by blanks; may be left empty</source>
            <translation>через пробел; можно оставить пустым</translation>
        </message>
        <message>
            <source>Words played already:</source>
            <translation>Уже сыгранные слова:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Случайное</translation>
        </message>
        <message>
            <source>Start word (five letters):</source>
            <translation>Начальное слово (пять букв):</translation>
        </message>
        <message>
            <source>First player:</source>
            <translation>Первый игрок:</translation>
        </message>
        <message>
            <source>Plays:</source>
            <translation>Играет:</translation>
        </message>
        <message>
            <source>Second player:</source>
            <translation>Второй игрок:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Human</source>
            <translation>Человек</translation>
        </message>
        <message>
            <source>Computer: %1</source>
            <translation>Компьютер: %1</translation>
        </message>
    </context>
    <context>
        <name>GameWindow</name>
        <message>
            <source>Pass</source>
            <translation>Пас</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Вернуть</translation>
        </message>
        <message>
            <source>New game from this board</source>
            <translation>Новая партия с этой позиции</translation>
        </message>
        <message>
            <source>Back to the current position</source>
            <translation>Назад к текущей позиции</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Game</source>
            <translation>Партия</translation>
        </message>
        <message>
            <source>Filter: letters of the word; Enter plays a word</source>
            <translation>Фильтр: буквы слова; Enter — сыграть слово</translation>
        </message>
        <message>
            <source>New game…</source>
            <translation>Новая…</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Открыть…</translation>
        </message>
        <message>
            <source>Save as…</source>
            <translation>Сохранить как…</translation>
        </message>
        <message>
            <source>Enter plays the selected word. The opponent's move: their letter typed into its cell on the grid, then Enter. Ctrl+P pass, Ctrl+Z undo, Ctrl+Y redo, Ctrl+N new game, Ctrl+O open, Ctrl+S save as. Esc stops the computer's thinking.</source>
            <translation>Enter — сыграть выбранное слово. Ход соперника: его букву набрать в клетке на поле, затем Enter. Ctrl+P — пас, Ctrl+Z — отменить, Ctrl+Y — вернуть, Ctrl+N — новая партия, Ctrl+O — открыть, Ctrl+S — сохранить как. Esc — остановить раздумья компьютера.</translation>
        </message>
        <message>
            <source>Looking ahead…</source>
            <translation>Расчёт вариантов…</translation>
        </message>
        <message>
            <source>depth %1</source>
            <translation>глубина %1</translation>
        </message>
        <message>
            <source>exact</source>
            <translation>точно</translation>
        </message>
        <message>
            <source>%1 is thinking… depth %2</source>
            <translation>%1 думает… глубина %2</translation>
        </message>
        <message>
            <source>%1 is thinking…</source>
            <translation>%1 думает…</translation>
        </message>
        <message>
            <source>How far the values look ahead</source>
            <translation>Насколько далеко просчитаны оценки</translation>
        </message>
        <message>
            <source>Go on</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Game over: %1 wins by %2</source>
            <translation>Партия окончена: %1 выигрывает с перевесом %2</translation>
        </message>
        <message>
            <source>Game over: a draw</source>
            <translation>Партия окончена: ничья</translation>
        </message>
        <message>
            <source>Move %1</source>
            <translation>Ход %1</translation>
        </message>
        <message>
            <source>Game: %1</source>
            <translation>Партия: %1</translation>
        </message>
        <message>
            <source>Read-only: the position after turn %1. The current position comes back with the button below or Enter.</source>
            <translation>Только просмотр: позиция после хода %1. Текущая позиция вернётся кнопкой ниже или клавишей Enter.</translation>
        </message>
        <message>
            <source>The board was edited by hand and is not the game's position. Undo the change, or start a new game from the edited board.</source>
            <translation>Поле изменено вручную и не совпадает с позицией партии. Верните изменение или начните новую партию с этого поля.</translation>
        </message>
        <message>
            <source>A letter was typed into the grid: press Enter to list the words through its cell.</source>
            <translation>На поле набрана буква: нажмите Enter, чтобы увидеть слова через её клетку.</translation>
        </message>
        <message>
            <source>Words through cell %1 with the letter %2. Not listed? Type the word in the filter box and press Enter.</source>
            <translation>Слова через клетку %1 с буквой %2. Слова нет в списке? Наберите его в фильтре и нажмите Enter.</translation>
        </message>
        <message numerus="yes">
            <source>%n legal move(s).</source>
            <translation>
                <numerusform>%n допустимый ход.</numerusform>
                <numerusform>%n допустимых хода.</numerusform>
                <numerusform>%n допустимых ходов.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MovesModel</name>
        <message>
            <source>The best move by value</source>
            <translation>Лучший ход по оценке</translation>
        </message>
        <message>
            <source>Word</source>
            <translation>Слово</translation>
        </message>
        <message>
            <source>Letters</source>
            <translation>Букв</translation>
        </message>
        <message>
            <source>Cell</source>
            <translation>Клетка</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Оценка</translation>
        </message>
    </context>
    <context>
        <name>RecordModel</name>
        <message>
            <source>pass</source>
            <translation>пас</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Игрок</translation>
        </message>
        <message>
            <source>Word</source>
            <translation>Слово</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Очки</translation>
        </message>
    </context>
</TS>