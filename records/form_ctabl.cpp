/*
 * Runs the high-score window with its labels as the working copy. Form_Load() ranks the finished
 * game in each table, and ShowRows() writes the stored rows with the new one put in. Typing a name
 * changes only the labels; ComTabYes_Click() copies them back to vars_, and ComTabNo_Click()
 * leaves vars_ as it was. ChistoTide() is the exception, as it empties the stored tables at once.
 */
#include "records/form_ctabl.h"

#include <cmath>

#include "common/numbers.h"

namespace brenvik {

FormCTabl::FormCTabl(Desktop& desktop, MiceConst& vars, PictureBox& picNetMice)
    : desktop_(desktop), vars_(vars), picNetMice_(picNetMice) {
    Caption = "Таблица лучших результатов";
    Icon = "icon-records";
    Client.Resize({7545, 4530});
    Client.BackColor = Cyan;
    // Clearing comes last in the Tab order, so that a stray Enter or Space never wipes the tables.
    Client.Controls = {&LblObzTop,   &LblBysTop,   &Label1[0], &Label1[1], &Shape1,
                       &Shape2,      &Line1,       &Line2,     &Line3,     &Line4,
                       &LblEnterNew, &TxtEnterNew, &ComTabYes, &ComTabNo,  &ComTabNew};
    // Must follow the assignment to Client.Controls, which would otherwise drop the row labels
    // added here.
    LayOutRows();
    DefaultButton = &ComTabYes;
    CancelButton = &ComTabNo;

    TxtEnterNew.OnChange = [this] { TxtEnterNew_Change(); };
    ComTabYes.OnClick = [this] { ComTabYes_Click(); };
    ComTabNo.OnClick = [this] { ComTabNo_Click(); };
    ComTabNew.OnClick = [this] { ComTabNew_Click(); };
}

void FormCTabl::LayOutRows() {
    constexpr int Height = 270;
    constexpr LabelStyle NumberStyle{.Alignment = Align::Centre};
    constexpr LabelStyle ValueStyle{.Font = {.Underline = true}, .Alignment = Align::Right};
    const auto add = [this](Label& slot, Label design) {
        slot = std::move(design);
        // The address of the slot is kept, so a slot has to be a member of the form and not a
        // temporary.
        Client.Controls.emplace_back(&slot);
    };

    for (std::size_t row = 0; row < TableRows; ++row) {
        const int rightTop = 375 + 275 * static_cast<int>(row);
        // Rows lie 275 apart, from 375 for the first to 2850 for the tenth. The second row of the
        // left table is at 652 instead of 650.
        const int leftTop = row == 1 ? 652 : rightTop;
        const std::string number = std::to_string(row + 1);
        add(LblNoms[row], {{150, leftTop, 330, Height}, number, NumberStyle});
        add(LblObzNam[row], {{460, leftTop, 1980, Height}, ""});
        add(LblObzChis[row], {{2465, leftTop, 1065, Height}, "", ValueStyle});
        add(LblNoms[TableRows + row], {{3975, rightTop, 330, Height}, number, NumberStyle});
        add(LblBysNam[row], {{4300, rightTop, 2040, Height}, ""});
        add(LblBysChis[row], {{6300, rightTop, 1065, Height}, "", ValueStyle});
    }
}

// The tables hold references, so writing through them changes the labels and vars_ directly.
// Form_Load() relies on the grams table coming first.
std::array<FormCTabl::Table, 2> FormCTabl::Tables() {
    return {Table{LblObzNam, LblObzChis, vars_.ObzNames, vars_.ObzGrams},
            Table{LblBysNam, LblBysChis, vars_.BysNames, vars_.BysPerMin}};
}

void FormCTabl::Form_Load() {
    picNetMice_.Visible = false;
    TxtEnterNew.SelectAll = true;

    const auto rowFor = [this](double value, const TableValues& stored) {
        if (vars_.TablViewOnly == FlagOn) {
            return NoRow;
        }
        // Relies on the stored values falling from top to bottom, so the first one not above the
        // new value marks its place: 800 against 900, 700, 500 gives row 1.
        for (std::size_t row = 0; row < TableRows; ++row) {
            if (value >= stored[row]) {  // a tie goes above the older result
                return row;
            }
        }
        return NoRow;
    };
    // The two ranks are independent: one game can enter both tables, one or neither.
    NewObzRow = rowFor(vars_.GramsEaten, vars_.ObzGrams);
    NewBysRow = rowFor(vars_.PiecesPerMin, vars_.BysPerMin);

    const auto [obz, bys] = Tables();
    ShowRows(obz, NewObzRow, vars_.GramsEaten);
    // The rate ranks with its fraction, but is shown and stored without it.
    ShowRows(bys, NewBysRow, std::floor(vars_.PiecesPerMin));
}

void FormCTabl::ShowRows(const Table& table, std::size_t newRow, double newValue) const {
    for (std::size_t row = 0; row < TableRows; ++row) {
        Label& name = table.NameLabels[row];
        Label& value = table.ValueLabels[row];
        if (row == newRow) {
            name.Caption = TxtEnterNew.Text;
            name.Style.ForeColor = Red;
            name.Style.Font.Bold = true;
            value.Caption = NumberText(newValue);
        } else {
            // Rows below the new one show the stored row above them. With newRow 2, row 3 shows
            // stored row 2, and the last stored row drops out. NoRow is larger than any row, so
            // then each row shows its own.
            const std::size_t stored = row > newRow ? row - 1 : row;
            name.Caption = table.Names[stored];
            value.Caption = NumberText(table.Values[stored]);
        }
    }
}

void FormCTabl::Form_Activate() {
    FocusNameBox();
}

void FormCTabl::FocusNameBox() {
    if (TxtEnterNew.Visible) {
        SetFocus(&TxtEnterNew);
    }
}

void FormCTabl::TxtEnterNew_Change() {
    // NoRow fails this test, so a game that missed the table writes to no label.
    if (NewObzRow < TableRows) {
        LblObzNam[NewObzRow].Caption = TxtEnterNew.Text;
    }
    if (NewBysRow < TableRows) {
        LblBysNam[NewBysRow].Caption = TxtEnterNew.Text;
    }
}

void FormCTabl::ComTabYes_Click() {
    for (const Table& table : Tables()) {
        for (std::size_t row = 0; row < TableRows; ++row) {
            table.Names[row] = table.NameLabels[row].Caption;
            // The number is read back from the label, so what is stored is exactly what was shown.
            table.Values[row] = NumberFromText(table.ValueLabels[row].Caption);
        }
    }
    desktop_.Unload(*this);
}

void FormCTabl::ComTabNo_Click() {
    desktop_.Unload(*this);
}

void FormCTabl::ComTabNew_Click() {
    ChistoTide();
    desktop_.Unload(*this);
}

void FormCTabl::ChistoTide() {
    for (const Table& table : Tables()) {
        // Stored names become a single space and values 0, so any later result that is not
        // negative ranks first. The thresholds are left alone; RenewThresholds() derives those.
        table.Names.fill(" ");
        table.Values.fill(0);
        for (std::size_t row = 0; row < TableRows; ++row) {
            table.NameLabels[row].Caption.clear();
            table.ValueLabels[row].Caption.clear();
        }
    }
    TxtEnterNew.SelectAll = true;
    FocusNameBox();
}

}  // namespace brenvik
