#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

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
    Windows() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        desktop = OpenDesktop(name.data());
        program.emplace(*desktop);
    }

    void TearDown() override {
        desktop->End();
        desktop->Run();
    }

    // Presses and releases the key as the window system would: through the shortcuts and the focus.
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
    }

    static QWidget& AwaitWindow(const QString& title) {
        EXPECT_TRUE(QTest::qWaitFor([&title] {
            const QWidget* active = QApplication::activeWindow();
            return active != nullptr && active->windowTitle() == title;
        }));
        return *QApplication::activeWindow();
    }

    // The cat is sent off, so that nothing but the test happens to the mouse.
    QWidget& StartGame() {
        FormCat& game = program->Game;
        desktop->Load(game);
        game.SubRestartGame();
        game.CatPresent = 0;
        desktop->Show(game);
        return AwaitWindow("Brenvik");
    }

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
    EXPECT_EQ(game.StolShown, FlagOn);
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Tab}) {
        Type(key);
        expectSteering("Alt or Tab");
    }
    Type(Qt::Key_B, Qt::AltModifier);  // the key of "И"
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Type(Qt::Key_Escape);
    expectSteering("a menu");
}

TEST_F(Windows, TimersFireBehindABoxWhichDoesNotActivateTheForm) {
    struct Watched : Form {
        void Form_Activate() override { ++Activations; }
        int Activations = 0;
        Timer Clock{1};
    } form;
    form.Timers = {&form.Clock};
    form.Clock.OnTimer = [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->close();
        }
    };
    form.Caption = "watched";
    desktop->Show(form);
    EXPECT_EQ(desktop->ShowMessage({"<b>?", MessageStyle::YesNoQuestion, "box"}), Answer::No);
    QApplication::processEvents();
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
            program->Vars.ObzThreshold = 0;
            game.CatPresent = game.MiceLeft = 1;
            game.ImgMouse.MoveTo(game.ImgCat.Place());
        } else if (top != nullptr) {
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
    EXPECT_EQ(game.MiceLeft, 10);
}

TEST_F(Windows, AClickOnTheSplashCountsOnlyOnItsOwnSurface) {
    desktop->Show(program->Splash);
    QWindow* splash = AwaitWindow("Zast").windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([this] { return desktop->IsLoaded(program->Game); }));
    for (const auto& [place, starts] :
         {std::pair{QPoint(190, 410), false}, {{300, 410}, false}, {{300, 200}, true}}) {
        QTest::mouseClick(splash, Qt::LeftButton, {}, place);
        EXPECT_EQ(!desktop->IsLoaded(program->Splash), starts);
    }
}

void ExpectLabelsToFit(const PictureBox& box) {
    std::vector<QRect> taken;
    for (const Control& control : box.Controls) {
        if (const auto* inner = std::get_if<PictureBox*>(&control)) {
            ExpectLabelsToFit(**inner);
        } else if (const auto* found = std::get_if<Label*>(&control)) {
            Label plain = **found;
            plain.Style.Border = false;
            QRect rect = ToQt(plain);
            const QSize text = SizeOfText(plain);
            EXPECT_EQ(text.boundedTo(rect.size()), text) << plain.Caption;
            if (plain.Caption.starts_with(' ')) {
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
    game.LabHon.Caption = game.LabMin.Caption = game.LabSec.Caption = "59";
    FrmAbout about(*desktop, game);
    for (Form* form : std::initializer_list<Form*>{&game, &about, &program->Intro}) {
        desktop->Load(*form);
        SCOPED_TRACE(form->Caption);
        ExpectLabelsToFit(form->Client);
    }
    desktop->Unload(about);
}

TEST_F(Windows, EveryPictureIsCompiledIn) {
    std::vector<PictureName> names(FormCat::ImgCM.begin(), FormCat::ImgCM.end());
    names.insert(names.end(), FormCat::PicButStol.begin(), FormCat::PicButStol.end());
    names.insert(names.end(), WalkerPictures.begin(), WalkerPictures.end());
    const FormCTabl table(*desktop, program->Vars, program->Game.PicNetMice);
    const auto add = [&names](const auto& control) { names.push_back(control.Picture); };
    for (const Form* form :
         std::initializer_list<const Form*>{&program->Game, &program->Splash, &table}) {
        names.push_back(form->Icon);
        add(form->Client);
        ForEachControl<Image>(form->Client, add);
        ForEachControl<ToolButton>(form->Client, add);
        ForEachControl<PictureBox>(form->Client, add);
    }
    std::erase(names, "");
    for (const PictureName picture : names) {
        EXPECT_FALSE(RenderPicture(picture, QSize(), 1).isNull()) << picture;
    }
}

TEST(Labels, ShowNoGlyphsForControlCharacters) {
    EXPECT_EQ(VisibleText({{}, std::string("a\0\n&<b>\0", 8)}), "a&<b>");
}

TEST_F(Windows, HelpShowsItsTopicsAndStaysInsideItsFile) {
    HelpViewer viewer;
    auto* page = viewer.findChild<QTextBrowser*>();
    const auto follow = [page](const QString& link) {
        Q_EMIT page->anchorClicked(QUrl(link));
        return page->toPlainText();
    };

    viewer.Open(BRENVIK_HELP_FILE, 2);
    EXPECT_TRUE(page->toPlainText().startsWith("Управление"));
    EXPECT_TRUE(follow("#1").contains("Содержание"));
    const QString rules = follow("#3");
    EXPECT_TRUE(rules.startsWith("Правила игры"));

    const QString outside = folder.filePath("outside.png");
    ASSERT_TRUE(RenderPicture("dog", QSize(), 1).save(outside));
    EXPECT_EQ(follow("file://" + outside + "#2"), rules);
    const QVariant picture = page->document()->resource(QTextDocument::ImageResource, outside);
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(1, 1));

    viewer.Open(ToPath(folder.filePath("missing")), HelpContents);
    EXPECT_TRUE(page->toPlainText().startsWith("Не удалось открыть файл справки."));
}

}  // namespace
}  // namespace brenvik::qt
