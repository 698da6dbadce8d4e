// Bitmaps and pictures: cairo image surfaces, read from PNG and BMP and
// written as PNG or BMP.
#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streaming.h"
#include "platform/win32/win32.h"

namespace {

// Pictures larger than this are refused as damaged.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
// This bounds each side; kMaxPixels bounds the area as well. A picture of 32767 by 3000 passes
// here but is refused for its 98,301,000 pixels, as the limit is 67,108,864.
constexpr int kMaxSide = 32767;

// The sides are tested before the product, so two huge 32-bit sides out of a damaged header cannot
// overflow the multiplication. Zero and negative sizes pass this test, so callers must refuse them
// on their own.
bool TooLarge(long long width, long long height) {
  return width > kMaxSide || height > kMaxSide || width * height > kMaxPixels;
}

// Being noreturn, this can end a branch or a function that would otherwise have to give a value,
// as in ReadDib and Decode.
[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

// Reads four bytes, lowest first, and throws when they run past the end of the data. Each byte
// goes through unsigned char because a plain char may be signed, and a byte of 0x80 or more would
// then set the higher bits as well. The header readers lean on this bounds check and make none of
// their own.
std::uint32_t Le32(std::string_view d, std::size_t at) {
  if (at + 4 > d.size()) Invalid();
  return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view d, std::size_t at) {
  if (at + 2 > d.size()) Invalid();
  return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8);
}

// The pixels of a large bitmap (a page preview, a maximised form's back
// buffer) are mapped in 2 MB pages where the system offers them: such a
// bitmap is written whole as soon as it is made, and the first write to each
// 4 KB page would cost more than the painting. Where the system offers none,
// cairo allocates the pixels, and the C library's heap keeps them for the
// next bitmap of the size.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool LargePagesOffered() {
  // The file is read at the first call and the answer kept for the life of the process. The kernel
  // puts the mode in force in brackets, as in "always [madvise] never". A file that cannot be
  // opened leaves the line empty, which gives false.
  static const bool offered = [] {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
  }();
  return offered;
}

// Describes one mapping: its aligned start and its length in whole large pages. It hangs on the
// cairo surface as user data, so that UnmapPixels knows what to keep or unmap.
struct TMappedPixels {
  void* at;
  std::size_t size;
};

// Cairo tells user data keys apart by their address, so the contents of this object do not matter,
// but it must stay a single object.
const cairo_user_data_key_t kMappedPixels{};

// The mappings of the bitmaps that went last, kept for the next bitmaps of
// their size: a form painted again at the same size (each change, each turn
// of a maximise) takes the pages of an earlier picture, already in place,
// instead of new ones that the system must find, fault in and clear. At
// most kKeptBytes are kept; the oldest go first.
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

// The lock guards both other fields, and `bytes` must equal the sum of the sizes in `kept`:
// whoever adds or removes a mapping adjusts it under the same lock.
struct TKeptMappings {
  std::mutex lock;
  std::vector<TMappedPixels> kept;  // the oldest first
  std::size_t bytes = 0;
};

TKeptMappings& KeptMappings() {
  static auto* kept = new TKeptMappings;  // (used by bitmaps freed at exit)
  return *kept;
}

// A kept mapping of `size` bytes, cleared as a new one is; null where none is kept.
void* TakeKeptMapping(std::size_t size) {
  void* at = nullptr;
  {
    TKeptMappings& k = KeptMappings();
    const std::lock_guard<std::mutex> hold(k.lock);
    // An exact match is enough because MappedSurface rounds sizes up to whole large pages. Bitmaps
    // of 1920 by 1080 and 1920 by 1090 both need 8 MB and so can take each other's mapping.
    const auto it = std::find_if(k.kept.begin(), k.kept.end(), [&](const TMappedPixels& m) { return m.size == size; });
    if (it == k.kept.end()) return nullptr;
    at = it->at;
    k.bytes -= it->size;
    k.kept.erase(it);
  }
  // The mapping has left the list by now and belongs to this caller alone, so the slow clearing
  // can run without holding up other threads at the lock.
  std::memset(at, 0, size);
  return at;
}

