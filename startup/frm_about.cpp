/*
 * Fills an about box with the version texts and switches it between its normal view and a credits
 * panel laid over it. The constructor wires the buttons, and loading sets the captions. From then
 * on two click handlers pass the focus and the default and cancel buttons between the box and the
 * panel, so that the keyboard acts on whichever is in use.
 */
#include "startup/frm_about.h"

#include "common/text.h"
#include "platform/version.h"

namespace brenvik {

FrmAbout::FrmAbout(Desktop& desktop, const Form& mainWindow)
    : desktop_(desktop), mainWindow_(mainWindow) {
    Caption = "About";
    Style = WindowStyle::Tool;
    Icon = "icon";
    ShowInTaskbar = false;
    Client.Resize({4890, 3120});
    Client.Controls = {&Label1, &Label6,  &Label7, &Label8, &Label4, &Label2, &Label5,   &Label3,
                       &Label9, &Label10, &Line2,  &Line1,  &Image1, &ComYes, &Command1, &PicProgr};
    PicProgr.Controls = {&LabelProgr, &OKProgr};
    DefaultButton = CancelButton = &ComYes;
    SetFocus(&ComYes);

    Command1.OnClick = [this] { Command1_Click(); };
    OKProgr.OnClick = [this] { OKProgr_Click(); };
    ComYes.OnClick = [this] { ComYes_Click(); };
}

void FrmAbout::Form_Load() {
    using namespace VersionRecord;
    Caption = mainWindow_.Caption;
    Label2.Caption =
        std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
    Label3.Caption = LegalCopyright;
    Label6.Caption = ProductName;
    Label8.Caption = CompanyName;
    Label10.Caption = LegalTrademarks;

    // The credits are one multi-line label, so 39 spaces are what puts the second assistant under
    // the first.
    const std::string underFirstAssistant(39, ' ');
    LabelProgr.Caption = JoinLines({
        "Програмист:Мышастик (Хвостик)",
        "Асистенты програмиста: Хозяйский кот,",
        underFirstAssistant + "Дворовый пёс ",
        "Дизайн:  команда Plumsy Dorn",
        "Графика: десять мышек ",
        "Продюсер: Plumsy Dorn Soft.Inc.",
    });
}

void FrmAbout::Command1_Click() {
    PicProgr.Visible = true;
    DefaultButton = CancelButton = &OKProgr;
    // With the panel up the box's own buttons are off, which leaves OKProgr as the way back.
    Command1.Enabled = ComYes.Enabled = false;
    SetFocus(&OKProgr);
}

void FrmAbout::OKProgr_Click() {
    PicProgr.Visible = false;
    Command1.Enabled = ComYes.Enabled = true;
    CancelButton = &ComYes;
    // Command1 becomes the default here, whereas at the opening ComYes is both default and cancel.
    DefaultButton = &Command1;
    SetFocus(&Command1);
}

void FrmAbout::ComYes_Click() {
    desktop_.Unload(*this);
}

}  // namespace brenvik
