/*
 * Encodes a canvas as PNG in memory with libpng, and can write the result to a file. encodePng
 * owns the libpng structures and the bytes, while the encoding runs below tryToWriteImage. An
 * error in libpng jumps back there and becomes false, so encodePng can free the structures before
 * it throws.
 */
#include "hosts/desktop/png_file.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <fstream>
#include <stdexcept>

namespace avatar {
namespace {

// Flat colours pack well at the quickest level, and best with no filter.
constexpr int kCompressionLevel = 1;
constexpr int kBitsPerChannel = 8;

void append(png_structp png, png_bytep data, std::size_t size) {
  // This pointer is the one given to png_set_write_fn, the vector in encodePng.
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes.insert(bytes.end(), data, data + size);
}

void writeImage(png_structp png, png_infop info, const CairoCanvas& canvas) {
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, canvas.width(), canvas.height(), kBitsPerChannel, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  constexpr bool kBlueFirst = std::endian::native == std::endian::little;
  // A pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine and as A, R, G, B
  // on a big-endian one. These two calls tell libpng the order and which byte to leave out.
  if (kBlueFirst) png_set_bgr(png);
  png_set_filler(png, 0, kBlueFirst ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  // The channels are already multiplied by alpha, so leaving alpha out keeps the colours true only
  // for opaque pixels.
  const std::uint32_t* row = canvas.pixels().data();
  for (int y = 0; y < canvas.height(); ++y, row += canvas.width())
    png_write_row(png, reinterpret_cast<png_const_bytep>(row));
  png_write_end(png, nullptr);
}

// libpng reports errors by a long jump, so this frame holds nothing that needs destroying.
bool tryToWriteImage(png_structp png, png_infop info, const CairoCanvas& canvas) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  writeImage(png, info, canvas);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const CairoCanvas& canvas) {
  std::vector<std::uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, append, [](png_structp) {});
  // Without a png structure there is no info structure either, so testing info covers both.
  const bool written = info != nullptr && tryToWriteImage(png, info, canvas);
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("cannot encode the picture");
  return bytes;
}

void writePng(const CairoCanvas& canvas, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = encodePng(canvas);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing writes out what is still buffered, so a full disk shows in the check that follows.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace avatar
