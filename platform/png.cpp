// PNG in and out through libpng: always 8-bit RGBA.
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/gfx.h"

namespace pf {

bool SavePNG(const Pixmap& pm, const std::string& path) {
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
    if (std::fclose(f) != 0) ok = false;
    if (!ok) std::remove(path.c_str());
    return ok;
}

bool LoadPNG(const std::string& path, Pixmap& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    Pixmap pm;
    bool ok = true;
    if (setjmp(png_jmpbuf(png))) {
        ok = false;
    } else {
        png_init_io(png, f);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        pm.w = static_cast<int>(png_get_image_width(png, info));
        pm.h = static_cast<int>(png_get_image_height(png, info));
        if (pm.w <= 0 || pm.h <= 0 || pm.w > 16384 || pm.h > 16384 ||
            png_get_rowbytes(png, info) != static_cast<size_t>(pm.w) * 4) {
            ok = false;
        } else {
            pm.px.assign(static_cast<size_t>(pm.w) * pm.h, 0);
            std::unique_ptr<png_bytep[]> rows(new png_bytep[pm.h]);
            for (int y = 0; y < pm.h; ++y)
                rows[y] = reinterpret_cast<png_bytep>(&pm.px[static_cast<size_t>(y) * pm.w]);
            png_read_image(png, rows.get());
            png_read_end(png, nullptr);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    if (ok) out = std::move(pm);
    return ok;
}

}  // namespace pf