// Cairo calls this when the surface is destroyed. The mapping joins the kept ones, unless it is
// larger than the whole allowance, since keeping it would push out everything else first. The
// unique_ptr frees the small record in either case.
void UnmapPixels(void* data) {
  const std::unique_ptr<TMappedPixels> pixels(static_cast<TMappedPixels*>(data));
  std::vector<TMappedPixels> gone;
  {
    TKeptMappings& k = KeptMappings();
    const std::lock_guard<std::mutex> hold(k.lock);
    if (pixels->size > kKeptBytes) {
      gone.push_back(*pixels);
    } else {
      k.kept.push_back(*pixels);
      k.bytes += pixels->size;
      // With four mappings of 8 MB the total is exactly 32 MB and all stay. A fifth makes it 40
      // MB, so the one at the front goes.
      while (k.bytes > kKeptBytes) {
        gone.push_back(k.kept.front());
        k.bytes -= k.kept.front().size;
        k.kept.erase(k.kept.begin());
      }
    }
  }
  // The system calls come after the lock is given up, so other threads need not wait for them.
  for (const TMappedPixels& m : gone) munmap(m.at, m.size);
}

// A surface on pixels of its own mapping, aligned to a large page; null when
// the mapping fails (cairo then allocates the pixels).
cairo_surface_t* MappedSurface(int width, int height, int stride) {
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // Rounds up to whole large pages: 1920 by 1080 at a stride of 7680 is 8,294,400 bytes, which
  // becomes four pages, 8,388,608 bytes.
  const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  auto pixels = std::make_unique<TMappedPixels>(TMappedPixels{nullptr, size});
  auto* at = static_cast<unsigned char*>(TakeKeptMapping(size));
  if (at == nullptr) {
    // One large page more than needed is asked for, because mmap promises alignment to an ordinary
    // page only. Somewhere in the longer range there is then an aligned run of `size` bytes.
    void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    // Keep the aligned `size` bytes of the mapping and give back the ends.
    auto* const first = static_cast<unsigned char*>(mapped);
    // If the mapping starts 0.5 MB past a 2 MB boundary, lead is 1.5 MB and the tail given back
    // below is 0.5 MB. A start already aligned gives a lead of 0, for which munmap is skipped
    // since it refuses an empty range, and a whole page as tail.
    const std::size_t lead = (kLargePage - reinterpret_cast<std::uintptr_t>(first) % kLargePage) % kLargePage;
    at = first + lead;
    if (lead > 0) munmap(first, lead);
    munmap(at + size, kLargePage - lead);
    madvise(at, size, MADV_HUGEPAGE);  // a hint: refused, the pages stay small
  }
  pixels->at = at;
  cairo_surface_t* s = cairo_image_surface_create_for_data(at, CAIRO_FORMAT_RGB24, width, height, stride);
  // Until the user data is attached the surface does not own the pixels, so on failure they are
  // unmapped here, after the surface that points to them is gone. The record itself is freed by
  // the unique_ptr.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &kMappedPixels, pixels.get(), &UnmapPixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    munmap(at, size);
    return nullptr;
  }
  pixels.release();  // the surface unmaps its pixels when it goes
  return s;
}

// The caller owns the result and must destroy it; it is never null, since failure throws. Cairo
// gives a negative stride for a width it cannot handle, hence the test before the cast to size_t.
// The large-page path begins at 2 MB of pixels, which 1024 by 512 just reaches.
cairo_surface_t* NewSurface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride > 0 && static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) >= kLargePage &&
      LargePagesOffered()) {
    if (cairo_surface_t* s = MappedSurface(width, height, stride)) return s;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw EOutOfResources("Out of system resources");
  }
  return s;
}

