// Loading with the generated data: every asset the loaders name is there and loads, and a
// loading-screen frame drawn headless, saved as a picture.
#include "app.h"
#include "frame/assets.h"
#include "core/fonts.h"
#include "frontend/title.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// Adds to GameFixture a way to run on the generated data without copying it into the tree.
class Loading : public GameFixture {
protected:
    // Links every generated file into the temporary tree; writes stay in the tree.
    bool LinkData() {
        const fs::path data = QV_DATA_DIR;
        // logo.png in Common serves as the marker for the generated data; without it, both tests
        // skip instead of failing.
        if (!fs::exists(data / "Common" / "logo.png")) return false;
        // Only Common and the week folder are mirrored, the two folders that SetUp already made
        // under Files.
        for (const fs::path& sub : {fs::path("Common"), fs::path(WeekFolder())}) {
            for (const auto& e : fs::recursive_directory_iterator(data / sub)) {
                const fs::path rel = fs::relative(e.path(), data);
                // The recursive iterator yields each folder before its contents, so every folder
                // exists before links into it are made; files become symbolic links, not copies.
                if (e.is_directory()) fs::create_directories(root_ / "Files" / rel);
                else fs::create_symlink(e.path(), root_ / "Files" / rel);
            }
        }
        return true;
    }
};

TEST_F(Loading, EveryAssetOfTheGeneratedDataLoads) {
    if (!LinkData()) GTEST_SKIP() << "no generated data";
    EnterWeekFolder();
    // The checks below count on ChangeRes having loaded the assets from the week folder, which
    // EnterWeekFolder has just made current with the log open.
    ChangeRes();
    for (pf::Image img : {CommonIconsF, CommonIcons, logo, PeLogo, BadgeIcons, gamelogo, stars,
                          arcI, gridIm})
        EXPECT_NE(img, 0);
    EXPECT_EQ(pf::ImageFrames(CommonIconsF), 64);
    EXPECT_EQ(pf::ImageFrames(stars), 100);
    EXPECT_EQ(pf::ImageFrames(gridIm), 16);
    for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 17, 18, 19, 24}) {
        EXPECT_NE(sprt[static_cast<size_t>(s)], 0) << s;
        // Each sprite listed also has a second set 25 slots further on.
        EXPECT_NE(sprt[static_cast<size_t>(s + 25)], 0) << s + 25;
        EXPECT_EQ(pf::ImageFrames(sprt[static_cast<size_t>(s)]), 100) << s;
    }
    // The slots left out of the list above stay 0.
    for (int s : {0, 10, 11, 13, 14, 20, 21, 22, 23, 25}) EXPECT_EQ(sprt[static_cast<size_t>(s)], 0);
    for (pf::Sound snd : {BadgeGet, theme, closure}) EXPECT_NE(snd, 0);
    EXPECT_NE(sfx[SfxJump], 0);
    EXPECT_NE(sfx[SfxBlip], 0);
    for (int i = 1; i <= 7; ++i) EXPECT_NE(Font[static_cast<size_t>(i)], 0) << i;
    for (int f = 0; f < 3; ++f)
        for (int s = 0; s <= 8; ++s) EXPECT_NE(Fontb[static_cast<size_t>(f * 10 + s)], 0);
    EXPECT_EQ(HoldMe, -99);
}

TEST_F(Loading, LoadingScreenPicture) {
    if (!LinkData()) GTEST_SKIP() << "no generated data";
    // This must be set before Display.Open: FakeOpen opens a real window only while RealDisplay()
    // is true, and the pixel checks below need one.
    RealDisplay() = true;
    EnterWeekFolder();
    ASSERT_TRUE(Display.Open(800, 600, 0, 60, false));
    SetVirtualScreen();
    pf::AutoMidHandle(true);
    // The logos are in Common, so the test steps there and then back into the week folder before
    // drawing.
    pf::ChangeDir("../Common/");
    logo = pf::LoadImage("logo.png");
    PeLogo = pf::LoadImage("Pemblish.png");
    pf::ChangeDir("../" + WeekFolder());
    ASSERT_NE(logo, 0);
    StartGradient();
    Loader(12);
    // The grab covers the whole 1280 by 960 virtual screen from SetUp, which the size of the
    // reloaded PNG confirms.
    const pf::Pixmap shot = pf::GrabPixmap(0, 0, JScrw, JScrh);
    const std::string out = std::string(QV_DATA_DIR) + "/../loading_screen.png";
    ASSERT_TRUE(pf::SavePNG(shot, out));
    pf::Pixmap back;
    ASSERT_TRUE(pf::LoadPNG(out, back));
    EXPECT_EQ(back.w, 1280);
    EXPECT_EQ(back.h, 960);
    // The bar: blue over the dark gradient, from 0.2 of the width to 12/25 of 0.6 of it.
    const uint32_t bar = back.at(300, 480);
    EXPECT_GT(pf::B(bar), pf::R(bar) + 60);
    EXPECT_GT(pf::B(bar), 100);
    // 0.2 of 1280 is 256, and 12/25 of 0.6 × 1280 (768) is about 368, so this point lies 20 px
    // past the bar's end.
    const uint32_t past = back.at(256 + 368 + 20, 480);
    EXPECT_LT(pf::B(past), pf::B(bar));
    // Something of the first logo shows around its place.
    int lit = 0;
    // A 100 by 100 window around the first logo; a pixel whose channels add up to more than 300
    // counts as lit.
    for (int y = 238; y < 338; ++y)
        for (int x = 334; x < 434; ++x) {
            const uint32_t p = back.at(x, y);
            if (pf::R(p) + pf::G(p) + pf::B(p) > 300) ++lit;
        }
    EXPECT_GT(lit, 20);
    // The images are freed and the globals zeroed, so no later test sees handles from this
    // display.
    pf::FreeImage(logo);
    pf::FreeImage(PeLogo);
    logo = PeLogo = 0;
}

}  // namespace
