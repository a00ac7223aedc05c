// Screenshots: the file name, the picture (real-mode size, opaque, without what fps draws
// after it), the log, the comment, numbering within one second and a failed write.
#include "frame/options.h"
#include "core/screenshot.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/core/screen_fixture.h"

namespace {
using namespace qvtest;

// ScreenshotName drops the colons from the time ("14:30:05" becomes "143005") and keeps the spaces
// in the date.
TEST(ScreenshotNames, TitleDateAndTimeWithoutUnsafeCharacters) {
    EXPECT_EQ(ScreenshotName("05 Mar 2010", "14:30:05"),
              "Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005).png");
    EXPECT_EQ(ScreenshotName("31 Dec 1999", "23:59:59"),
              "Quillop Vizezuzozi (Screenshot_31 Dec 1999_235959).png");
}

// The 4x2 source has alpha 0 on its left half and alpha 17 on its right half. At the same size,
// each pixel keeps its colour with alpha forced to 255. At 2x1, the left pixel stays redder and
// the right one bluer. An empty source gives opaque black.
TEST(ScreenshotPicture, ScaledToTheRealModeAndOpaque) {
    pf::Pixmap back;
    back.w = 4;
    back.h = 2;
    // Left half red, right half blue, all see-through.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) back.px.push_back(x < 2 ? pf::RGBA(200, 0, 0, 0) : pf::RGBA(0, 0, 100, 17));
    const pf::Pixmap same = ScreenPicture(back, 4, 2);
    ASSERT_EQ(same.px.size(), 8u);
    EXPECT_EQ(same.at(0, 0), pf::RGBA(200, 0, 0, 255));
    EXPECT_EQ(same.at(3, 1), pf::RGBA(0, 0, 100, 255));
    const pf::Pixmap half = ScreenPicture(back, 2, 1);
    ASSERT_EQ(half.w, 2);
    ASSERT_EQ(half.h, 1);
    EXPECT_EQ(pf::A(half.at(0, 0)), 255);
    EXPECT_GT(pf::R(half.at(0, 0)), pf::R(half.at(1, 0)));
    EXPECT_GT(pf::B(half.at(1, 0)), pf::B(half.at(0, 0)));
    const pf::Pixmap none = ScreenPicture(pf::Pixmap{}, 3, 3);
    EXPECT_EQ(none.at(1, 1), pf::RGBA(0, 0, 0, 255));
}

class Screenshots : public ScreenFixture {
protected:
    // Lists only the .png files directly in Files, not in the week folder. Sorting puts "...).png"
    // before "...)_2.png" because '.' sorts before '_'.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root_ / "Files"))
            if (e.is_regular_file() && e.path().extension() == ".png") out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    static bool Logged(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // F11 in the next frame, with the panel open over the scene and a comment showing.
    void ShootFrame() {
        // F11 (key 122) goes down at this frame and up at the next, so the Frame below sees
        // exactly one press.
        Hold(122);
        pf::ScriptAt(pf::FrameNumber() + 1, {pf::ScriptEvent::KeyUpEv, 122});
        Frame();
    }
};

TEST_F(Screenshots, F11SavesTheFramePictureAsAnOpaquePng) {
    OptionScreen = 1;
    optin = 20;
    // One comment is already showing, so after the shot exactly two are expected.
    AddComment("Already here", 1);
    Frame();
    const std::string date = pf::CurrentDate(), time = pf::CurrentTime();
    ShootFrame();
    Shot("after_screenshot");

    const std::vector<std::string> files = Pictures();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], ScreenshotName(date, time));
    // The save must leave the working folder back in the week folder.
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));

    fs::copy_file(Path("Files/" + files[0]), shots_ + "/screenshot_file.png",
                      fs::copy_options::overwrite_existing);
    pf::Pixmap pic;
    ASSERT_TRUE(pf::LoadPNG(Path("Files/" + files[0]), pic));
    // The picture is 800x600, the real mode in resolution slot 1, not the 1280x960 virtual screen.
    EXPECT_EQ(pic.w, 800);
    EXPECT_EQ(pic.h, 600);
    bool opaque = true;
    for (uint32_t p : pic.px) opaque = opaque && pf::A(p) == 255;
    EXPECT_TRUE(opaque);
    // The scene only: the panel's band over the top, the pointer, the comments and the
    // notice are not in it.
    auto near = [](uint32_t p, int r, int g, int b) {
        return std::abs(pf::R(p) - r) <= 2 && std::abs(pf::G(p) - g) <= 2 &&
               std::abs(pf::B(p) - b) <= 2;
    };
    // Points are sampled at 800x600 and scale by 1.6 into the scene. (400,40) falls in band 0
    // (30,60,160), (400,300) in the yellow box, and (400,590) at y 944 in band 7 (205,130,55). A
    // tolerance of 2 absorbs the scaling.
    EXPECT_TRUE(near(pic.at(400, 40), 30, 60, 160)) << std::hex << pic.at(400, 40);
    EXPECT_TRUE(near(pic.at(400, 300), 250, 230, 90)) << std::hex << pic.at(400, 300);
    EXPECT_TRUE(near(pic.at(400, 590), 205, 130, 55)) << std::hex << pic.at(400, 590);

    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Logged(log, "\tScreenshot"));
    EXPECT_TRUE(Logged(log, "\tGrabbing Screenshot"));
    EXPECT_TRUE(Logged(log, "\tSaving Screenshot : " + files[0]));
    EXPECT_TRUE(Logged(log, "\tSaved Screenshot 1"));
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments.back()->txt, "Saved Screenshot");
    EXPECT_EQ(comments.back()->tick, 1);  // drawn in the same frame
}

TEST_F(Screenshots, ASecondShotInTheSameSecondIsNumbered) {
    // A fixed clock puts both shots in the same second and makes the names predictable.
    pf::FixNow(pf::LocalTime{2010, 3, 5, 14, 30, 5, 5});
    ShootFrame();
    ShootFrame();
    const std::vector<std::string> files = Pictures();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005).png");
    // The second shot gets "_2" before the extension instead of overwriting the first.
    EXPECT_EQ(files[1], "Quillop Vizezuzozi (Screenshot_05 Mar 2010_143005)_2.png");
}

TEST_F(Screenshots, AFailedWriteSaysSo) {
    pf::FixNow(pf::LocalTime{2010, 3, 5, 14, 30, 5, 5});
    // A folder where the file would go.
    fs::create_directory(root_ / "Files" / ScreenshotName("05 Mar 2010", "14:30:05"));
    ShootFrame();
    EXPECT_TRUE(Pictures().empty());
    const std::vector<std::string> log = Log();
    // The result is logged as 0 on failure, and only the failure notice becomes a comment.
    EXPECT_TRUE(Logged(log, "\tSaved Screenshot 0"));
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments.back()->txt, "Could not save Screenshot");
    // Even after a failed write, the save returns to the week folder.
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
}

}  // namespace
