<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>GameMainWindow</name>
        <message numerus="yes">
            <source>%n word(s) with %1 in cell %2: trace one on the board from its first letter to its last, or choose it in the list.</source>
            <translation>
                <numerusform>%n word with %1 in cell %2: trace it on the board from its first letter to its last, or choose it in the list.</numerusform>
                <numerusform>%n words with %1 in cell %2: trace one on the board from its first letter to its last, or choose it in the list.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n legal move(s). Click an empty cell and type its letter to enter a move.</source>
            <translation>
                <numerusform>%n legal move. Click an empty cell and type its letter to enter a move.</numerusform>
                <numerusform>%n legal moves. Click an empty cell and type its letter to enter a move.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n move(s) of rude words not shown (View, Show Rude Words).</source>
            <translation>
                <numerusform>%n move of a rude word not shown (View, Show Rude Words).</numerusform>
                <numerusform>%n moves of rude words not shown (View, Show Rude Words).</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>GameStartDialog</name>
        <message numerus="yes">
            <source>%n second(s)</source>
            <translation>
                <numerusform>%n second</numerusform>
                <numerusform>%n seconds</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n letter(s) or more</source>
            <translation>
                <numerusform>%n letter or more</numerusform>
                <numerusform>%n letters or more</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Words of %n letter(s) or more.</source>
            <translation>
                <numerusform>Words of %n letter or more.</numerusform>
                <numerusform>Words of %n letters or more.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MovesWindow</name>
        <message numerus="yes">
            <source>%n move(s)</source>
            <translation>
                <numerusform>%n move</numerusform>
                <numerusform>%n moves</numerusform>
            </translation>
        </message>
    </context>
</TS>
