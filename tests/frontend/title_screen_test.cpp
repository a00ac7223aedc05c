// The title's texts measured in the fonts the game ships.
#include "frame/display.h"
#include "core/fonts.h"
#include "frontend/credits.h"
#include "platform/files.h"
#include "tests/core/screen_fixture.h"

namespace {
using namespace qvtest;

class TitleScreen : public ScreenFixture {};

TEST_F(TitleScreen, AboutLinesFitTheSidePanel) {
    FillCredits();
    // Each real screen width is paired with the side panel width it gets at rest: 1024 gives 335
    // and 800 gives 415.
    for (auto [width, panel] : {std::pair{1024, 335}, {800, 415}}) {
        MyScrw = width;
        // Fonts are loaded from the shared folder, then the week folder is made current again
        // before any skip.
        pf::ChangeDir("../Common/");
        LoadFonts();
        pf::ChangeDir("../" + WeekFolder());
        if (Fontb[1] == 0) GTEST_SKIP() << "no generated fonts";
        UseFont(1, 2);
        for (int n = 1; n <= 123; ++n)
            EXPECT_LE(pf::TextWidth(Credit[n]), panel) << width << ": line " << n << " " << Credit[n];
    }
}

}  // namespace