// A device-independent bitmap (the info header at `at`, pixel bits at
// `bits`, or right after the palette when bits is 0).
cairo_surface_t* ReadDib(std::string_view d, std::size_t at, std::size_t bits) {
  const std::uint32_t headerSize = Le32(d, at);
  long long width = 0, height = 0;
  int bitCount = 0;
  std::uint32_t compression = 0, colorsUsed = 0;
  std::size_t paletteEntry = 4;
  // The 12-byte header has 16-bit sizes and palette entries of three bytes; the longer ones have
  // 32-bit sizes and entries of four. The fields read below lie within the first 40 bytes, which
  // every longer header shares.
  if (headerSize == 12) {
    width = Le16(d, at + 4);
    height = static_cast<std::int16_t>(Le16(d, at + 6));
    bitCount = Le16(d, at + 10);
    paletteEntry = 3;
  } else if (headerSize >= 40 && headerSize <= 124) {
    width = static_cast<std::int32_t>(Le32(d, at + 4));
    height = static_cast<std::int32_t>(Le32(d, at + 8));
    bitCount = Le16(d, at + 14);
    compression = Le32(d, at + 16);
    colorsUsed = Le32(d, at + 32);
  } else {
    Invalid();
  }
  // A negative height means that the rows are stored from the top down. It is held in a long long,
  // so even the lowest 32-bit value can be negated.
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || TooLarge(width, height)) Invalid();
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) Invalid();
  if (compression != 0 && !(compression == 3 && bitCount == 32)) Invalid();  // BI_RGB (BI_BITFIELDS 32-bit as BGRX)
  // With compression 3, a 40-byte header is followed by three 4-byte colour masks, which are
  // skipped. In a file whose info header is at 14, what follows then starts at 66 instead of 54.
  std::size_t paletteAt = at + headerSize + (compression == 3 && headerSize == 40 ? 12 : 0);
  std::vector<std::uint32_t> palette;
  if (bitCount <= 8) {
    // A count of 0 stands for the full palette, such as 16 colours at 4 bits. The limit of 256
    // also stops a damaged count from running the loop below for long.
    std::size_t count = colorsUsed != 0 ? colorsUsed : (1u << bitCount);
    if (count > 256) Invalid();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t p = paletteAt + i * paletteEntry;
      if (p + 3 > d.size()) Invalid();
      palette.push_back(static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 2])) << 16 |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(d[p + 1])) << 8 |
                        static_cast<unsigned char>(d[p]));
    }
    // Pixel values index the palette unchecked later. Filling it up to 256 entries makes a value
    // beyond the stored colours black instead of a read past the end. The pixel offset below
    // therefore uses `count`, not the size of the vector.
    palette.resize(256, 0);
    if (bits == 0) bits = paletteAt + count * paletteEntry;
  } else if (bits == 0) {
    bits = paletteAt;
  }
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 15 bytes, and (120 + 31)
  // / 32 * 4 gives 16.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  // The offset is compared first, so the subtraction after it cannot wrap round. Past this test
  // each row read by the loop lies inside the data, and nothing after NewSurface can throw and
  // lose the surface.
  if (bits > d.size() || stride * static_cast<std::size_t>(height) > d.size() - bits) Invalid();
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  cairo_surface_t* s = NewSurface(w, h);
  cairo_surface_flush(s);
  unsigned char* out = cairo_image_surface_get_data(s);
  const int outStride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(
        d.data() + bits + stride * static_cast<std::size_t>(topDown ? y : h - 1 - y));
    auto* dst = reinterpret_cast<std::uint32_t*>(out + y * outStride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t px = 0;
      switch (bitCount) {
        case 1:
          // The leftmost pixel is in the highest bit: pixel 10 is in byte 1, shifted right by 5.
          px = palette[(row[x / 8] >> (7 - x % 8)) & 1];
          break;
        case 4:
          px = palette[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F];
          // Two pixels share a byte, the even one in the upper half.
          break;
        case 8:
          px = palette[row[x]];
          break;
        case 24:
          px = static_cast<std::uint32_t>(row[x * 3 + 2]) << 16 | row[x * 3 + 1] << 8 | row[x * 3];
          break;
        case 32:
          px = static_cast<std::uint32_t>(row[x * 4 + 2]) << 16 | row[x * 4 + 1] << 8 | row[x * 4];
          break;
        default:
          break;
      }
      // Cairo ignores the top byte of an RGB24 pixel; here it is filled so that the pixel also
      // reads as opaque.
      dst[x] = 0xFF000000u | px;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

struct PngSource {
  std::string_view data;
  std::size_t at = 0;
};

// Cairo's read callback either fills the whole request or reports an error and leaves the position
// alone. The position never passes the end, so the subtraction cannot wrap. A truncated picture
// thus ends as an error status on the surface, which Decode checks.
cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* src = static_cast<PngSource*>(closure);
  if (length > src->data.size() - src->at) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, src->data.data() + src->at, length);
  src->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// A copy of a 24-bit surface.
