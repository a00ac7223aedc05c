// PNG in and out through libpng: always 8-bit RGBA.
#include <png.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/gfx.h"

namespace pf {

// Writes one libpng row per pixel row, reading 4 * w bytes from the start of each row in px. It
// returns false on a bad size, a failed open or any libpng error, and then deletes whatever file
// was written.
bool SavePNG(const Pixmap& pm, const std::string& path) {
    // Checked before the file is opened, so a refused pixmap leaves no file behind.
    if (pm.w <= 0 || pm.h <= 0 || pm.px.size() < static_cast<size_t>(pm.w) * pm.h) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    bool ok = true;
    // libpng's default error handler jumps back here with a nonzero result: ok turns false, and
    // the same cleanup below runs.
    if (setjmp(png_jmpbuf(png))) {
        ok = false;
    } else {
        png_init_io(png, f);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, pm.w, pm.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < pm.h; ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(&pm.px[static_cast<size_t>(y) * pm.w]));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // A failed close can mean buffered bytes never reached the disk, so it counts as failure too.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) std::remove(path.c_str());
    return ok;
}

namespace {
// Far above any picture the game uses; a header claiming more is refused before anything
// is allocated.
constexpr png_uint_32 kMaxSide = 8192;
// Deflate packs at most about 1032 bytes into one: a file cannot hold more raw rows than
// this many times its size, whatever its header claims.
constexpr unsigned long long kMaxInflate = 1100;

// Records libpng's message for LoadProblem, then jumps back to LoadPNG's setjmp; libpng does not
// allow an error handler to return.
void PngError(png_structp png, png_const_charp msg) {
    SetLoadProblem(std::string("not a readable PNG image (") + (msg ? msg : "?") + ")");
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}
}  // namespace

bool LoadPNG(const std::string& path, Pixmap& out) {
    // Cleared so that a problem from an earlier load cannot show; the setjmp branch below only
    // writes its general message when this is still empty.
    SetLoadProblem("");
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    long fileSize = -1;
    // Stays -1 when the size cannot be learnt, and the size check below then refuses the file.
    if (std::fseek(f, 0, SEEK_END) == 0) fileSize = std::ftell(f);
    std::rewind(f);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    // png_read_info raises an error through PngError for a header wider or taller than this.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    // Caps any single chunk allocation at 8 MiB (8388608 bytes).
    png_set_chunk_malloc_max(png, 8u << 20);
    Pixmap pm;
    bool ok = true;
    if (setjmp(png_jmpbuf(png))) {
        ok = false;
        if (LoadProblem().empty()) SetLoadProblem("not a readable PNG image");
    } else {
        png_init_io(png, f);
        png_read_info(png, info);
        // Every stored row carries one filter byte, hence the +1. For 8192 x 8192 RGBA the total
        // is 8192 * 32769 = 268443648 bytes, so a file under about 243981 bytes is refused.
        const unsigned long long rawBytes = static_cast<unsigned long long>(png_get_image_height(png, info)) *
                                            (png_get_rowbytes(png, info) + 1);
        if (fileSize < 0 || rawBytes > static_cast<unsigned long long>(fileSize) * kMaxInflate + 65536) {
            // This return leaves the setjmp block early, so it must free the structs and close the
            // file itself.
            png_destroy_read_struct(&png, &info, nullptr);
            std::fclose(f);
            SetLoadProblem("image header claims more pixels than the file can hold");
            return false;
        }
        // These transforms turn palette, grey, low-depth and 16-bit images into 8-bit RGBA, with
        // opaque alpha added where the file has none; png_read_update_info makes the rowbytes
        // below reflect them.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        pm.w = static_cast<int>(png_get_image_width(png, info));
        pm.h = static_cast<int>(png_get_image_height(png, info));
        // After the transforms each row must be exactly 4 * w bytes, or the rows could not be read
        // straight into px.
        if (pm.w <= 0 || pm.h <= 0 || pm.w > static_cast<int>(kMaxSide) || pm.h > static_cast<int>(kMaxSide) ||
            png_get_rowbytes(png, info) != static_cast<size_t>(pm.w) * 4) {
            ok = false;
            SetLoadProblem("image size refused");
        } else {
            pm.px.assign(static_cast<size_t>(pm.w) * pm.h, 0);
            // Every row pointer aims into pm.px, so png_read_image fills the pixmap directly,
            // de-interlacing as it goes.
            std::unique_ptr<png_bytep[]> rows(new png_bytep[pm.h]);
            for (int y = 0; y < pm.h; ++y)
                rows[y] = reinterpret_cast<png_bytep>(&pm.px[static_cast<size_t>(y) * pm.w]);
            png_read_image(png, rows.get());
            png_read_end(png, nullptr);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    // out is only replaced on success; on failure it keeps what it held.
    if (ok) out = std::move(pm);
    return ok;
}

}  // namespace pf
