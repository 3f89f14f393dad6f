// The icon generator: draws a game's application icon in code (the picture
// in the game's folder, games/<folder>/Icon.cpp, that this is built with, one
// program per game) and writes it as a Windows icon file (16, 32 and 48 pixels, 32-bit colour with alpha), as
// PNG files of the same three sizes for desktop themes, and as PNG files of
// 192 and 512 pixels for the web pages' manifests. It runs on the build
// machine and uses the standard library only, so the icons are made from this
// source at every build and no picture is kept in the repository.
//
// Usage: skarnwick_icons_<game folder> <output stem>
// writes <stem>.ico and <stem>-<size>.png for 16, 32, 48, 192 and 512.
#include "Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::array<int, 3> Sizes = {16, 32, 48};  // in the icon file, and for themes
constexpr std::array<int, 2> WebSizes = {192, 512}; // what a browser installs

// The picture at one size, as straight RGBA bytes, rows top to bottom.
std::vector<uint8_t> render(int size)
{
    constexpr int Samples = 8; // per axis, per pixel
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0; // premultiplied sums
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const Colour c = icon_picture((x + (sx + 0.5f) / Samples) / size, (y + (sy + 0.5f) / Samples) / size);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            uint8_t* pixel = &rgba[static_cast<size_t>((y * size + x) * 4)];
            const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
            pixel[0] = a > 0 ? byte(r / a) : 0;
            pixel[1] = a > 0 ? byte(g / a) : 0;
            pixel[2] = a > 0 ? byte(b / a) : 0;
            pixel[3] = byte(a / (Samples * Samples));
        }
    return rgba;
}