cairo_surface_t* CopyOf(cairo_surface_t* source) {
  cairo_surface_flush(source);
  cairo_surface_t* s = NewSurface(cairo_image_surface_get_width(source), cairo_image_surface_get_height(source));
  cairo_t* cr = cairo_create(s);
  cairo_set_source_surface(cr, source, 0, 0);
  // SOURCE replaces the destination pixels instead of blending over them. The new surface belongs
  // to the caller.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

cairo_status_t WriteToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Any picture as a 24-bit surface; a picture with transparency is laid on white.
cairo_surface_t* Flatten(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  if (w <= 0 || h <= 0 || TooLarge(w, h)) Invalid();
  cairo_surface_t* s = NewSurface(w, h);
  cairo_t* cr = cairo_create(s);
  // White goes down first; the second paint uses cairo's default operator, which blends by the
  // picture's alpha. A half transparent black pixel comes out mid grey.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// For data shorter than the signature substr gives a shorter piece, which compares unequal, so any
// length may be passed.
bool IsPng(std::string_view data) { return data.substr(0, kPngSignature.size()) == kPngSignature; }

std::uint32_t Be32(std::string_view d, std::size_t at) {
  if (at + 4 > d.size()) Invalid();
  return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

// The size a PNG's header chunk gives, held to the limits of a decoded picture.
void PngSize(std::string_view d, int* width, int* height) {
  const std::size_t header = kPngSignature.size();
  // The chunk after the 8-byte signature is a length, a name and then the fields, all with the
  // highest byte first: width is at 16 and height at 20. Be32 runs first and proves that 12 bytes
  // exist, so the substr at 12 cannot throw out_of_range.
  if (Be32(d, header) != 13 || d.substr(header + 4, 4) != "IHDR") Invalid();
  const std::uint32_t w = Be32(d, header + 8), h = Be32(d, header + 12);
  if (w == 0 || h == 0 || TooLarge(w, h)) Invalid();
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
}

// Picks the reader by the leading bytes, never by a file name, and hands the caller a surface of
// its own in cairo's 24-bit format. Data that matches no format throws like damaged data does.
cairo_surface_t* Decode(std::string_view data) {
  if (IsPng(data)) {
    PngSource src{data};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(&ReadPng, &src);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(png);
      Invalid();
    }
    cairo_surface_t* s = nullptr;
    // Flatten can throw for the size or for lack of memory, and the decoded picture is a bare
    // pointer, so it has to be destroyed on that path too.
    try {
      s = Flatten(png);
    } catch (...) {
      cairo_surface_destroy(png);
      throw;
    }
    cairo_surface_destroy(png);
    return s;
  }
  // The info header follows the 14-byte file header, which holds the offset of the pixels at byte
  // 10. An offset of 0 makes ReadDib work out the place itself.
  if (data.size() >= 14 && data[0] == 'B' && data[1] == 'M') return ReadDib(data, 14, Le32(data, 10));
  if (data.size() >= 4 && (Le32(data, 0) == 40 || Le32(data, 0) == 12 || Le32(data, 0) == 108 || Le32(data, 0) == 124))
    return ReadDib(data, 0, 0);  // a resource's bitmap: the info header without the file header
  Invalid();
}

// Builds the whole file in memory: 14 bytes of file header, 40 of info header, no palette, then
// rows of blue, green and red. Hence the 54 used both as the pixel offset and in the file size.
std::string EncodeBmp(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const std::size_t rowSize = ((static_cast<std::size_t>(w) * 24 + 31) / 32) * 4;
  const std::size_t imageSize = rowSize * static_cast<std::size_t>(h);
  std::string out;
  auto u16 = [&](unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  out += "BM";
  u32(static_cast<std::uint32_t>(54 + imageSize));
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(w));
  u32(static_cast<std::uint32_t>(h));
  u16(1);
  u16(24);
  u32(0);
  u32(static_cast<std::uint32_t>(imageSize));
  u32(3780);  // 96 dpi in pixels per metre
  u32(3780);
  u32(0);
  u32(0);
  // The height was written as a positive number, which means bottom row first, so the loop runs
  // upwards. Each line is padded with zeros to rowSize.
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    std::string line;
    for (int x = 0; x < w; ++x) {
      line += static_cast<char>(row[x] & 0xFF);
      line += static_cast<char>((row[x] >> 8) & 0xFF);
      line += static_cast<char>((row[x] >> 16) & 0xFF);
    }
    line.resize(rowSize, '\0');
    out += line;
  }
  return out;
}

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

std::string ReadFileOrFail(const std::string& fileName) {
  std::string data;
  if (!ReadWholeFile(ResolvePath(NativePath(fileName)), &data))
    throw EInvalidGraphic("Cannot open file \"" + fileName + "\"");
  return data;
}

}  // namespace

