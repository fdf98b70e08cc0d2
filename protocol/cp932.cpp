/*
 * Converts text between UTF-8 and code page 932 through iconv, opening and closing one conversion
 * descriptor per call; an unknown encoding, an unmappable character or a truncated sequence gives
 * an empty optional, never partial text.
 */
#include "protocol/cp932.h"

#include <iconv.h>
#include <cerrno>

namespace torvi {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    // First guess at the output size, doubled whenever iconv reports E2BIG; a 10-byte input starts
    // with 36 bytes, then 72.
    out.resize(in.size() * 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) {
            // Resizing may move the storage, so the write position is rebuilt from this offset.
            const size_t used = static_cast<size_t>(outPtr - out.data());
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        ok = false;  // EILSEQ or EINVAL: a character without a mapping, or a truncated sequence
        break;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    // Cut the spare room, keeping only the bytes iconv wrote.
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return out;
}

}  // namespace

std::optional<std::string> utf8ToCp932(std::string_view utf8) { return convert("CP932", "UTF-8", utf8); }

std::optional<std::string> cp932ToUtf8(std::string_view cp932) { return convert("UTF-8", "CP932", cp932); }

}  // namespace torvi
