/*
 * Links the members that the header declares into one window: menus get their items, panels their
 * controls, and the form its timers. The lists hold addresses of this object's own members, so
 * they do not fit a copy of it.
 */
#include "game/design.h"

namespace brenvik {

FormCatDesign::FormCatDesign() {
    Caption = "Brenvik";
    Style = WindowStyle::Main;
    Icon = "icon";

    MenuBar = {&File, &MenuOptcii, &MenuHelp};
    File.Items = {&MnuFileOpen, &MnuFileSaveAs, &FileBred1, &FileExit};
    MenuOptcii.Items = {&FileRestart, &OptcPaus,     &OptcBred11,
                        &OptcUroven,  &BredBredbreD, &OptciiRezalt};
    // Appended in order, so the item at place n - 1 stands for level n, the same count that Ura
    // uses.
    for (Menu& item : LevelItems) {
        OptcUroven.Items.push_back(&item);
    }
    Ura(1).Checked = true;
    MenuHelp.Items = {&MnuHelpHelp, &MnuHelpBred22, &MnuAbout};

    // The height ends where the bottom bar does, at 6150 + 390 = 6540.
    Client.Resize({9510, 6540});
    Client.Controls = {&PicTops, &GameField, &PicBots};
    PicTops.Controls = {&ComLoad, &ComSave,    &ComStart, &ComWindPos,
                        &ComHelp, &LabelUrZag, &LabelUr,  &ButStol};
    GameField.Controls = {&ImageRight, &ImageBot2, &ImgChees, &ImgSyrok,   &ImgTele,
                          &ImgDog,     &ImgMouse,  &ImgCat,   &PicNetMice, &PicPause};
    PicBots.Controls = {&PicControl, &Label5,    &LabHon,  &Label8, &LabMin,    &Label7,   &LabSec,
                        &Label1,     &LblNomMic, &LblMicN, &Label2, &LblNomSyr, &LabelGram};

    Timers = {&TimerGame, &TimerPaus, &TimerTele, &TimerCotic};
}

}  // namespace brenvik