// ------------------------------------------------------------------ TGraphic

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

// ------------------------------------------------------------------- TBitmap

struct TBitmap::TPendingPng {
  // Copies the bytes, so the picture does not depend on how long the caller's view lasts. Bitmaps
  // hold this object through a shared_ptr, and the last one to let go frees the decoded surface
  // unless it has taken it over.
  explicit TPendingPng(std::string_view png) : data(png) {}
  TPendingPng(const TPendingPng&) = delete;
  TPendingPng& operator=(const TPendingPng&) = delete;
  ~TPendingPng() {
    if (decoded != nullptr) cairo_surface_destroy(decoded);
  }
  std::string data;
  cairo_surface_t* decoded = nullptr;  // once a bitmap sharing it needed its pixels
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() {
  // The canvas is attached to the surface, so it goes first.
  canvas_.reset();
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// Takes over ownership of `surface`, where null means an empty bitmap, and drops any picture still
// waiting to be decoded. It does not report a change: callers call Changed once all their fields
// are set.
void TBitmap::Adopt(cairo_surface_t* surface) {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = surface;
  pending_png_.reset();
  width_ = surface != nullptr ? cairo_image_surface_get_width(surface) : 0;
  height_ = surface != nullptr ? cairo_image_surface_get_height(surface) : 0;
  AttachCanvas();
}

void TBitmap::AttachCanvas() const {
  if (!canvas_) return;
  // Starts from the caps the canvas already has, so its pixels per inch survive; only the size
  // follows the new surface.
  TDeviceCaps caps = canvas_->DeviceCaps();
  caps.HorzRes = caps.PhysicalWidth = width_;
  caps.VertRes = caps.PhysicalHeight = height_;
  caps.PhysicalOffsetX = caps.PhysicalOffsetY = 0;
  canvas_->Attach(surface_, caps);
}

// The pixels do not change: nobody hears of it. The last bitmap sharing the
// picture takes over its decoded pixels, the others copy them.
void TBitmap::DecodePending() const {
  if (!pending_png_) return;
  TPendingPng& png = *pending_png_;
  // If decoding throws, the picture stays pending and the next use tries again. With bitmaps A, B
  // and C sharing one picture, A finds a count of 3 and copies, B finds 2 and copies, and C finds
  // 1 and takes the surface. The exchange leaves null behind, so the destructor does not free it.
  if (png.decoded == nullptr) png.decoded = Decode(png.data);
  surface_ = pending_png_.use_count() == 1 ? std::exchange(png.decoded, nullptr) : CopyOf(png.decoded);
  pending_png_.reset();
  AttachCanvas();
}

cairo_surface_t* TBitmap::Surface() const {
  DecodePending();
  return surface_;
}

// Keeps the old pixels at the top left and fills the rest with the brush colour, or white without
// a canvas. Negative sizes count as 0, and an unchanged size reports nothing. The pending picture
// is decoded first, because its pixels are about to be copied and Adopt would discard it.
void TBitmap::SetSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  DecodePending();
  if (TooLarge(width, height)) throw EOutOfResources("Out of system resources");
  cairo_surface_t* s = nullptr;
  if (width > 0 && height > 0) {
    s = NewSurface(width, height);
    cairo_t* cr = cairo_create(s);
    const TColor fill = ColorToRGB(canvas_ ? canvas_->Brush()->Color() : clWhite) & 0xFFFFFF;
    cairo_set_source_rgb(cr, GetRValue(fill) / 255.0, GetGValue(fill) / 255.0, GetBValue(fill) / 255.0);
    cairo_paint(cr);
    if (surface_ != nullptr) {
      cairo_set_source_surface(cr, surface_, 0, 0);
      cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
  }
  Adopt(s);
  Changed();
}

// Made at the first call and kept. Decoding comes first so that the canvas gets real pixels to
// draw on. Its OnChange leads to Changed, so drawing on the canvas is reported like any other
// change of the bitmap.
TCanvas* TBitmap::Canvas() {
  DecodePending();
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>();
    TDeviceCaps caps;
    caps.LogPixelsX = caps.LogPixelsY = Screen != nullptr ? Screen->PixelsPerInch : 96;
    caps.HorzRes = caps.PhysicalWidth = width_;
    caps.VertRes = caps.PhysicalHeight = height_;
    canvas_->Attach(surface_, caps);
    canvas_->OnChange = TNotifyEvent(this, &TBitmap::CanvasChanged);
  }
  return canvas_.get();
}

void TBitmap::CanvasChanged(TObject*) { Changed(); }

void TBitmap::LoadFromData(std::string_view data) {
  // Decode runs before Adopt, so damaged data throws while the old picture is still in place.
  Adopt(Decode(data));
  Changed();
}

void TBitmap::LoadFromFile(const std::string& fileName) { LoadFromData(ReadFileOrFail(fileName)); }

void TBitmap::LoadFromResourceName(const std::string& name) {
  std::string_view data;
  if (!FindResource("BITMAP", name, &data)) throw EResNotFound("Resource " + name + " not found");
  // A canvas already handed out keeps drawing on the pixels: they are there at once.
  if (!IsPng(data) || canvas_) {
    LoadFromData(data);
    return;
  }
  int width = 0, height = 0;
  // Only the header is read, so the size is known at once while the pixels wait for DecodePending.
  // Damage further into the picture therefore shows only when something first needs the pixels.
  PngSize(data, &width, &height);
  AdoptPending(std::make_shared<TPendingPng>(data), width, height);
}

void TBitmap::AdoptPending(std::shared_ptr<TPendingPng> png, int width, int height) {
  // Adopt clears the size and the pending picture, so the new values must be set after it. `png`
  // is held by value and keeps the picture alive meanwhile.
  Adopt(nullptr);
  pending_png_ = std::move(png);
  width_ = width;
  height_ = height;
  Changed();
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  DecodePending();
  if (surface_ == nullptr) throw EInvalidGraphic("Cannot save an empty bitmap");
  cairo_surface_flush(surface_);
  std::string data;
  // The name alone decides: ".png" in any case writes PNG, and every other ending writes BMP.
  if (EndsWithNoCase(fileName, ".png")) {
    if (cairo_surface_write_to_png_stream(surface_, &WriteToString, &data) != CAIRO_STATUS_SUCCESS)
      throw EInvalidGraphic("Cannot write the picture");
  } else {
    data = EncodeBmp(surface_);
  }
  if (!WriteFileAtomically(NativePath(fileName), data, 0644))
    throw EInvalidGraphic("Cannot create file \"" + fileName + "\"");
}

void TBitmap::Assign(TPersistent* source) {
  if (source == nullptr) {
    Adopt(nullptr);
    Changed();
    return;
  }
  auto* b = dynamic_cast<TBitmap*>(source);
  if (b == nullptr) {
    TGraphic::Assign(source);
    return;
  }
  if (b == this) return;
  // A picture not yet decoded is shared, without touching its pixels. With a canvas here that will
  // not do, as the canvas needs a surface to draw on, so the pixels are copied below.
  if (b->pending_png_ && !canvas_) {
    Transparent = b->Transparent;
    transparent_color_ = b->transparent_color_;
    AdoptPending(b->pending_png_, b->width_, b->height_);
    return;
  }
  b->DecodePending();
  cairo_surface_t* s = b->surface_ != nullptr ? CopyOf(b->surface_) : nullptr;
  Transparent = b->Transparent;
  transparent_color_ = b->transparent_color_;
  Adopt(s);
  Changed();
}

TColor TBitmap::TransparentColor() const {
  // An explicit colour wins; clDefault means the bottom left pixel of the picture. An empty bitmap
  // has no such pixel and returns clDefault itself.
  if (transparent_color_ != clDefault) return transparent_color_;
  DecodePending();
  if (surface_ == nullptr) return transparent_color_;
  cairo_surface_flush(surface_);
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                           (height_ - 1) * cairo_image_surface_get_stride(surface_));
  const std::uint32_t p = row[0];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void TBitmap::DrawOn(TCanvas* canvas, const RECT& r) {
  cairo_t* cr = canvas->CairoContext();
  if (cr == nullptr || r.right == r.left || r.bottom == r.top) return;
  DecodePending();
  if (surface_ == nullptr) return;
  cairo_surface_flush(surface_);
  cairo_surface_t* source = surface_;
  cairo_surface_t* masked = nullptr;
  if (Transparent) {
    // A copy with the transparent colour's pixels see-through.
    masked = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(masked);
    const TColor key = ColorToRGB(TransparentColor()) & 0xFFFFFF;
    const std::uint32_t keyPixel =
        static_cast<std::uint32_t>(GetRValue(key)) << 16 | GetGValue(key) << 8 | GetBValue(key);
    const unsigned char* in = cairo_image_surface_get_data(surface_);
    unsigned char* out = cairo_image_surface_get_data(masked);
    const int inStride = cairo_image_surface_get_stride(surface_), outStride = cairo_image_surface_get_stride(masked);
    for (int y = 0; y < height_; ++y) {
      const auto* src = reinterpret_cast<const std::uint32_t*>(in + y * inStride);
      auto* dst = reinterpret_cast<std::uint32_t*>(out + y * outStride);
      for (int x = 0; x < width_; ++x) {
        const std::uint32_t p = src[x] & 0x00FFFFFFu;
        // The top byte is masked off before comparing, as RGB24 leaves it undefined. A match
        // becomes 0, fully transparent; other pixels get full alpha, so premultiplying leaves
        // their colours as they are.
        dst[x] = p == keyPixel ? 0 : (0xFF000000u | p);
      }
    }
    cairo_surface_mark_dirty(masked);
    source = masked;
  }
  cairo_save(cr);
  cairo_translate(cr, r.left, r.top);
  // Drawing 16 pixels into a width of 32 scales by 2. A reversed rectangle gives a negative scale
  // and a mirrored picture; an empty one returned above, since cairo refuses a scale of 0.
  cairo_scale(cr, static_cast<double>(r.right - r.left) / width_, static_cast<double>(r.bottom - r.top) / height_);
  cairo_rectangle(cr, 0, 0, width_, height_);
  cairo_clip(cr);
  cairo_set_source_surface(cr, source, 0, 0);
  // Smoothing would mix see-through pixels with their neighbours and blur the edges, so the
  // nearest pixel is taken.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  if (masked != nullptr) cairo_surface_destroy(masked);
}

// ------------------------------------------------------------------ TPicture

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::GraphicChanged(TObject*) {
  if (OnChange) OnChange(this);
}

// The picture keeps a copy, never the caller's object. OnChange is set after Assign, so listeners
// hear of the new picture once, from the call at the end. Passing the picture's own graphic works
// too, as the copy is complete before the old one goes.
void TPicture::SetGraphic(TGraphic* graphic) {
  if (graphic == nullptr) {
    graphic_.reset();
  } else {
    auto* b = dynamic_cast<TBitmap*>(graphic);
    if (b == nullptr) throw EInvalidGraphic("Unsupported picture");
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(b);
    copy->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
    graphic_ = std::move(copy);
  }
  GraphicChanged(this);
}

TBitmap* TPicture::Bitmap() {
  // Asking an empty picture for its bitmap creates one and reports a change. The pointer holds
  // only until the graphic is next replaced.
  if (dynamic_cast<TBitmap*>(graphic_.get()) == nullptr) {
    graphic_ = std::make_unique<TBitmap>();
    graphic_->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
    GraphicChanged(this);
  }
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::LoadFromFile(const std::string& fileName) {
  if (!EndsWithNoCase(fileName, ".bmp") && !EndsWithNoCase(fileName, ".png")) {
    // Finds the last dot or path separator, so "dir.x/pic" gives no extension, while "pic.gif"
    // gives ".gif".
    const auto dot = fileName.find_last_of("./\\");
    const std::string ext = dot != std::string::npos && fileName[dot] == '.' ? fileName.substr(dot) : "";
    throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
  }
  auto b = std::make_unique<TBitmap>();
  // Loading happens in a new bitmap, so a failure leaves the present picture alone. The extension
  // only admits the file; its content picks the decoder, and a PNG named .bmp loads.
  b->LoadFromFile(fileName);
  b->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
  graphic_ = std::move(b);
  GraphicChanged(this);
}

void TPicture::SaveToFile(const std::string& fileName) const {
  // With no graphic nothing is written and no error is raised.
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::Assign(TPersistent* source) {
  if (source == nullptr) {
    SetGraphic(nullptr);
  } else if (auto* p = dynamic_cast<TPicture*>(source)) {
    if (p != this) SetGraphic(p->Graphic());
  } else if (auto* g = dynamic_cast<TGraphic*>(source)) {
    SetGraphic(g);
  } else {
    TPersistent::Assign(source);
  }
}
