#include "GbkTextUnit.h"

#include <QList>
#include <iconv.h>

#include <array>

namespace {
class GbkEncoder {
public:
    GbkEncoder() : FHandle(iconv_open("GBK", "UTF-32LE")) {}
    ~GbkEncoder() {
        if (FHandle != reinterpret_cast<iconv_t>(-1))
            iconv_close(FHandle);
    }
    // Bytes of one code point in GBK; 1 when GBK has no code for it.
    int Length(char32_t cp) {
        if (cp < 0x80)
            return 1;
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            return 2;
        std::array<char, 4> in{};
        for (int i = 0; i < 4; ++i)
            in[static_cast<size_t>(i)] = static_cast<char>((cp >> (8 * i)) & 0xFF);
        std::array<char, 8> out{};
        char* inPtr = in.data();
        char* outPtr = out.data();
        size_t inLeft = in.size();
        size_t outLeft = out.size();
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        if (iconv(FHandle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            return 1;
        return static_cast<int>(out.size() - outLeft);
    }

private:
    iconv_t FHandle;
};
}  // namespace

int GbkByteLength(const QString& text) {
    thread_local GbkEncoder encoder;
    int total = 0;
    for (char32_t cp : text.toUcs4())
        total += encoder.Length(cp);
    return total;
}
