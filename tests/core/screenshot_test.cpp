// Screenshots: the name, the picture's content and opacity, numbering within one second,
// a failed write, and F11 in slow-system mode.
#include "core/screenshot.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;
using pf::ScriptEvent;

class Screenshot : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
    }
    std::string Shot(int n = 1) {
        std::string name = "Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005)";
        if (n > 1) name += " " + std::to_string(n);
        return Path("Files/" + name + ".png");
    }
    std::vector<std::string> Log() {
        CloseLog();
        return ReadLines(Path("Files/Debug.txt"));
    }
};

TEST_F(Screenshot, NameFromTitleDateAndTime) {
    EXPECT_EQ(ScreenshotName("05 Mar 2010", "14:30:05"),
              "Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005).png");
    EXPECT_EQ(ScreenshotName("31 Dec 1999", "23:59:59"),
              "Quillop Vizezuzozi (Screenshot_31 Dec 1999_235959).png");
}

TEST_F(Screenshot, ResizeAveragesTheCoveredPixels) {
    pf::Pixmap src;
    src.w = 4;
    src.h = 2;
    src.px = {pf::RGBA(0, 0, 0, 255),   pf::RGBA(100, 0, 0, 255), pf::RGBA(10, 10, 10, 0),
              pf::RGBA(30, 30, 30, 0),  pf::RGBA(100, 0, 0, 255), pf::RGBA(200, 0, 0, 255),
              pf::RGBA(10, 10, 10, 0),  pf::RGBA(30, 30, 30, 0)};
    const pf::Pixmap out = ResizePixmap(src, 2, 1);
    ASSERT_EQ(out.px.size(), 2u);
    EXPECT_EQ(out.px[0], pf::RGBA(100, 0, 0, 255));
    EXPECT_EQ(out.px[1], pf::RGBA(20, 20, 20, 0));
    const pf::Pixmap up = ResizePixmap(src, 8, 4);
    EXPECT_EQ(up.at(3, 3), src.at(1, 1));
    EXPECT_TRUE(ResizePixmap(src, 0, 5).px.empty());
}

TEST_F(Screenshot, F11SavesTheFrameWithoutTheNoticeOrTheOverlays) {
    RealDisplay() = true;
    ASSERT_TRUE(Display.Open(800, 600, 0, 60, false));
    SetVirtualScreen();
    // The frame: a red block where the notice will stand, on black.
    CLS3d(1);
    SetCol(255, 0, 0, 1);
    pf::DrawRect(100, 100, 200, 100);
    AddComment("An old comment", 1);
    pf::ScriptKey(pf::FrameNumber(), 122);
    fps(60, 0, 1);

    ASSERT_TRUE(fs::exists(Shot()));
    pf::Pixmap pic;
    ASSERT_TRUE(pf::LoadPNG(Shot(), pic));
    EXPECT_EQ(pic.w, 800);  // the real mode's size
    EXPECT_EQ(pic.h, 600);
    for (uint32_t p : pic.px) ASSERT_EQ(pf::A(p), 255);
    // The red block, scaled to the real mode.
    const uint32_t red = pic.at(125, 94);
    EXPECT_GT(pf::R(red), 200);
    EXPECT_LT(pf::G(red), 30);
    // No notice, no comment and no pointer in the picture: the rest is black.
    int lit = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if ((x < 60 || x > 190 || y < 60 || y > 125) && (pic.at(x, y) & 0xFFFFFFu) != 0) ++lit;
    EXPECT_EQ(lit, 0);
    // The back buffer shows the notice after the grab.
    const pf::Pixmap back = pf::GrabPixmap(0, 400, 1280, 160);
    int notice = 0;
    for (uint32_t p : back.px) notice += (p & 0xFFFFFFu) != 0 ? 1 : 0;
    EXPECT_GT(notice, 100);

    const std::vector<std::string> log = Log();
    const std::vector<std::string> want = {
        "", "\tScreenshot", "\tGrabbing Screenshot",
        "\tSaving Screenshot : Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005).png",
        "\tSaved Screenshot 1", ""};
    EXPECT_EQ(log, want);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments.back()->txt, "Saved Screenshot");
    EXPECT_EQ(comments.back()->tick, 1);  // drawn in the same frame
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
}

TEST_F(Screenshot, ASecondShotInTheSameSecondGetsANumber) {
    SaveScreenshot();
    SaveScreenshot();
    SaveScreenshot();
    EXPECT_TRUE(fs::exists(Shot(1)));
    EXPECT_TRUE(fs::exists(Shot(2)));
    EXPECT_TRUE(fs::exists(Shot(3)));
    pf::Pixmap pic;
    ASSERT_TRUE(pf::LoadPNG(Shot(2), pic));
    for (uint32_t p : pic.px) ASSERT_EQ(pf::A(p), 255);
}

TEST_F(Screenshot, AFailedWriteSaysSo) {
    // The name leads nowhere: a link into a folder that does not exist.
    fs::create_symlink("/nonexistent-folder/picture.png", Shot());
    SaveScreenshot();
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "\tSaved Screenshot 0"), log.end());
    ASSERT_FALSE(comments.empty());
    EXPECT_EQ(comments.back()->txt, "Screenshot failed");
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
}

TEST_F(Screenshot, InSlowSystemModeAPressWaitsForTheNextDrawnFrame) {
    Options[OptSlow] = 1;
    SkipDraw = 1;
    pf::ScriptKey(pf::FrameNumber(), 122);
    fps(60, 0, 0);
    EXPECT_FALSE(fs::exists(Shot()));
    fps(60, 0, 0);
    EXPECT_TRUE(fs::exists(Shot()));
}

}  // namespace
