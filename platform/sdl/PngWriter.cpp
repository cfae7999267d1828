/*
 * Validates the pixel buffer, opens the output and gives libpng an array of row pointers into the
 * caller's memory, so the pixels are not copied here. The libpng calls sit in a helper of their
 * own: an error inside them jumps back to its setjmp, while the file handle and the row vector
 * live in the calling frame and are destroyed in the normal way. Each failure returns false with a
 * message in `error`.
 */
#include "platform/sdl/PngWriter.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp; nothing with a destructor may live between setjmp and the calls.
bool writeRows(std::FILE* file, int width, int height, const std::vector<png_bytep>& rows,
               std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Stays null when either allocation failed, so the single test below covers both.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Returns 0 on the first pass; an error in any libpng call below lands here again with a
    // nonzero value. Neither pointer changes after this line, so both can still be destroyed.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool PngWriter::write(const std::filesystem::path& file, int width, int height,
                      std::span<const std::uint8_t> rgbaTopDown, std::string& error) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // A 2x3 picture needs 24 bytes; a longer span passes and its tail is ignored. The sign tests
    // come first, so a byte count wrapped by a negative width is never used.
    if (width <= 0 || height <= 0 || rgbaTopDown.size() < rowBytes * static_cast<std::size_t>(height)) {
        error = "no picture to write";
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        error = "cannot open " + file.string() + " for writing";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng only reads the rows; its interface is not const-correct.
        rows[y] = const_cast<png_bytep>(rgbaTopDown.data() + y * rowBytes);
    }
    if (!writeRows(out.get(), width, height, rows, error)) {
        return false;
    }
    // Pushes out what stdio still buffers, so a full disk is reported; the closer drops the result
    // of fclose.
    if (std::fflush(out.get()) != 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace platform
