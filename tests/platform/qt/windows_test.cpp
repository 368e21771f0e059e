/*
 * Runs the game's forms on the real Qt desktop with off-screen windows and plays the user: keys
 * and clicks go to the native windows, and timers answer the modal boxes. The fixture opens a
 * desktop and a program for a test and ends them afterwards. Calls that show a modal window return
 * only when it closes, so what should happen behind or inside it is arranged before the call. The
 * rest checks what is painted, whether labels fit, which pictures are built in, and the help
 * viewer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/files.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/painting.h"
#include "platform/qt/pictures.h"
#include "platform/qt/real_desktop.h"
#include "records/form_ctabl.h"
#include "startup/frm_about.h"
#include "startup/program.h"

// The game's forms on the real toolkit, with its off-screen windows.
namespace brenvik::qt {
namespace {

class Windows : public testing::Test {
protected:
    explicit Windows(double screenScale = 1) {
        // Qt reads the platform and the scale when the application object is created, so they are
        // set before the desktop is opened. The configuration folder is the temporary one, which
        // keeps the tests away from the user's own settings.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(screenScale));
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        desktop = OpenDesktop(name.data());
        program.emplace(*desktop);
    }

    void TearDown() override {
        // The end is requested before the loop is entered, so that Run comes back by itself and
        // the test can finish.
        desktop->End();
        desktop->Run();
    }

    // Presses and releases the key as the window system would: through the shortcuts and the focus.
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
    }

    static QWidget& AwaitWindow(const QString& title) {
        // Events are processed during the wait, without which the window could not become active.
        EXPECT_TRUE(QTest::qWaitFor([&title] {
            const QWidget* active = QApplication::activeWindow();
            return active != nullptr && active->windowTitle() == title;
        }));
        return *QApplication::activeWindow();
    }

    // Runs `open`, and lets the player act once in each modal window that comes up meanwhile.
    static void WithModals(const Handler& open, const std::function<void(QWidget&)>& act) {
        // A guarded pointer turns null when its window is destroyed, so a later window at the same
        // address is not taken for one already seen.
        QList<QPointer<QWidget>> seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (top != nullptr && !seen.contains(top)) {
                seen << top;
                // The action runs from an event of its own, after the watch's handler has
                // returned, so the watch can go on to find a box that the action itself brings up.
                // With the window as context, the call is dropped if the window is destroyed
                // first.
                QTimer::singleShot(0, top, [&act, top] { act(*top); });
            }
        });
        watch.start(1);
        open();
    }

    static void ClickButton(const QWidget& window, const QString& caption) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // The ampersand marks the access key and is not part of the caption the player sees.
            if (button->text().remove('&') == caption) {
                button->click();
                return;
            }
        }
        FAIL() << "no button " << caption.toStdString();
    }

    // The cat is sent off, so that nothing but the test happens to the mouse.
    QWidget& StartGame() {
        FormCat& game = program->Game;
        desktop->Load(game);
        game.SubRestartGame();
        // Set after the restart, so that the restart cannot undo it.
        game.CatPresent = 0;
        desktop->Show(game);
        return AwaitWindow("Brenvik");
    }

    // The desktop is given a pointer into this string, so the string is declared first and
    // destroyed last. For the same reason the program, which refers to the desktop, comes after
    // it.
    std::string name = "brenvik";
    QTemporaryDir folder;
    std::unique_ptr<RealDesktop> desktop;
    std::optional<Program> program;
};

TEST_F(Windows, TheArrowsSteerWhateverCameBefore) {
    QWidget& window = StartGame();
    FormCat& game = program->Game;
    const auto expectSteering = [&game](const char* after, Qt::KeyboardModifiers held = {}) {
        game.SubRestartGame();
        Type(Qt::Key_Up, held);
        EXPECT_EQ(game.DirMouse, DirUp) << after;
        // Five is a mark: a new game would set ten, so a Space that reached a focused new-game
        // button would show in the count.
        game.MiceLeft = 5;
        Type(Qt::Key_Space, held);
        EXPECT_EQ(game.DirMouse, DirStop) << after;
        EXPECT_EQ(game.MiceLeft, 5) << "Space pressed the new-game button after " << after;
    };

    expectSteering("opening");
    for (const auto held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        expectSteering("a modifier", held);
    }
    // The new-game button, the toolbar, the tables button, the field, the status bar, the menu bar.
    for (const QPoint place :
         {QPoint(92, 35), {450, 35}, {618, 35}, {300, 120}, {300, 445}, {400, 8}}) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, place);
        expectSteering("a click");
    }
    // The tables are shown, which proves that the clicks above reached their targets.
    EXPECT_EQ(game.StolShown, FlagOn);
    // Either key could take the keyboard focus away from the field, to the menu bar or to another
    // control.
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Tab}) {
        Type(key);
        expectSteering("Alt or Tab");
    }
    Type(Qt::Key_B, Qt::AltModifier);  // the key of "И"
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // F6 is the pause key; while the menu is open it must not reach the game.
    Type(Qt::Key_F6);
    EXPECT_EQ(program->Vars.GameHalted, FlagOff) << "a shortcut got past the open menu";
    Type(Qt::Key_Escape);
    expectSteering("a menu");
}

TEST_F(Windows, ShortcutsWorkOnceForEachPressEvenIfTheWindowSeemsInactive) {
    QWidget& window = StartGame();
    FormCat& game = program->Game;
    std::string run;
    for (Menu* item : {&game.MnuHelpHelp, &game.FileRestart, &game.OptcPaus, &game.FileExit}) {
        // The real commands are replaced by ones that note their shortcut, so nothing is restarted
        // or closed and the order of the calls can be compared.
        item->OnClick = [&run, item] { run += std::string(item->Shortcut) + ' '; };
    }
    quint64 now = 0;
    const auto hold = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        // Times are set by hand, because a release and a press at the same moment are what gives
        // away an unmarked repeat. One hold has a press, a marked repeat and such a pair, and must
        // count once.
        const auto send = [&](QEvent::Type type, int later, bool marked = false) {
            QKeyEvent event(type, key, modifiers, {}, marked);
            event.setTimestamp(now += static_cast<quint64>(later));
            QApplication::sendEvent(window.windowHandle(), &event);
        };
        send(QEvent::KeyPress, 100);
        send(QEvent::KeyPress, 500, true);
        send(QEvent::KeyRelease, 40);  // with the next, a repeat that Qt has failed to mark
        send(QEvent::KeyPress, 0);
        send(QEvent::KeyRelease, 10);
    };

    // In the second pass another window is active, but the events still go to the game's window
    // and must work just the same.
    QWidget other;
    other.setWindowTitle("other");
    for (QWidget* active : {&window, &other}) {
        active->show();
        active->activateWindow();
        AwaitWindow(active->windowTitle());
        // F6 comes twice with a gap of 100 between the holds, so both count. Q without Ctrl adds
        // nothing, while Ctrl with the Cyrillic letter on the same key works like Ctrl+Q.
        for (const int key : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F6, Qt::Key_F6, Qt::Key_Q}) {
            hold(key);
        }
        hold(Qt::Key_Q, Qt::ControlModifier);
        hold(u'Й', Qt::ControlModifier);
        EXPECT_EQ(std::exchange(run, {}), "F1 F5 F6 F6 Ctrl+Q Ctrl+Q ");
    }
}

TEST_F(Windows, MinimisingPausesAndRestoringLeavesItSo) {
    QWidget& window = StartGame();
    window.showMinimized();
    EXPECT_EQ(program->Vars.GameHalted, FlagOn);
    window.showNormal();
    EXPECT_EQ(program->Vars.GameHalted, FlagOn);
}

TEST_F(Windows, NoToTheCloseBoxLeavesTheWindowShown) {
    QWidget& window = StartGame();
    bool asked = false;
    // Closing the window waits for the answer to the question, so the click on "Нет", which means
    // no, comes from the watch.
    WithModals([&window] { window.close(); },
               [&asked](QWidget& question) {
                   asked = true;
                   ClickButton(question, "Нет");
               });
    EXPECT_TRUE(asked && window.isVisible());
}

TEST_F(Windows, EscapeDeclinesAResultAndEnterStoresIt) {
    MiceConst& vars = program->Vars;
    vars.GramsEaten = 500;
    // Both passes share the same results, so Escape goes first: the best result must still be 0
    // when Enter stores the 500.
    for (const auto& [key, best] : {std::pair{Qt::Key_Escape, 0}, {Qt::Key_Return, 500}}) {
        FormCTabl table(*desktop, vars, program->Game.PicNetMice);
        WithModals([&] { desktop->ShowModal(table); },
                   [&, pressed = key](QWidget& window) {
                       QTest::keyClick(window.windowHandle(), pressed);
                       EXPECT_FALSE(window.isVisible());
                       desktop->Unload(table);
                   });
        EXPECT_EQ(vars.ObzGrams[0], best);
    }
}

TEST_F(Windows, SavingOverAFileAsksFirst) {
    StartGame();
    FormCat& game = program->Game;
    const Path file = game.SaveFile = ToPath(folder.filePath("old.bvf"));
    ASSERT_TRUE(WriteHead(file, {1}));
    // "Нет" leaves the single byte in place; "Да" then replaces it with a saved game of 86 bytes.
    // The order matters, as the second answer changes the length for good.
    for (const auto& [answer, length] : {std::pair{"Нет", 1U}, {"Да", 86U}}) {
        WithModals(game.MnuFileSaveAs.OnClick, [caption = answer](QWidget& top) {
            if (qobject_cast<QMessageBox*>(&top) != nullptr) {
                ClickButton(top, caption);
            } else {
                ClickButton(top, "Сохранить");
                // Refusing to overwrite leaves the file dialog open, so it is closed here to let
                // the command return.
                top.close();
            }
        });
        EXPECT_EQ(std::filesystem::file_size(file), length) << answer;
    }
}

TEST_F(Windows, ASlowTimerFiresAlthoughTheTickRunsBesideIt) {
    StartGame();
    FormCat& game = program->Game;
    // Half a second instead of the usual five lets the cat come back within the time the wait
    // allows.
    game.TimerCotic.SetInterval(500);
    EXPECT_TRUE(QTest::qWaitFor([&game] { return game.CatPresent == 1; }));
}

TEST_F(Windows, TheClockCountsSecondsFromMidnight) {
    const int expected = QTime(0, 0).secsTo(QTime::currentTime());
    const double apart = desktop->SecondsSinceMidnight() - static_cast<float>(expected);
    // The remainder over a day covers a midnight between the two readings: 0 against 86399 differs
    // by -86399, which comes out as 1.
    EXPECT_NEAR(std::remainder(apart, 24 * 3600), 0, 10);
}

TEST_F(Windows, TheMenusShowTheirCheckMarks) {
    const QWidget& window = StartGame();
    FormCat& game = program->Game;
    const auto marked = [&] {
        // The marks are brought up to date by the refresh, so it comes before the menu items are
        // read.
        desktop->Refresh(game);
        QStringList captions;
        for (const QAction* action : window.findChildren<QAction*>()) {
            if (action->isChecked()) {
                captions << action->text();
            }
        }
        // Sorting makes the result independent of the order in which the items are found.
        captions.sort();
        return captions.join('|').toStdString();
    };
    EXPECT_EQ(marked(), "&1");
    game.Ura(4).OnClick();
    // The first call pauses and the second resumes, so the pause mark appears and goes while the
    // level stays marked.
    game.MiPause();
    EXPECT_EQ(marked(), "&4|&Пауза \tF6");
    game.MiPause();
    EXPECT_EQ(marked(), "&4");
}

class ScaledWindows : public Windows, public testing::WithParamInterface<double> {
protected:
    // The scale must reach the base before the application exists, which is why it goes through
    // the constructor. GetParam is static and can be called this early.
    ScaledWindows() : Windows(GetParam()) {}
};

TEST_P(ScaledWindows, WhatMovesOrGoesLeavesNoTrace) {
    const QWidget& window = StartGame();
    ASSERT_EQ(window.devicePixelRatio(), GetParam());
    FormCat& game = program->Game;
    // What has been painted bit by bit; a grab would paint it all afresh. No timer fires meanwhile.
    const auto screen = [&] {
        desktop->Refresh(game);
        QApplication::sendPostedEvents();
        desktop->Refresh(game);
        // The copy is needed because later painting changes the same image. Off screen, the
        // window's store is a plain QImage, on which the cast relies.
        return dynamic_cast<QImage&>(*window.backingStore()->paintDevice()).copy();
    };
    game.SubRestartGame();
    const QImage before = screen();

    for (Image* actor : {&game.ImgCat, &game.ImgMouse}) {
        const Image was = *actor;
        // The actor crosses the field in 80 steps, up to (8295, 4345), changing its picture at
        // each. At a fractional scale the edge of a repainted area can fall inside a device pixel,
        // where a trace would be left.
        for (int step = 0; step < 80; ++step) {
            actor->MoveTo({105 * step, 55 * step});
            actor->Picture = FormCat::ImgCM.at(static_cast<std::size_t>(step) % 8);
            desktop->Refresh(game);
        }
        // Without a visible change here, the comparison after putting the actor back would prove
        // nothing.
        EXPECT_TRUE(screen() != before);
        *actor = was;
        EXPECT_TRUE(screen() == before) << "after " << was.Picture;
    }
    for (PictureBox* plaque : {&game.PicPause, &game.PicNetMice}) {
        plaque->Visible = true;
        EXPECT_TRUE(screen() != before) << plaque->Picture;
        plaque->Visible = false;
        EXPECT_TRUE(screen() == before) << "after " << plaque->Picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Scale, ScaledWindows, testing::Values(1, 1.25, 1.5, 1.75));

TEST_F(Windows, TimersFireBehindABoxWhichDoesNotActivateTheForm) {
    // Counts its activations and has a timer of one millisecond, whose handler finds and closes
    // the box while ShowMessage is still waiting.
    struct Watched : Form {
        void Form_Activate() override { ++Activations; }
        int Activations = 0;
        Timer Clock{1};
    } form;
    form.Timers = {&form.Clock};
    form.Clock.OnTimer = [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Plain text keeps the "<b>" in the message from being read as markup.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->close();
        }
    };
    form.Caption = "watched";
    desktop->Show(form);
    // Closing a yes-or-no box without choosing counts as no.
    EXPECT_EQ(desktop->ShowMessage({"<b>?", MessageStyle::YesNoQuestion, "box"}), Answer::No);
    QApplication::processEvents();
    // One activation comes from showing the form; the box going away must not add a second.
    EXPECT_EQ(form.Activations, 1);
    desktop->Unload(form);
}

TEST_F(Windows, AGameThatEndsBehindAFileDialogUnwindsInTurn) {
    StartGame();
    FormCat& game = program->Game;
    QStringList closed;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (qobject_cast<QFileDialog*>(top) != nullptr && closed.isEmpty()) {
            // With a threshold of 0 the result gets into the table, and with one mouse left a
            // single catch ends the game. The next tick finds the mouse on the cat.
            program->Vars.ObzThreshold = 0;
            game.CatPresent = game.MiceLeft = 1;
            game.ImgMouse.MoveTo(game.ImgCat.Place());
        } else if (top != nullptr) {
            // The active modal window is noted with its parent and then closed. The message and
            // the table hang on the file dialog, not on the main window, so they go before it and
            // the dialog goes last.
            closed << top->windowTitle() + " over " + top->parentWidget()->windowTitle();
            top->close();
        }
    });
    player.start(1);
    game.MnuFileOpen.OnClick();

    EXPECT_EQ(closed.join('\n').toStdString(),
              "Brenvik over Brenvik - загрузить ИГРУ\n"
              "Таблица лучших результатов over Brenvik - загрузить ИГРУ\n"
              "Brenvik - загрузить ИГРУ over Brenvik");
    // Ten mice show that a new game began after the old one ended behind the dialog.
    EXPECT_EQ(game.MiceLeft, 10);
}

TEST_F(Windows, AClickOnTheSplashCountsOnlyOnItsOwnSurface) {
    desktop->Show(program->Splash);
    QWindow* splash = AwaitWindow("Zast").windowHandle();
    // The clicks wait until the game has been loaded behind the splash window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return desktop->IsLoaded(program->Game); }));
    // The click that counts comes last, since it unloads the splash.
    for (const auto& [place, starts] :
         {std::pair{QPoint(190, 410), false}, {{300, 410}, false}, {{300, 200}, true}}) {
        QTest::mouseClick(splash, Qt::LeftButton, {}, place);
        EXPECT_EQ(!desktop->IsLoaded(program->Splash), starts);
    }
}

void ExpectLabelsToFit(const PictureBox& box) {
    // The list is kept for one box at a time, because labels in an inner box are placed relative
    // to that box.
    std::vector<QRect> taken;
    for (const Control& control : box.Controls) {
        if (const auto* inner = std::get_if<PictureBox*>(&control)) {
            ExpectLabelsToFit(**inner);
        } else if (const auto* found = std::get_if<Label*>(&control)) {
            Label plain = **found;
            // The copy drops its border, so that only the area left for the text is compared.
            plain.Style.Border = false;
            QRect rect = ToQt(plain);
            const QSize text = SizeOfText(plain);
            // The smaller of the two sizes equals the text only if the text is neither wider nor
            // higher than the label: 40 by 13 in 38 by 20 gives 38 by 13 and fails.
            EXPECT_EQ(text.boundedTo(rect.size()), text) << plain.Caption;
            if (plain.Caption.starts_with(' ')) {
                // A leading space paints nothing, so a neighbour may lie over that strip.
                rect.setLeft(rect.left() + SizeOfText({{}, " "}).width());
            }
            for (const QRect& other : taken) {
                EXPECT_FALSE(other.intersects(rect)) << plain.Caption;
            }
            taken.push_back(rect);
        }
    }
}

TEST_F(Windows, NoLabelIsClippedOrOverlapsAnother) {
    StartGame();
    FormCat& game = program->Game;
    // The clock is given two digits in its three fields, so that longer text is measured than a
    // new game shows.
    game.LabHon.Caption = game.LabMin.Caption = game.LabSec.Caption = "59";
    FrmAbout about(*desktop, game);
    for (Form* form : std::initializer_list<Form*>{&game, &about, &program->Intro}) {
        desktop->Load(*form);
        SCOPED_TRACE(form->Caption);
        ExpectLabelsToFit(form->Client);
    }
    // The form is local, so it is unloaded before it goes out of scope.
    desktop->Unload(about);
}

TEST_F(Windows, EveryPictureIsCompiledIn) {
    std::vector<PictureName> names(FormCat::ImgCM.begin(), FormCat::ImgCM.end());
    names.insert(names.end(), FormCat::PicButStol.begin(), FormCat::PicButStol.end());
    names.insert(names.end(), WalkerPictures.begin(), WalkerPictures.end());
    const FormCTabl table(*desktop, program->Vars, program->Game.PicNetMice);
    // The names come from the fixed picture lists and from the forms' icons, backgrounds and
    // controls, so a picture newly put on a listed form is checked without a change here.
    const auto add = [&names](const auto& control) { names.push_back(control.Picture); };
    for (const Form* form :
         std::initializer_list<const Form*>{&program->Game, &program->Splash, &table}) {
        names.push_back(form->Icon);
        add(form->Client);
        ForEachControl<Image>(form->Client, add);
        ForEachControl<ToolButton>(form->Client, add);
        ForEachControl<PictureBox>(form->Client, add);
    }
    // An empty name stands for a control without a picture.
    std::erase(names, "");
    for (const PictureName picture : names) {
        EXPECT_FALSE(RenderPicture(picture, QSize(), 1).isNull()) << picture;
    }
}

TEST(Labels, ShowNoGlyphsForControlCharacters) {
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end. Zeros and the line break vanish, while the ampersand and angle brackets stay as
    // typed.
    EXPECT_EQ(VisibleText({{}, std::string("a\0\n&<b>\0", 8)}), "a&<b>");
}

TEST_F(Windows, HelpShowsItsTopicsAndStaysInsideItsFile) {
    HelpViewer viewer;
    auto* page = viewer.findChild<QTextBrowser*>();
    const auto follow = [page](const QString& link) {
        // Emitting the signal stands in for a click on a link of the page.
        Q_EMIT page->anchorClicked(QUrl(link));
        return page->toPlainText();
    };

    viewer.Open(BRENVIK_HELP_FILE, 2);
    EXPECT_TRUE(page->toPlainText().startsWith("Управление"));
    const QString contents = follow("#1");
    EXPECT_TRUE(contents.startsWith("Brenvik") && contents.contains("Сохранение и загрузка"));
    EXPECT_FALSE(contents.contains("Пробел")) << "it runs on into the next topic";
    const QString rules = follow("#3");
    EXPECT_TRUE(rules.startsWith("Правила игры"));

    const QString outside = folder.filePath("outside.png");
    ASSERT_TRUE(RenderPicture("dog", QSize(), 1).save(outside));
    // Topic 2 exists, so the link could only be refused for the file it names; the page must still
    // show the rules.
    EXPECT_EQ(follow("file://" + outside + "#2"), rules);
    // The saved picture is real and readable, yet the page gets one of 1 by 1 in its place,
    // because it lies outside the help file.
    const QVariant picture = page->document()->resource(QTextDocument::ImageResource, outside);
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(1, 1));

    // A missing help file gives a page that says so, instead of leaving the last topic on show.
    viewer.Open(ToPath(folder.filePath("missing")), HelpContents);
    EXPECT_TRUE(page->toPlainText().startsWith("Не удалось открыть файл справки."));
}

}  // namespace
}  // namespace brenvik::qt