void put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void put32_big(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

uint32_t crc32(const std::string& data)
{
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data)
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& data)
{
    uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// A zlib stream of stored (uncompressed) blocks: an icon of the desktop sizes
// is a few kilobytes, and these bytes are the ones every release has shipped.
std::string zlib_stored(const std::string& data)
{
    std::string out = "\x78\x01";
    size_t at = 0;
    do {
        const size_t length = std::min<size_t>(data.size() - at, 65535);
        out += static_cast<char>(at + length == data.size() ? 1 : 0);
        put16(out, static_cast<uint32_t>(length));
        put16(out, static_cast<uint32_t>(~length & 0xFFFF));
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    put32_big(out, adler32(data));
    return out;
}

// Bits packed into bytes from the lowest bit up, as deflate reads them.
class Bits {
public:
    void put(uint32_t value, int count)
    {
        buffer_ |= value << used_;
        used_ += count;
        for (; used_ >= 8; used_ -= 8, buffer_ >>= 8)
            out_ += static_cast<char>(buffer_ & 0xFF);
    }
    // A Huffman code is read from its highest bit down.
    void code(uint32_t value, int count)
    {
        uint32_t reversed = 0;
        for (int i = 0; i < count; ++i)
            reversed |= ((value >> i) & 1) << (count - 1 - i);
        put(reversed, count);
    }
    std::string finish()
    {
        if (used_ > 0)
            out_ += static_cast<char>(buffer_ & 0xFF);
        return out_;
    }

private:
    std::string out_;
    uint32_t buffer_ = 0;
    int used_ = 0;
};

// A symbol of deflate's fixed literal and length code.
void fixed_symbol(Bits& bits, int symbol)
{
    if (symbol < 144)
        bits.code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.code(symbol - 256, 7);
    else
        bits.code(0xC0 + symbol - 280, 8);
}

// One deflate code of a table of base values, each with its extra bits:
// the last code whose base is not above the value.
template <size_t N>
int code_of(const std::array<int, N>& base, int value)
{
    return static_cast<int>(std::upper_bound(base.begin(), base.end(), value) - base.begin()) - 1;
}

// A zlib stream of one block in deflate's fixed codes, repeats found through
// chains of earlier places with the same three bytes. The web sizes of an
// icon are flat colour for the most part and shrink some fortyfold, where
// stored blocks would make the largest a megabyte.
std::string zlib_fixed(const std::string& data)
{
    static constexpr std::array<int, 29> length_base = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> length_extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::array<int, 30> distance_base = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                          33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                          1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
    constexpr size_t Window = 32768, Shortest = 3, Longest = 258;
    constexpr int Tries = 64; // places looked at for each repeat
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(data[at]); };
    const auto hash = [&](size_t at) { return ((byte(at) << 10) ^ (byte(at + 1) << 5) ^ byte(at + 2)) & 0x7FFF; };
    std::vector<int64_t> latest(1 << 15, -1), earlier(data.size(), -1);
    const auto note = [&](size_t at) {
        if (at + Shortest <= data.size()) {
            earlier[at] = latest[hash(at)];
            latest[hash(at)] = static_cast<int64_t>(at);
        }
    };

    Bits bits;
    bits.put(1, 1); // the last block
    bits.put(1, 2); // in the fixed codes
    for (size_t at = 0; at < data.size();) {
        size_t best = 0, distance = 0;
        if (at + Shortest <= data.size()) {
            const size_t limit = std::min(Longest, data.size() - at);
            int64_t from = latest[hash(at)];
            for (int tries = 0; from >= 0 && at - static_cast<size_t>(from) <= Window && tries < Tries && best < limit;
                 ++tries, from = earlier[static_cast<size_t>(from)]) {
                size_t length = 0;
                while (length < limit && data[static_cast<size_t>(from) + length] == data[at + length])
                    ++length;
                if (length > best)
                    best = length, distance = at - static_cast<size_t>(from);
            }
        }
        if (best < Shortest) {
            fixed_symbol(bits, byte(at));
            note(at++);
            continue;
        }
        const int length_code = code_of(length_base, static_cast<int>(best));
        fixed_symbol(bits, 257 + length_code);
        bits.put(static_cast<uint32_t>(static_cast<int>(best) - length_base[length_code]), length_extra[length_code]);
        const int distance_code = code_of(distance_base, static_cast<int>(distance));
        bits.code(static_cast<uint32_t>(distance_code), 5);
        bits.put(static_cast<uint32_t>(static_cast<int>(distance) - distance_base[distance_code]),
                 std::max(0, distance_code / 2 - 1));
        for (size_t end = at + best; at < end;)
            note(at++);
    }
    fixed_symbol(bits, 256); // the end of the block
    std::string out = "\x78\x01" + bits.finish();
    put32_big(out, adler32(data));
    return out;
}

void png_chunk(std::string& out, const std::string& type, const std::string& data)
{
    put32_big(out, static_cast<uint32_t>(data.size()));
    out += type + data;
    put32_big(out, crc32(type + data));
}

std::string png(const std::vector<uint8_t>& rgba, int size, bool compressed = false)
{
    std::string header;
    put32_big(header, static_cast<uint32_t>(size));
    put32_big(header, static_cast<uint32_t>(size));
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits per channel, RGBA
    std::string rows;
    for (int y = 0; y < size; ++y) {
        rows += '\0'; // no filter
        rows.append(reinterpret_cast<const char*>(&rgba[static_cast<size_t>(y * size * 4)]), static_cast<size_t>(size * 4));
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    png_chunk(out, "IHDR", header);
    png_chunk(out, "IDAT", compressed ? zlib_fixed(rows) : zlib_stored(rows));
    png_chunk(out, "IEND", "");
    return out;
}

// One image of an icon file: a bitmap header, the colour rows bottom to top in
// BGRA, and the 1-bit mask that old renderers use where alpha is zero.
std::string icon_image(const std::vector<uint8_t>& rgba, int size)
{
    const int mask_row = (size + 31) / 32 * 4;
    std::string out;
    put32(out, 40);
    put32(out, static_cast<uint32_t>(size));
    put32(out, static_cast<uint32_t>(size * 2)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, static_cast<uint32_t>(size * size * 4 + mask_row * size));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
            out += static_cast<char>(p[3]);
        }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(mask_row), '\0');
        for (int x = 0; x < size; ++x)
            if (rgba[static_cast<size_t>((y * size + x) * 4 + 3)] == 0)
                row[static_cast<size_t>(x / 8)] = static_cast<char>(row[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

std::string icon_file(const std::vector<std::vector<uint8_t>>& images)
{
    std::string out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<uint32_t>(Sizes.size()));
    std::string data;
    uint32_t offset = static_cast<uint32_t>(6 + 16 * Sizes.size());
    for (size_t i = 0; i < Sizes.size(); ++i) {
        const std::string image = icon_image(images[i], Sizes[i]);
        out += static_cast<char>(Sizes[i]);
        out += static_cast<char>(Sizes[i]);
        out += '\0'; // no colour table
        out += '\0';
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<uint32_t>(image.size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(image.size());
        data += image;
    }
    return out + data;
}

bool save(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        std::cerr << "skarnwick_icons: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output stem>\n";
        return 2;
    }
    const std::string stem = argv[1];
    std::vector<std::vector<uint8_t>> images;
    bool ok = true;
    for (int size : Sizes) {
        images.push_back(render(size));
        ok = save(stem + "-" + std::to_string(size) + ".png", png(images.back(), size)) && ok;
    }
    for (int size : WebSizes)
        ok = save(stem + "-" + std::to_string(size) + ".png", png(render(size), size, true)) && ok;
    ok = save(stem + ".ico", icon_file(images)) && ok;
    return ok ? 0 : 1;
}
