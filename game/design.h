/*
 * Describes the main window in its starting state. Menus, panels, pictures, labels and timers are
 * members with their places, texts and looks, next to the picture names and styles that they
 * share, and the constructor links them together. The game then works on these same members,
 * moving images, switching pictures and rewriting captions, so many of the values hold only until
 * the first update.
 */
#pragma once

#include <array>

#include "platform/form.h"

namespace brenvik {

// Sizes both the level menu here and the cat's table of paces. Raising it without adding rows to
// that table would give the new levels a step of 0.
inline constexpr int TopLevel = 11;

// The main window as designed: {Left, Top, Width, Height} in twips, then content and look.
struct FormCatDesign : Form {
    FormCatDesign();

    // The mouse, then the cat, each facing left, right, up and down.
    static constexpr std::array<PictureName, 8> ImgCM{
        "mouse-left", "mouse-right", "mouse-up", "mouse-down",
        "cat-left",   "cat-right",   "cat-up",   "cat-down",
    };
    static constexpr std::array<PictureName, 2> PicButStol{"tables-hidden", "tables-shown"};

    // Must stand before BoldStyle and MiceStyle, whose initialisers use it.
    static constexpr TextFont BoldFont{.Bold = true};
    static constexpr LabelStyle BoldStyle{.Font = BoldFont};
    static constexpr LabelStyle ClockStyle{.Alignment = Align::Centre};
    static constexpr LabelStyle LevelStyle{.Font = {.Points = 9.75, .Bold = true},
                                           .ForeColor = Blue,
                                           .BackColor = White,
                                           .Alignment = Align::Centre,
                                           .Border = true};
    static constexpr LabelStyle MiceStyle{
        .Font = BoldFont, .BackColor = White, .Alignment = Align::Centre, .Border = true};
    static constexpr LabelStyle GramsStyle{.BackColor = Cyan, .Border = true};

    Menu File{"&Файл"};
    Menu MnuFileOpen{"&Загрузить игру..."};
    Menu MnuFileSaveAs{"&Сохранить игру..."};
    Menu FileBred1{"-"};
    Menu FileExit{"В&ыход", "Ctrl+Q"};

    Menu MenuOptcii{"&Игра"};
    Menu FileRestart{"&Новая", "F5"};
    Menu OptcPaus{"&Пауза ", "F6"};
    Menu OptcBred11{"-"};
    Menu OptcUroven{"Начальный &уровень"};
    Menu BredBredbreD{"-"};
    Menu OptciiRezalt{"Лучшие резул&ьтаты"};
    // The character after & is the access key. Level 10 takes 0, since 1 belongs to level 1, and
    // level 11 has none.
    std::array<Menu, TopLevel> LevelItems{
        {{"&1"}, {"&2"}, {"&3"}, {"&4"}, {"&5"}, {"&6"}, {"&7"}, {"&8"}, {"&9"}, {"1&0"}, {"11"}}};
    // Levels count from 1. Level 0 would turn into a huge index, for which at() throws instead of
    // reading outside the array.
    Menu& Ura(int level) { return LevelItems.at(static_cast<std::size_t>(level - 1)); }

    Menu MenuHelp{"&?"};
    Menu MnuHelpHelp{"Вызов &справки", "F1"};
    Menu MnuHelpBred22{"-"};
    Menu MnuAbout{"&О программе"};

    PictureBox PicTops{{0, 0, 9510, 465}, ButtonFace, Frame::Inset};
    ToolButton ComLoad{{75, 0, 390, 390}, "tool-load", "Загрузить"};
    ToolButton ComSave{{525, 0, 390, 390}, "tool-save", "Сохранить"};
    ToolButton ComStart{{1162, 0, 390, 390}, "tool-new", "Новая игра"};
    ToolButton ComWindPos{{1800, 0, 390, 390}, "tool-centre", "По центру"};
    ToolButton ComHelp{{2250, 0, 390, 390}, "tool-help", "Управление"};
    Label LabelUrZag{{3750, 105}, "Уровень :", BoldStyle};
    Label LabelUr{{4800, 45, 540, 315}, "1", LevelStyle};
    PictureBox ButStol{{9075, 30, 360, 330}, {},    Frame::None,
                       PicButStol[0],        Shown, "Убрать/показать столы"};

    PictureBox GameField{{0, 450, 9510, 5640}, Rgb(0, 0, 128), Frame::Flush};
    // Picture 5 is the cat facing right. SubTurnCat resizes the image to CatSize, 990 by 990, when
    // the cat turns.
    Image ImgCat{{0, 0, 915, 915}, ImgCM[5], Shown, "КОТ"};
    Image ImgMouse{{825, 3225, 990, 315}, ImgCM[1], Shown, "Мышь"};
    Image ImgDog{{5100, 1125, 430, 430}, "dog", Shown};
    Image ImgTele{{5250, 375, 630, 630}, "teleport", Hidden};
    Image ImgSyrok{{7050, 4500, 540, 540}, "cheese-small", Hidden, "Сырок маленький"};
    Image ImgChees{{6300, 3075, 2865, 2340}, "cheese-big", Shown, "Сыр большой"};
    Image ImageRight{{8925, 0, 480, 5355}, "table-right", Hidden};
    Image ImageBot2{{300, 5175, 4605, 480}, "table-bottom", Hidden};
    // This box and the next are centred in the field, so a new field size needs new places: (9510
    // - 2865) / 2 is 3322.5, and (5640 - 780) / 2 is 2430.
    PictureBox PicPause{{3322, 2430, 2865, 780}, {}, Frame::None, "pause", Hidden};
    PictureBox PicNetMice{{2272, 1943, 4965, 1755}, {}, Frame::None, "caught", Hidden};

    PictureBox PicBots{{0, 6150, 9510, 390}, ButtonFace, Frame::Inset};
    PictureBox PicControl{{0, 0, 690, 390}, White, Frame::None, "steering"};
    Label Label5{{825, 75}, "Время игры:"};
    Label LabHon{{1815, 75, 360, 315}, " ", ClockStyle};
    Label Label8{{2205, 75}, ":", BoldStyle};
    Label LabMin{{2325, 75, 315, 315}, " ", ClockStyle};
    Label Label7{{2670, 75}, ":", BoldStyle};
    Label LabSec{{2775, 75, 315, 315}, " ", ClockStyle};
    Label Label1{{3300, 75}, "Осталось:"};
    Label LblNomMic{{4170, 45, 285, 255}, "10", MiceStyle};
    Label LblMicN{{4500, 75, 990, 240}, "LblMicN"};
    Label Label2{{5625, 75}, "Мыши съели:"};
    // Has no size here: ShowGrams fits it to the number and then moves LabelGram to 20 twips from
    // its right edge.
    Label LblNomSyr{{6735, 45}, "0", GramsStyle};
    Label LabelGram{{8175, 75}, "грамм сыра"};

    // 50 milliseconds make 20 ticks a second, and SubGameTime adds 0.05 seconds for each.
    Timer TimerGame{50};  // the tick
    Timer TimerPaus;      // ends the interlude after a catch
    Timer TimerTele;      // plays the teleport's pulse
    Timer TimerCotic;     // brings the cat back after the dog
};

}  // namespace brenvik
