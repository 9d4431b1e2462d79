<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>BoardWidget</name>
        <message>
            <source>On amber: the move played, %1.</source>
            <translation>На янтарном: сыгранный ход, %1.</translation>
        </message>
        <message>
            <source>The turn was a pass.</source>
            <translation>В этот ход был пас.</translation>
        </message>
        <message>
            <source>Framed in violet: the best move, %1.</source>
            <translation>В фиолетовых рамках: лучший ход, %1.</translation>
        </message>
    </context>
    <context>
        <name>FormWindow</name>
        <message>
            <source>Arrows, letters, 2-8, Space</source>
            <translation>Стрелки, буквы, 2-8, пробел</translation>
        </message>
        <message>
            <source>8, +, -: three searches</source>
            <translation>8, +, -: три поиска</translation>
        </message>
    </context>
    <context>
        <name>GameHost</name>
        <message>
            <source>Not a move: %1</source>
            <translation>Не ход: %1</translation>
        </message>
        <message>
            <source>%1 is not in the dictionary: play it anyway?</source>
            <translation>Слова %1 нет в словаре. Всё равно сыграть его?</translation>
        </message>
        <message>
            <source>%1 is a folder, not a game file. Your games are in %2.</source>
            <translation>%1 — это папка, а не файл партии. Ваши партии лежат в %2.</translation>
        </message>
        <message>
            <source>The folder of %1 cannot be written: no move can be saved there. Save the game elsewhere?</source>
            <translation>В папку файла %1 нельзя записывать: ни один ход там не сохранится. Сохранить партию в другом месте?</translation>
        </message>
        <message>
            <source>Save As…</source>
            <translation>Сохранить как…</translation>
        </message>
        <message>
            <source>Open a game</source>
            <translation>Открыть партию</translation>
        </message>
        <message>
            <source>Games (*%1)</source>
            <translation>Партии (*%1)</translation>
        </message>
        <message>
            <source>Games of earlier versions (*.txt *.TXT)</source>
            <translation>Партии прежних версий (*.txt *.TXT)</translation>
        </message>
        <message>
            <source>Save the game as</source>
            <translation>Сохранить партию как</translation>
        </message>
        <message>
            <source>Rules</source>
            <translation>Правила</translation>
        </message>
        <message>
            <source>&lt;p&gt;Two players take turns on a five-by-five grid. A move puts one new letter into an empty cell and claims a word read along a path of distinct cells, each next to the one before it (up, down, left or right), through the new letter; every other cell of the path holds a letter. The word must be a common noun and must not have been played in this game. It scores its length.&lt;/p&gt;&lt;p&gt;A player may pass; a player with no move must pass. The game ends when the grid is full or both players pass one after the other. The higher score wins.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Двое играют по очереди на поле пять на пять. Ход — это одна новая буква в пустой клетке и слово, прочитанное по цепочке разных клеток через эту букву; каждая следующая клетка цепочки соседствует с предыдущей сверху, снизу, слева или справа, и во всех остальных клетках цепочки стоят буквы. Слово должно быть нарицательным существительным и не должно встречаться в этой партии раньше. Оно приносит столько очков, сколько в нём букв.&lt;/p&gt;&lt;p&gt;Можно пропустить ход; тот, у кого хода нет, пропускает. Партия кончается, когда поле заполнено или оба игрока пропустили ход подряд. Побеждает набравший больше очков.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Клавиши</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;A move with the mouse:&lt;/b&gt; click an empty cell, type its letter, then trace the word on the board from its first letter to its last, or pick it in the list, or type it in the filter box and press Enter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;With the keyboard:&lt;/b&gt; the arrows move the cursor on the board, a letter goes into its cell, Enter plays the word selected in the list, Backspace takes the letter back.&lt;/p&gt;&lt;p&gt;Ctrl+P pass, Ctrl+Z undo, Ctrl+Y redo, Ctrl+B the best move, Ctrl+F the filter, Ctrl+1 the board, Ctrl+2 the list, Ctrl+N new game, Ctrl+O open, Ctrl+S save as, Ctrl+Q quit. Esc stops the computer's thinking, takes back the letter typed, or clears the filter.&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;Ход мышью:&lt;/b&gt; щёлкните пустую клетку, наберите её букву и проведите слово по полю от первой буквы до последней — или выберите его в списке, или наберите в поле фильтра и нажмите Enter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;С клавиатуры:&lt;/b&gt; стрелки двигают курсор по полю, буква ставится в его клетку, Enter играет слово, выбранное в списке, Backspace убирает букву.&lt;/p&gt;&lt;p&gt;Ctrl+P — пропуск хода, Ctrl+Z — отменить, Ctrl+Y — вернуть, Ctrl+B — лучший ход, Ctrl+F — фильтр, Ctrl+1 — поле, Ctrl+2 — список, Ctrl+N — новая партия, Ctrl+O — открыть, Ctrl+S — сохранить как, Ctrl+Q — выход. Esc останавливает раздумья компьютера, убирает набранную букву или очищает фильтр.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;A word game on a five-by-five grid, against a friend or the computer.&lt;/p&gt;&lt;p&gt;The word list is made from the nouns of the Russian hunspell dictionary, © 1997–2008 Alexander I. Lebedev, under his BSD-style licence, with corrections and an extended list taken from the OpenCorpora dictionary (opencorpora.org) under CC BY-SA 3.0.&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Игра в слова на поле пять на пять — с другом или с компьютером.&lt;/p&gt;&lt;p&gt;Словарь составлен из существительных русского словаря hunspell, © 1997–2008 Александр И. Лебедев, по его лицензии в духе BSD, с поправками и расширенным списком из словаря OpenCorpora (opencorpora.org) по лицензии CC BY-SA 3.0.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Another program has saved a game to %1 since it was opened here, and this change was not saved over it. Reload the file to go on with its game, or save this game elsewhere.</source>
            <translation>Другая программа сохранила игру в %1 после того, как файл был открыт здесь, и это изменение не записано поверх неё. Откройте файл заново, чтобы продолжить его игру, или сохраните эту игру в другом месте.</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Открыть заново</translation>
        </message>
        <message>
            <source>Yes, and Add It to My Words</source>
            <translation>Да, и добавить в мои слова</translation>
        </message>
        <message>
            <source>This game:</source>
            <translation>В этой игре:</translation>
        </message>
        <message>
            <source>%1 will not be offered again; Game, My Words takes it back.</source>
            <translation>%1 больше не будет предлагаться; вернуть слово можно в меню «Игра», «Мои слова».</translation>
        </message>
    </context>
    <context>
        <name>GameMainWindow</name>
        <message>
            <source>Back to the current position</source>
            <translation>Вернуться к текущей позиции</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Filter: letters of the word; Enter plays a word</source>
            <translation>Фильтр: буквы слова; Enter играет слово</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Партия</translation>
        </message>
        <message>
            <source>&amp;New…</source>
            <translation>&amp;Новая…</translation>
        </message>
        <message>
            <source>New Game from the Solver's &amp;Board…</source>
            <translation>Новая партия с &amp;доски решателя…</translation>
        </message>
        <message>
            <source>&amp;Open…</source>
            <translation>&amp;Открыть…</translation>
        </message>
        <message>
            <source>Open &amp;Recent</source>
            <translation>&amp;Недавние</translation>
        </message>
        <message>
            <source>Save &amp;As…</source>
            <translation>Сохранить &amp;как…</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Выход</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Ход</translation>
        </message>
        <message>
            <source>&amp;Pass</source>
            <translation>&amp;Пропустить ход</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Отменить</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Вернуть</translation>
        </message>
        <message>
            <source>&amp;Best Move</source>
            <translation>&amp;Лучший ход</translation>
        </message>
        <message>
            <source>Back to the &amp;Current Position</source>
            <translation>К &amp;текущей позиции</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>&amp;Filter the Moves</source>
            <translation>&amp;Фильтр ходов</translation>
        </message>
        <message>
            <source>The &amp;Board</source>
            <translation>&amp;Поле</translation>
        </message>
        <message>
            <source>The &amp;List of Moves</source>
            <translation>&amp;Список ходов</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>&amp;Rules</source>
            <translation>&amp;Правила</translation>
        </message>
        <message>
            <source>&amp;Keys</source>
            <translation>&amp;Клавиши</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;О программе</translation>
        </message>
        <message>
            <source>Looking ahead…</source>
            <translation>Заглядываю вперёд…</translation>
        </message>
        <message>
            <source>Values to depth %1</source>
            <translation>Оценки на глубину %1</translation>
        </message>
        <message>
            <source>Values exact to the end of the game</source>
            <translation>Оценки точные, до конца партии</translation>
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
            <source>Go on</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>No game is open: start one with Game, New.</source>
            <translation>Партия не открыта: начните её через «Партия», «Новая».</translation>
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
            <source>Read-only: the position after turn %1. Click the last turn or press the button below to go on.</source>
            <translation>Только просмотр: позиция после хода %1. Чтобы продолжить, щёлкните последний ход или кнопку ниже.</translation>
        </message>
        <message>
            <source>Type the new letter for cell %1.</source>
            <translation>Наберите новую букву для клетки %1.</translation>
        </message>
        <message numerus="yes">
            <source>%n word(s) with %1 in cell %2: trace one on the board from its first letter to its last, or choose it in the list.</source>
            <translation>
                <numerusform>%n слово с буквой %1 в клетке %2: проведите его по полю от первой буквы до последней или выберите в списке.</numerusform>
                <numerusform>%n слова с буквой %1 в клетке %2: проведите одно по полю от первой буквы до последней или выберите в списке.</numerusform>
                <numerusform>%n слов с буквой %1 в клетке %2: проведите одно по полю от первой буквы до последней или выберите в списке.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n legal move(s). Click an empty cell and type its letter to enter a move.</source>
            <translation>
                <numerusform>%n возможный ход. Чтобы сделать ход, щёлкните пустую клетку и наберите её букву.</numerusform>
                <numerusform>%n возможных хода. Чтобы сделать ход, щёлкните пустую клетку и наберите её букву.</numerusform>
                <numerusform>%n возможных ходов. Чтобы сделать ход, щёлкните пустую клетку и наберите её букву.</numerusform>
            </translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Открыть заново</translation>
        </message>
        <message>
            <source>Save As…</source>
            <translation>Сохранить как…</translation>
        </message>
        <message>
            <source>Another program has saved a game to this game's file since it was opened here: no move is saved over it. Reload the file to go on with its game, or save this game elsewhere.</source>
            <translation>Другая программа сохранила игру в файл этой игры после того, как он был открыт здесь: ходы поверх неё не сохраняются. Откройте файл заново, чтобы продолжить его игру, или сохраните эту игру в другом месте.</translation>
        </message>
        <message>
            <source>The last change could not be saved, and the game is as it was before it: %1</source>
            <translation>Последнее изменение не удалось сохранить, игра осталась прежней: %1</translation>
        </message>
        <message>
            <source>My &amp;Words…</source>
            <translation>Мои &amp;слова…</translation>
        </message>
        <message>
            <source>&amp;Never Offer This Word</source>
            <translation>&amp;Больше не предлагать это слово</translation>
        </message>
        <message>
            <source>Show &amp;Rude Words</source>
            <translation>Показывать &amp;грубые слова</translation>
        </message>
        <message numerus="yes">
            <source>%n move(s) of rude words not shown (View, Show Rude Words).</source>
            <translation>
                <numerusform>%n ход с грубым словом скрыт («Вид», «Показывать грубые слова»).</numerusform>
                <numerusform>%n хода с грубыми словами скрыты («Вид», «Показывать грубые слова»).</numerusform>
                <numerusform>%n ходов с грубыми словами скрыто («Вид», «Показывать грубые слова»).</numerusform>
            </translation>
        </message>
        <message>
            <source>Time left: %1:%2</source>
            <translation>Осталось: %1:%2</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Разбор</translation>
        </message>
        <message>
            <source>&amp;Review of the Game</source>
            <translation>&amp;Разбор партии</translation>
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
            <source>Human</source>
            <translation>Человек</translation>
        </message>
        <message>
            <source>Computer: %1</source>
            <translation>Компьютер: %1</translation>
        </message>
        <message>
            <source>The start word is five letters А to Я.</source>
            <translation>Начальное слово — пять букв от А до Я.</translation>
        </message>
        <message>
            <source>%1 is not in the dictionary: start with it anyway?</source>
            <translation>Слова %1 нет в словаре. Всё равно начать с него?</translation>
        </message>
        <message>
            <source>%1 is not in the dictionary.</source>
            <translation>Слова %1 нет в словаре.</translation>
        </message>
        <message numerus="yes">
            <source>%n second(s)</source>
            <translation>
                <numerusform>%n секунда</numerusform>
                <numerusform>%n секунды</numerusform>
                <numerusform>%n секунд</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n минута</numerusform>
                <numerusform>%n минуты</numerusform>
                <numerusform>%n минут</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n letter(s) or more</source>
            <translation>
                <numerusform>от %n буквы</numerusform>
                <numerusform>от %n букв</numerusform>
                <numerusform>от %n букв</numerusform>
            </translation>
        </message>
        <message>
            <source>at any turn</source>
            <translation>в любой ход</translation>
        </message>
        <message>
            <source>only without a move</source>
            <translation>только когда нет хода</translation>
        </message>
        <message>
            <source>none</source>
            <translation>нет</translation>
        </message>
        <message>
            <source>my own time</source>
            <translation>своё время</translation>
        </message>
        <message>
            <source> s</source>
            <translation> с</translation>
        </message>
        <message>
            <source>Words:</source>
            <translation>Слова:</translation>
        </message>
        <message>
            <source>A pass:</source>
            <translation>Пропуск хода:</translation>
        </message>
        <message>
            <source>Time for a move:</source>
            <translation>Время на ход:</translation>
        </message>
        <message numerus="yes">
            <source>Words of %n letter(s) or more.</source>
            <translation>
                <numerusform>Слова от %n буквы.</numerusform>
                <numerusform>Слова от %n букв.</numerusform>
                <numerusform>Слова от %n букв.</numerusform>
            </translation>
        </message>
        <message>
            <source>A player may pass only without a move.</source>
            <translation>Пропустить ход можно, только когда хода нет.</translation>
        </message>
        <message>
            <source>A player may pass at any turn.</source>
            <translation>Пропустить ход можно в любой момент.</translation>
        </message>
        <message>
            <source>%1 for each move; a player whose time runs out passes.</source>
            <translation>%1 на ход; у кого время вышло, тот пропускает ход.</translation>
        </message>
        <message>
            <source>No clock.</source>
            <translation>Без часов.</translation>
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
        <name>MovesWindow</name>
        <message>
            <source>No moves</source>
            <translation>Ходов нет</translation>
        </message>
        <message numerus="yes">
            <source>%n move(s)</source>
            <translation>
                <numerusform>%n ход</numerusform>
                <numerusform>%n хода</numerusform>
                <numerusform>%n ходов</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 (out of date: press Enter)</source>
            <translation>%1 (устарел: нажмите Enter)</translation>
        </message>
    </context>
    <context>
        <name>OwnWordsDialog</name>
        <message>
            <source>&amp;Take Back</source>
            <translation>&amp;Вернуть</translation>
        </message>
        <message>
            <source>My words</source>
            <translation>Мои слова</translation>
        </message>
        <message>
            <source>Words I added to the dictionary:</source>
            <translation>Слова, добавленные мной в словарь:</translation>
        </message>
        <message>
            <source>Words never offered:</source>
            <translation>Слова, которые не предлагаются:</translation>
        </message>
    </context>
    <context>
        <name>Reason</name>
        <message>
            <source>#position needs five rows of five letters А to Я or '.', separated by '/'</source>
            <translation>#position: нужны пять строк по пять букв от А до Я или «.», через «/»</translation>
        </message>
        <message>
            <source>%1 %2 takes 2, 3 or 4, not "%3"</source>
            <translation>%1 %2: допустимо 2, 3 или 4, а не «%3»</translation>
        </message>
        <message>
            <source>%1 %2 takes any or forced, not "%3"</source>
            <translation>%1 %2: допустимо any или forced, а не «%3»</translation>
        </message>
        <message>
            <source>%1 %2 takes seconds from 5 to 3600, not "%3"</source>
            <translation>%1 %2: допустимо число секунд от 5 до 3600, а не «%3»</translation>
        </message>
        <message>
            <source>%1 has been played already</source>
            <translation>слово %1 уже было сыграно</translation>
        </message>
        <message>
            <source>"%1" has no letter %2</source>
            <translation>в «%1» нет буквы %2</translation>
        </message>
        <message>
            <source>"%1" is no cell: row,column from 1 to 5</source>
            <translation>«%1» — не клетка: нужны строка,столбец от 1 до 5</translation>
        </message>
        <message>
            <source>"%1" is no level of the computer: beginner, greedy or strong</source>
            <translation>«%1» — не уровень компьютера: beginner, greedy или strong</translation>
        </message>
        <message>
            <source>"%1" is no marked word</source>
            <translation>«%1» — не слово с отмеченной новой буквой</translation>
        </message>
        <message>
            <source>"%1" is no marked word: 2 to 25 letters А to Я, the new letter alone in lower case</source>
            <translation>«%1» — не слово с отмеченной новой буквой: от 2 до 25 букв от А до Я, только новая буква строчная</translation>
        </message>
        <message>
            <source>"%1" is no path: cells row,column separated by blanks</source>
            <translation>«%1» — не путь: нужны клетки строка,столбец через пробел</translation>
        </message>
        <message>
            <source>"%1" is no rule: min-length, passes or clock</source>
            <translation>«%1» — не правило: min-length, passes или clock</translation>
        </message>
        <message>
            <source>"%1" is no word</source>
            <translation>«%1» — не слово</translation>
        </message>
        <message>
            <source>"%1" is no word of 2 to 25 letters А to Я</source>
            <translation>«%1» — не слово из 2–25 букв от А до Я</translation>
        </message>
        <message>
            <source>"%1" is too short: this game's words have %2 letters or more</source>
            <translation>«%1» слишком короткое: в этой партии слова от %2 букв</translation>
        </message>
        <message>
            <source>a header line after the turns</source>
            <translation>строка заголовка после ходов</translation>
        </message>
        <message>
            <source>a header line may not hold a tab or another control character</source>
            <translation>в строке заголовка не может быть табуляции или другого управляющего символа</translation>
        </message>
        <message>
            <source>a line longer than %1 bytes</source>
            <translation>строка длиннее %1 байт</translation>
        </message>
        <message>
            <source>a move exists: this game allows a pass only without one</source>
            <translation>ход есть, а в этой партии пропускать можно, только когда хода нет</translation>
        </message>
        <message>
            <source>a name has 1 to %1 characters</source>
            <translation>в имени должно быть от 1 до %1 знаков</translation>
        </message>
        <message>
            <source>a name may not be "-", which marks a pass</source>
            <translation>имя не может быть «-»: так отмечается пропуск хода</translation>
        </message>
        <message>
            <source>a name may not begin or end with a blank</source>
            <translation>имя не может начинаться или кончаться пробелом</translation>
        </message>
        <message>
            <source>a name may not hold a tab or another control character</source>
            <translation>в имени не может быть табуляции или другого управляющего символа</translation>
        </message>
        <message>
            <source>a name must be UTF-8 text</source>
            <translation>имя должно быть текстом UTF-8</translation>
        </message>
        <message>
            <source>a pass on time in a game without a clock</source>
            <translation>пропуск по времени в партии без часов</translation>
        </message>
        <message>
            <source>a second #played line</source>
            <translation>вторая строка #played</translation>
        </message>
        <message>
            <source>a second #position line</source>
            <translation>вторая строка #position</translation>
        </message>
        <message>
            <source>a second %1 %2 line</source>
            <translation>вторая строка %1 %2</translation>
        </message>
        <message>
            <source>a second %1 line</source>
            <translation>вторая строка %1</translation>
        </message>
        <message>
            <source>a symbolic link, not a file</source>
            <translation>символическая ссылка, а не файл</translation>
        </message>
        <message>
            <source>a turn has the name and '-', or six fields separated by tabs, not %1</source>
            <translation>в строке хода имя и «-» или шесть полей через табуляцию, а не %1</translation>
        </message>
        <message>
            <source>a turn is the marked word and the new letter's cell, and the path if you like: "СТРОКа 3,5"</source>
            <translation>ход — это слово с отмеченной новой буквой и её клетка, а если хотите, и путь: «СТРОКа 3,5»</translation>
        </message>
        <message>
            <source>a turn of two fields is a pass, '-', not "%1"</source>
            <translation>ход из двух полей — пропуск, «-», а не «%1»</translation>
        </message>
        <message>
            <source>an earlier position is shown: return to the current one first</source>
            <translation>показана прежняя позиция: сначала вернитесь к текущей</translation>
        </message>
        <message>
            <source>another program changed the file since it was read; nothing was saved</source>
            <translation>другая программа изменила файл после того, как он был прочитан; ничего не сохранено</translation>
        </message>
        <message>
            <source>another program kept the game file locked for %1 seconds; nothing was saved</source>
            <translation>другая программа держала файл партии занятым %1 с; ничего не сохранено</translation>
        </message>
        <message>
            <source>both players are called %1</source>
            <translation>обоих игроков зовут %1</translation>
        </message>
        <message>
            <source>cannot save the game: %1</source>
            <translation>не удалось сохранить партию: %1</translation>
        </message>
        <message>
            <source>cannot save the game: the file is not writable</source>
            <translation>не удалось сохранить партию: файл недоступен для записи</translation>
        </message>
        <message>
            <source>cannot save the game: the folder %1 could not be flushed to the disk (%2)</source>
            <translation>не удалось сохранить партию: папку %1 не удалось записать на диск (%2)</translation>
        </message>
        <message>
            <source>cannot save the game: the folder %1 is not writable</source>
            <translation>не удалось сохранить партию: папка %1 недоступна для записи</translation>
        </message>
        <message>
            <source>cell %1 holds %2, not %3</source>
            <translation>в клетке %1 буква %2, а не %3</translation>
        </message>
        <message>
            <source>cell %1 is empty, not %2</source>
            <translation>клетка %1 пуста, а не %2</translation>
        </message>
        <message>
            <source>cell %1 is not empty</source>
            <translation>клетка %1 не пуста</translation>
        </message>
        <message>
            <source>cell %1 is on the path twice</source>
            <translation>клетка %1 встречается в пути дважды</translation>
        </message>
        <message>
            <source>cells %1 and %2 on the path are not adjacent</source>
            <translation>клетки %1 и %2 в пути не соседние</translation>
        </message>
        <message>
            <source>choose the new letter's cell and type its letter first</source>
            <translation>сначала выберите клетку для новой буквы и наберите букву</translation>
        </message>
        <message>
            <source>it is %1's turn, not %2's</source>
            <translation>сейчас ход игрока %1, а не %2</translation>
        </message>
        <message>
            <source>larger than %1 bytes</source>
            <translation>больше %1 байт</translation>
        </message>
        <message>
            <source>no #position line before the turns</source>
            <translation>перед ходами нет строки #position</translation>
        </message>
        <message>
            <source>no game is open</source>
            <translation>партия не открыта</translation>
        </message>
        <message>
            <source>no path reads %1 through cell %2</source>
            <translation>ни один путь через клетку %2 не читается как %1</translation>
        </message>
        <message>
            <source>no player is called %1</source>
            <translation>игрока по имени %1 нет</translation>
        </message>
        <message>
            <source>not UTF-8 text</source>
            <translation>не текст UTF-8</translation>
        </message>
        <message>
            <source>not a game record: the first line must be %1</source>
            <translation>не запись партии: первая строка должна быть %1</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>не обычный файл</translation>
        </message>
        <message>
            <source>the game is over</source>
            <translation>партия окончена</translation>
        </message>
        <message>
            <source>the new letter's cell %1 is not where the word's lower-case letter is on the path</source>
            <translation>клетка новой буквы %1 стоит в пути не там, где строчная буква слова</translation>
        </message>
        <message>
            <source>the path has %1 cells for a word of %2 letters</source>
            <translation>в пути %1 клеток, а в слове %2 букв</translation>
        </message>
        <message>
            <source>the score is %1, not %2</source>
            <translation>очков %1, а не %2</translation>
        </message>
        <message>
            <source>the start word is five letters А to Я</source>
            <translation>начальное слово — пять букв от А до Я</translation>
        </message>
        <message>
            <source>the total is %1, not %2</source>
            <translation>всего очков %1, а не %2</translation>
        </message>
        <message>
            <source>the two players need different names</source>
            <translation>у игроков должны быть разные имена</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Файл не найден: %1</translation>
        </message>
        <message>
            <source>File access denied: %1</source>
            <translation>Нет доступа к файлу: %1</translation>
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
        <message>
            <source>pass (time ran out)</source>
            <translation>пропуск (время вышло)</translation>
        </message>
    </context>
    <context>
        <name>ReviewModel</name>
        <message>
            <source>best</source>
            <translation>лучший</translation>
        </message>
        <message>
            <source>inaccuracy</source>
            <translation>неточность</translation>
        </message>
        <message>
            <source>mistake</source>
            <translation>ошибка</translation>
        </message>
        <message>
            <source>blunder</source>
            <translation>грубая ошибка</translation>
        </message>
        <message>
            <source>pass</source>
            <translation>пас</translation>
        </message>
        <message>
            <source>no move</source>
            <translation>ходов нет</translation>
        </message>
        <message>
            <source>Values exact to the end of the game</source>
            <translation>Оценки точные, до конца партии</translation>
        </message>
        <message>
            <source>Values to depth %1</source>
            <translation>Оценки на глубину %1</translation>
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
            <source>Value</source>
            <translation>Оценка</translation>
        </message>
        <message>
            <source>Best word</source>
            <translation>Лучший ход</translation>
        </message>
        <message>
            <source>Best value</source>
            <translation>Его оценка</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Потеря</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Качество</translation>
        </message>
    </context>
    <context>
        <name>ReviewPane</name>
        <message>
            <source>%v of %m turns reviewed</source>
            <translation>Разобрано ходов: %v из %m</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Ход</translation>
        </message>
        <message>
            <source>Lead</source>
            <translation>Перевес</translation>
        </message>
        <message>
            <source>Turn %1, %2: %3, %4 lost (%5)</source>
            <translation>Ход %1, %2: %3, потеряно %4 (%5)</translation>
        </message>
        <message>
            <source>pass</source>
            <translation>пас</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Очки</translation>
        </message>
        <message>
            <source>Turns reviewed</source>
            <translation>Разобрано ходов</translation>
        </message>
        <message>
            <source>Points lost</source>
            <translation>Потеряно очков</translation>
        </message>
        <message>
            <source>Longest word</source>
            <translation>Самое длинное слово</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Слова</translation>
        </message>
        <message>
            <source>Go on</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Начать</translation>
        </message>
        <message>
            <source>Lead of %1</source>
            <translation>Перевес: %1</translation>
        </message>
    </context>
</TS>
