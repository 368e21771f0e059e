/*
 * Lays out a window whose credits sit in a picture box that starts hidden and has its own text and
 * button. Labels declared with an empty caption get their text when the form loads, and the click
 * handlers show and hide the panel. The desktop and the main window are kept by reference, so both
 * have to outlive the box.
 */
#pragma once

#include "platform/desktop.h"

namespace brenvik {

// The about box with its credits panel. Made anew for every opening.
class FrmAbout : public Form {
public:
    FrmAbout(Desktop& desktop, const Form& mainWindow);

    Label Label1{{825, 75}, "Данный програмный продукт "};
    Label Label6{{3225, 75}, "", {.BackColor = ButtonFace}};
    Label Label7{{825, 300}, "Разработан:"};
    Label Label8{{1950, 300}, ""};
    Label Label4{{825, 525}, "Версия:"};
    Label Label2{{1500, 525}, ""};
    Label Label5{{825, 750}, "Copyright:"};
    Label Label3{{1575, 750}, ""};
    Label Label9{{825, 975}, "Legal Trademark:"};
    Label Label10{{2100, 975}, ""};
    // White with black 10 units below it, so that the two read as one engraved rule.
    Line Line2{{300, 1275}, {4650, 1275}, White};
    Line Line1{{300, 1285}, {4650, 1285}, Black};
    Image Image1{{300, 1650, 1365, 1215}, "icon", Shown, "", /*Border=*/true};
    CommandButton Command1{{2100, 1650, 2565, 390}, "Программисты"};
    CommandButton ComYes{
        {2100, 2325, 2565, 615}, "СПАСИБО ЗА ВНИМАНИЕ!", {.Bold = true, .Underline = true}};

    PictureBox PicProgr{{375, 450, 4140, 1965}, LightCyan, Frame::Inset, "", Hidden};
    Label LabelProgr{{0, 0, 3990, 1290}, "", {.Font = {.Bold = true}, .MultiLine = true}};
    CommandButton OKProgr{{1425, 1350, 1515, 390}, "OK"};

private:
    void Form_Load() override;
    void Command1_Click();
    void OKProgr_Click();
    void ComYes_Click();

    Desktop& desktop_;
    const Form& mainWindow_;
};

}  // namespace brenvik
