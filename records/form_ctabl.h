#pragma once

#include <array>

#include "common/mice_const.h"
#include "platform/desktop.h"

namespace brenvik {

// The high-score window. With TablViewOnly on it shows the stored tables; otherwise it shows them
// with the finished game put in, and only "OK" stores that. Made anew for every opening.
class FormCTabl : public Form {
public:
    FormCTabl(Desktop& desktop, MiceConst& vars, PictureBox& picNetMice);

    void ChistoTide();

    using Column = std::array<Label, TableRows>;

    static constexpr LabelStyle TitleStyle{.Font = {.Bold = true, .Underline = true}};
    static constexpr LabelStyle HeadStyle{.BackColor = LightCyan, .Border = true};

    Label LblObzTop{{1035, 75}, "Обжорки:", TitleStyle};
    Label LblBysTop{{4702, 75}, "Быстроежки:", TitleStyle};
    std::array<Label, 2> Label1{Label{{2700, 0}, "Грамм:", HeadStyle},
                                Label{{6375, 0}, "Куски/мин.:", HeadStyle}};
    Shape Shape1{{150, 300, 3465, 2865}, Black, 2};
    Shape Shape2{{3975, 300, 3465, 2865}, Black, 2};
    Line Line1{{450, 300}, {450, 3150}};
    Line Line2{{2475, 300}, {2475, 3150}};
    Line Line3{{4275, 300}, {4275, 3150}};
    Line Line4{{6300, 300}, {6300, 3150}};

    std::array<Label, 2 * TableRows> LblNoms;
    Column LblObzNam;
    Column LblObzChis;
    Column LblBysNam;
    Column LblBysChis;

    Label LblEnterNew{
        {1725, 3450}, "Введите Ваше имя:", {.Font = {.Points = 9.75, .Underline = true}}};
    TextBox TxtEnterNew{{3900, 3413, 2040, 315}, "Мышастик", 11};
    CommandButton ComTabNew{{750, 3975, 1740, 390}, "Очистить таблицу"};
    CommandButton ComTabYes{{2887, 3975, 1740, 390}, "OK"};
    CommandButton ComTabNo{{5043, 3975, 1740, 390}, "Не хочу"};

private:
    // One of the two tables: its labels and its stored rows.
    struct Table {
        Column& NameLabels;
        Column& ValueLabels;
        TableNames& Names;
        TableValues& Values;
    };

    static constexpr std::size_t NoRow = 20;

    void Form_Load() override;
    void Form_Activate() override;
    void TxtEnterNew_Change();
    void ComTabYes_Click();
    void ComTabNo_Click();
    void ComTabNew_Click();

    void LayOutRows();
    std::array<Table, 2> Tables();
    void ShowRows(const Table& table, std::size_t newRow, double newValue) const;
    void FocusNameBox();

    Desktop& desktop_;
    MiceConst& vars_;
    PictureBox& picNetMice_;

    std::size_t NewObzRow = NoRow;
    std::size_t NewBysRow = NoRow;
};

}  // namespace brenvik
