/*
 * Saves a game to a file the player chooses and loads one back. Saving packs the form's fields,
 * controls and timers into a GameSnapshot, encodes it and writes it. Loading goes the other way,
 * but the snapshot must pass FindFlaw before Restore touches the game. Restore pauses first, then
 * copies the plain values, and last calls the methods that bring the screen into line with them.
 * SaveFile carries the chosen name from the dialogs to the read and write steps.
 */
#include "game/form_cat.h"

#include "game/snapshot.h"

// The game runs on behind both dialogs, so a save holds the moment at which its dialog closed.
namespace brenvik {
namespace {

constexpr const char* GameFilter = "Brenvik Игры|*.bvf";
constexpr unsigned CommonFlags = CommonDialog::HideReadOnly | CommonDialog::ExtensionDifferent;

// Leaves the size alone, which is why Restore has to pose a moving mouse afterwards.
void RestoreImage(Image& image, const SavedImage& saved) {
    image.MoveTo({saved.Left, saved.Top});
    image.Visible = saved.Vis;
}

}  // namespace

void FormCat::SubOpenGame() {
    desktop_.SetCurrentFolder(desktop_.ProgramFolder());
    OpenSaveDlg = {.DialogTitle = Caption + " - загрузить ИГРУ",
                   .Filter = GameFilter,
                   .Flags = CommonFlags | CommonDialog::PathMustExist | CommonDialog::FileMustExist,
                   .FileName = {}};
    if (desktop_.ShowOpen(OpenSaveDlg)) {
        // The name alone: the next save proposes it in the program's folder.
        SaveFile = OpenSaveDlg.FileTitle();
        SubReadGameFile();
    }
}

void FormCat::SubSaveGame() {
    desktop_.SetCurrentFolder(desktop_.ProgramFolder());
    OpenSaveDlg = {.DialogTitle = Caption + " - сохранить ИГРУ",
                   .Filter = GameFilter,
                   .Flags = CommonFlags | CommonDialog::OverwritePrompt,
                   .FileName = SaveFile};
    if (desktop_.ShowSave(OpenSaveDlg)) {
        SaveFile = OpenSaveDlg.FileName;  // as typed: no extension is added
        SubWriteGameFile();
    }
}

void FormCat::SubReadGameFile() {
    const Path GameFile = desktop_.FullPath(SaveFile);
    const auto reject = [&](const std::string& reason) {
        desktop_.Warn("cannot load " + PathText(GameFile) + ": " + reason);
    };

    const std::optional<Bytes> bytes = desktop_.ReadHead(GameFile, GameSnapshot::Length);
    // The null test comes first, since there is a size only when there are bytes. Both failures
    // return before Restore, so the game in play goes on unchanged.
    if (!bytes || bytes->size() < GameSnapshot::Length) {
        reject(bytes ? "it is too short for a saved game" : "it cannot be read");
        return;
    }
    const GameSnapshot saved = DecodeSnapshot(*bytes);
    // Restore copies the values unchecked, and a direction from the file ends up as an index into
    // the mouse's pictures, so this test has to come first.
    if (const std::optional<std::string> flaw = FindFlaw(saved, GameField.Extent())) {
        reject(*flaw);
        return;
    }
    Restore(saved);
}

void FormCat::SubWriteGameFile() {
    if (!desktop_.WriteHead(SaveFile, EncodeSnapshot(TakeSnapshot()))) {
        WhileHalted([this] {
            Tell(MessageStyle::Critical, {"Не удалось сохранить игру.", PathText(SaveFile)});
        });
    }
}

GameSnapshot FormCat::TakeSnapshot() const {
    const Size field = GameField.Extent();
    // The two timer intervals are narrowed to 16 bits, so they have to stay within 32767 ms.
    return {.Seconds = vars_.GameSeconds,
            .Grams = vars_.GramsEaten,
            .Pieces = vars_.PiecesEaten,
            .MiceLeft = MiceLeft,
            .Chees = SaveImage(ImgChees, field),
            .Syrok = SaveImage(ImgSyrok, field),
            .Cat = SaveImage(ImgCat, field),
            .Mouse = SaveImage(ImgMouse, field),
            .Tele = SaveImage(ImgTele, field),
            .Dog = SaveImage(ImgDog, field),
            .Level = Level,
            .CatPresent = CatPresent,
            .StolShown = StolShown,
            .ShownSeconds = ShownSeconds,
            .NetMiceVis = PicNetMice.Visible,
            .PausInterv = static_cast<std::int16_t>(TimerPaus.Interval()),
            .TeleInterv = static_cast<std::int16_t>(TimerTele.Interval()),
            .DirMouse = DirMouse,
            .DirCat = DirCat};
}

void FormCat::Restore(const GameSnapshot& saved) {
    Pause();

    RestoreImage(ImgCat, saved.Cat);
    // DogShown is not in the file: the dog keeps the phase it had in this run, so its next change
    // may hide the restored picture or move it elsewhere.
    RestoreImage(ImgDog, saved.Dog);
    RestoreImage(ImgMouse, saved.Mouse);
    RestoreImage(ImgChees, saved.Chees);
    RestoreImage(ImgSyrok, saved.Syrok);
    RestoreImage(ImgTele, saved.Tele);
    PicNetMice.Visible = saved.NetMiceVis;

    MiceLeft = saved.MiceLeft;
    vars_.PiecesEaten = saved.Pieces;
    vars_.GramsEaten = saved.Grams;
    vars_.GameSeconds = saved.Seconds;
    ShownSeconds = saved.ShownSeconds;
    Level = saved.Level;

    TimerPaus.SetInterval(saved.PausInterv);
    TimerTele.SetInterval(saved.TeleInterv);
    CatPresent = saved.CatPresent;
    // A cat that was away when the game was saved stays away for the full 5000 ms again.
    if (CatPresent == 0) {
        SendCatAway();  // the file does not say how much of the absence was left
    }

    // Not a turn, which would shift the mouse about its centre. The file does not say which way
    // a standing mouse lay, so that one keeps the shape it has.
    DirMouse = static_cast<MoveDir>(saved.DirMouse);
    if (DirMouse != DirStop) {
        // Supplies the size and picture for the direction and keeps the corner restored above.
        PoseMouse(DirMouse);
    }
    DirCat = static_cast<MoveDir>(saved.DirCat);
    SubTurnCat(DirCat);

    // Takes no level as an argument, so Level must be in place before the call.
    SubSetLevel();
    ShowGrams();
    LblNomMic.Style.ForeColor = Black;
    ShowMiceLeft();
    ShowTables(saved.StolShown != 0);
}

}  // namespace brenvik
