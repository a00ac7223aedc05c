/*
 * Checks pixel-level collision between images by building masked test shapes from predicates and
 * testing placements against expected hits, each one in both argument orders. It also covers empty
 * or freed handles and out-of-range frames, the alpha cutoff for solid texels, and the separate
 * masks of each frame in a sheet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx.h"

namespace {

using namespace pf;

const uint32_t kWhite = RGBA(255, 255, 255, 255);
const uint32_t kBlack = RGBA(0, 0, 0, 255);

// A masked image drawn by a predicate on texel centres; handle at its centre.
template <class F>
Image Shape(int w, int h, F solid) {
    // The size_t cast comes before the multiply, so w * h cannot overflow int.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    // Each texel is tested at its centre (x + 0.5, y + 0.5), so a disc of radius 32 about (32, 32)
    // lights texels symmetrically on every side.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = solid(x + 0.5f, y + 0.5f) ? kWhite : kBlack;
    // ImgMasked turns the black texels transparent, so only the texels the predicate accepts can
    // collide.
    Image img = CreateImage(w, h, px.data(), 1, ImgMasked);
    // With the handle at the centre, a placement's x and y give the shape's centre, so separations
    // in the table are centre to centre.
    MidHandleImage(img);
    return img;
}

struct CollideCase {
    const char* name;
    // The indices follow the order of img[] below: 0 disc, 1 bar, 2 leftHalf, 3 dot, 4 ring.
    int a, b;  // indices into the shapes below
    Placement pa, pb;
    bool hit;
};

TEST(Collide, TableOfPlacements) {
    const Image disc = Shape(64, 64, [](float x, float y) {
        return (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 32 * 32;
    });
    const Image bar = Shape(64, 8, [](float, float) { return true; });
    const Image leftHalf = Shape(32, 32, [](float x, float) { return x < 16; });
    const Image dot = Shape(4, 4, [](float, float) { return true; });
    // Opaque corners but a transparent middle: boxes overlap, pixels do not.
    const Image ring = Shape(64, 64, [](float x, float y) {
        const float d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
        // The band runs from radius 28 to radius 32, so a 4x4 dot centred 30 out from the middle
        // lies inside it.
        return d >= 28 * 28 && d <= 32 * 32;
    });
    const Image img[] = {disc, bar, leftHalf, dot, ring};
    for (Image i : img) ASSERT_NE(i, 0);

    // Two discs of radius 32 overlap when their centres are under 64 apart. At 63 the facing edge
    // texels meet, and at 64 they only abut. On the diagonal, (50, 50) is about 70.7 apart and
    // misses, while (44, 44) is about 62.2 and hits. At scale 2 the reach is 64 + 32 = 96, so 95
    // hits and 96 misses. At scale 0.5 it is 16 + 32 = 48, so 47 hits and 49 misses.
    const CollideCase cases[] = {
        {"discs 63 apart", 0, 0, {100, 100}, {163, 100}, true},
        {"discs 64 apart", 0, 0, {100, 100}, {164, 100}, false},
        {"discs 65 apart", 0, 0, {100, 100}, {165, 100}, false},
        {"discs 63 apart down", 0, 0, {100, 100}, {100, 163}, true},
        {"discs 64 apart down", 0, 0, {100, 100}, {100, 164}, false},
        {"discs diagonal, boxes overlap", 0, 0, {100, 100}, {150, 150}, false},
        {"discs diagonal, close", 0, 0, {100, 100}, {144, 144}, true},
        {"bars cross at right angles", 1, 1, {100, 100, 0}, {100, 100, 90}, true},
        {"bars cross as an X", 1, 1, {100, 100, 45}, {100, 100, -45}, true},
        {"upright bar below a flat one", 1, 1, {100, 100, 0}, {100, 140, 90}, false},
        {"parallel slanted bars apart", 1, 1, {100, 100, 45}, {112, 100, 45}, false},
        {"parallel slanted bars touching", 1, 1, {100, 100, 45}, {108, 100, 45}, true},
        {"slanted bar reaches a dot", 1, 3, {100, 100, 45}, {120, 120}, true},
        {"slanted bar misses a dot", 1, 3, {100, 100, -45}, {120, 120}, false},
        {"half image misses on its empty side", 2, 3, {100, 100}, {106, 100}, false},
        {"mirrored half image hits", 2, 3, {100, 100, 0, -1, 1}, {106, 100}, true},
        {"half image rotated 180 hits", 2, 3, {100, 100, 180}, {106, 100}, true},
        {"half image flipped upside down still misses", 2, 3, {100, 100, 0, 1, -1}, {106, 100}, false},
        {"disc at scale 2, 95 apart", 0, 0, {100, 100, 0, 2, 2}, {195, 100}, true},
        {"disc at scale 2, 96 apart", 0, 0, {100, 100, 0, 2, 2}, {196, 100}, false},
        {"disc at scale 0.5, 47 apart", 0, 0, {100, 100, 0, 0.5f, 0.5f}, {147, 100}, true},
        {"disc at scale 0.5, 49 apart", 0, 0, {100, 100, 0, 0.5f, 0.5f}, {149, 100}, false},
        {"dot inside a ring's hole", 4, 3, {100, 100}, {100, 100}, false},
        {"dot on the ring", 4, 3, {100, 100}, {130, 100}, true},
        {"huge discs on each other", 0, 0, {0, 0, 0, 20, 20}, {10, 0, 0, 20, 20}, true},
        {"huge discs diagonal apart", 0, 0, {0, 0, 0, 40, 40}, {2300, 2300, 0, 40, 40}, false},
        {"zero scale never hits", 0, 0, {100, 100, 0, 0, 1}, {100, 100}, false},
    };
    for (const CollideCase& c : cases) {
        EXPECT_EQ(ImagesCollide(img[c.a], 0, c.pa, img[c.b], 0, c.pb), c.hit) << c.name;
        // A collision must not depend on which image is passed first.
        EXPECT_EQ(ImagesCollide(img[c.b], 0, c.pb, img[c.a], 0, c.pa), c.hit) << c.name << " (swapped)";
    }
    for (Image i : img) FreeImage(i);
}

TEST(Collide, EmptyHandlesAndFramesNeverHit) {
    const Image disc = Shape(16, 16, [](float, float) { return true; });
    EXPECT_FALSE(ImagesCollide(0, 0, {}, disc, 0, {}));
    // The image has only frame 0, so frames 1 and -1 are out of range.
    EXPECT_FALSE(ImagesCollide(disc, 1, {}, disc, 0, {}));   // no frame 1
    EXPECT_FALSE(ImagesCollide(disc, -1, {}, disc, 0, {}));
    EXPECT_TRUE(ImagesCollide(disc, 0, {}, disc, 0, {}));
    FreeImage(disc);
    EXPECT_FALSE(ImagesCollide(disc, 0, {}, disc, 0, {}));  // freed handle is dead
}

// Alpha 128 and above is solid; 127 is not.
TEST(Collide, AlphaThreshold) {
    const uint32_t px127[] = {RGBA(255, 255, 255, 127)};
    const uint32_t px128[] = {RGBA(255, 255, 255, 128)};
    // Flags of 0 mean no black mask, so only the texel's alpha decides whether it is solid.
    const Image weak = CreateImage(1, 1, px127, 1, 0);
    const Image strong = CreateImage(1, 1, px128, 1, 0);
    EXPECT_FALSE(ImagesCollide(weak, 0, {}, strong, 0, {}));
    EXPECT_TRUE(ImagesCollide(strong, 0, {}, strong, 0, {}));
    FreeImage(weak);
    FreeImage(strong);
}

// Each frame of a sheet has its own mask.
TEST(Collide, FramesOfASheet) {
    // Two 8x8 frames stacked: frame 0 solid on the left half, frame 1 on the right half.
    std::vector<uint32_t> px(8 * 16, kBlack);
    // Frame 0 takes rows 0..7 and frame 1 rows 8..15. Frame 0 is lit in columns 0..3 and frame 1
    // in columns 4..7.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            px[y * 8 + x] = kWhite;
            px[(8 + y) * 8 + 4 + x] = kWhite;
        }
    const Image sheet = CreateImage(8, 8, px.data(), 2, ImgMasked);
    ASSERT_EQ(ImageFrames(sheet), 2);
    // Frame 0 at x 0..8 and frame 1 at x 4..12: solid parts 0..4 and 8..12 do not meet.
    EXPECT_FALSE(ImagesCollide(sheet, 0, {0, 0}, sheet, 1, {4, 0}));
    // With the frames swapped, frame 1 at x 0 is solid over 4..8 and frame 0 at x 4 is solid over
    // 4..8, so the two overlap.
    EXPECT_TRUE(ImagesCollide(sheet, 1, {0, 0}, sheet, 0, {4, 0}));
    FreeImage(sheet);
}

}  // namespace
