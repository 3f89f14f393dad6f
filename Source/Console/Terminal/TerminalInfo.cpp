// Reading compiled terminfo entries. The layout (term(5)): a header of six
// little-endian 16-bit counts, the names, the booleans, the numbers (16 or 32
// bits by the magic number), the string offsets and the string table; then,
// optionally, the extended part with its own counts, values and names. Every
// count and offset is checked against the bytes actually there.
#include "TerminalInfo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace con {

namespace {

constexpr int Legacy_Magic = 0432;
constexpr int Wide_Magic = 01036; // numbers of 32 bits
// The largest entry ncurses itself writes; anything longer is not an entry.
constexpr size_t Max_Entry = 32768;
constexpr size_t Max_Name = 128;

// A cursor over the file's bytes that fails, rather than reading past the end.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    bool ok = true;

    bool left(size_t n) const { return ok && n <= bytes.size() - at; }
    int short_value()
    {
        if (!left(2))
            return ok = false, 0;
        auto v = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        at += 2;
        return v;
    }
    int long_value()
    {
        if (!left(4))
            return ok = false, 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
        at += 4;
        return static_cast<int32_t>(v);
    }
    int count() // a count: never negative
    {
        int n = short_value();
        if (n < 0)
            ok = false;
        return ok ? n : 0;
    }
    std::string_view take(size_t n)
    {
        if (!left(n))
            return ok = false, std::string_view();
        std::string_view piece = bytes.substr(at, n);
        at += n;
        return piece;
    }
    void align()
    {
        if (at % 2 && at < bytes.size())
            ++at;
    }
};

// A string from the table at `offset`: absent (-1), cancelled (-2), or a
// NUL-terminated string inside the table; anything else damages the entry.
bool table_string(std::string_view table, int offset, std::optional<std::string>& out)
{
    out.reset();
    if (offset == -1 || offset == -2)
        return true;
    if (offset < 0 || static_cast<size_t>(offset) >= table.size())
        return false;
    size_t end = table.find('\0', static_cast<size_t>(offset));
    if (end == std::string_view::npos)
        return false;
    out = std::string(table.substr(static_cast<size_t>(offset), end - static_cast<size_t>(offset)));
    return true;
}

} // namespace

bool Terminfo::flag(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < flags_.size() && flags_[static_cast<size_t>(index)] == 1;
}

int Terminfo::number(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < numbers_.size() ? numbers_[static_cast<size_t>(index)] : -1;
}

const std::string* Terminfo::string(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= strings_.size() || !strings_[static_cast<size_t>(index)])
        return nullptr;
    return &*strings_[static_cast<size_t>(index)];
}

bool Terminfo::has(int index) const
{
    return string(index) != nullptr;
}

bool Terminfo::extended(std::string_view name) const
{
    for (const Extended& e : extended_)
        if (e.name == name)
            return e.number >= 0 || e.text;
    return false;
}

int Terminfo::extended_number(std::string_view name) const
{
    for (const Extended& e : extended_)
        if (e.name == name)
            return e.number;
    return -1;
}

std::optional<Terminfo> Terminfo::parse(std::string_view bytes)
{
    if (bytes.size() > Max_Entry)
        return std::nullopt;
    Reader in{bytes};
    int magic = in.short_value();
    if (!in.ok || (magic != Legacy_Magic && magic != Wide_Magic))
        return std::nullopt;
    const bool wide = magic == Wide_Magic;
    auto number = [&in, wide] {
        int n = wide ? in.long_value() : in.short_value();
        return n < 0 ? -1 : n;
    };
    int names_size = in.count(), flag_count = in.count(), number_count = in.count(),
        string_count = in.count(), table_size = in.count();
    if (!in.ok)
        return std::nullopt;

    Terminfo entry;
    std::string_view names = in.take(static_cast<size_t>(names_size));
    entry.names_ = std::string(names.substr(0, names.find('\0')));
    for (int i = 0; i < flag_count && in.ok; ++i)
        entry.flags_.push_back(static_cast<uint8_t>(in.take(1).empty() ? 0 : in.bytes[in.at - 1]));
    in.align();
    for (int i = 0; i < number_count && in.ok; ++i)
        entry.numbers_.push_back(number());
    std::vector<int> offsets;
    for (int i = 0; i < string_count && in.ok; ++i)
        offsets.push_back(in.short_value());
    std::string_view table = in.take(static_cast<size_t>(table_size));
    if (!in.ok)
        return std::nullopt;
    entry.strings_.resize(offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i)
        if (!table_string(table, offsets[i], entry.strings_[i]))
            return std::nullopt;

    // The extended part, where there is one.
    in.align();
    if (in.at >= bytes.size())
        return entry;
    int ext_flags = in.count(), ext_numbers = in.count(), ext_strings = in.count();
    in.count(); // the number of strings in the table: implied by the others
    int ext_table_size = in.count();
    if (!in.ok)
        return std::nullopt;
    std::vector<Extended> extended(static_cast<size_t>(ext_flags) + static_cast<size_t>(ext_numbers) +
                                   static_cast<size_t>(ext_strings));
    if (extended.size() > bytes.size())
        return std::nullopt;
    for (int i = 0; i < ext_flags && in.ok; ++i) {
        std::string_view b = in.take(1);
        extended[static_cast<size_t>(i)].number = !b.empty() && b[0] == 1 ? 1 : -1;
    }
    in.align();
    for (int i = 0; i < ext_numbers && in.ok; ++i)
        extended[static_cast<size_t>(ext_flags + i)].number = number();
    std::vector<int> value_offsets, name_offsets;
    for (int i = 0; i < ext_strings && in.ok; ++i)
        value_offsets.push_back(in.short_value());
    for (size_t i = 0; i < extended.size() && in.ok; ++i)
        name_offsets.push_back(in.short_value());
    std::string_view ext_table = in.take(static_cast<size_t>(ext_table_size));
    if (!in.ok)
        return std::nullopt;
    // The names follow the string values in the table, their offsets counted
    // from the end of the last value.
    size_t names_from = 0;
    for (int i = 0; i < ext_strings; ++i) {
        Extended& e = extended[static_cast<size_t>(ext_flags + ext_numbers + i)];
        if (!table_string(ext_table, value_offsets[static_cast<size_t>(i)], e.text))
            return std::nullopt;
        if (e.text)
            names_from = std::max(names_from, static_cast<size_t>(value_offsets[static_cast<size_t>(i)]) +
                                                  e.text->size() + 1);
    }
    std::string_view name_table = ext_table.substr(std::min(names_from, ext_table.size()));
    for (size_t i = 0; i < extended.size(); ++i) {
        std::optional<std::string> name;
        if (!table_string(name_table, name_offsets[i], name) || !name)
            return std::nullopt;
        extended[i].name = *name;
    }
    entry.extended_ = std::move(extended);
    return entry;
}

bool terminal_name_usable(std::string_view term)
{
    if (term.empty() || term.size() > Max_Name || term.find("..") != std::string_view::npos)
        return false;
    return std::all_of(term.begin(), term.end(), [](char ch) {
        return ch > 0x20 && ch < 0x7F && ch != '/' && ch != '\\';
    });
}

std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs)
{
    static const char* const system[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo",
                                         "/usr/lib/terminfo"};
    std::vector<std::string> folders;
    if (terminfo && *terminfo)
        folders.emplace_back(terminfo);
    if (home && *home)
        folders.push_back(std::string(home) + "/.terminfo");
    bool system_added = false;
    auto add_system = [&] {
        if (!system_added)
            folders.insert(folders.end(), std::begin(system), std::end(system));
        system_added = true;
    };
    if (terminfo_dirs && *terminfo_dirs) {
        std::string_view dirs = terminfo_dirs;
        for (size_t from = 0;;) {
            size_t colon = dirs.find(':', from);
            std::string_view dir = dirs.substr(from, colon == std::string_view::npos ? colon : colon - from);
            if (dir.empty())
                add_system();
            else
                folders.emplace_back(dir);
            if (colon == std::string_view::npos)
                break;
            from = colon + 1;
        }
    }
    add_system();
    return folders;
}

namespace {

// The whole of a regular file no longer than an entry can be; nothing for
// anything else (a folder, a pipe that would never end, a device).
std::optional<std::string> read_small_file(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info{};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<size_t>(info.st_size) <= Max_Entry) {
        std::string data(Max_Entry + 1, '\0');
        size_t got = 0;
        for (;;) {
            ssize_t n = read(fd, data.data() + got, data.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
            if (got == data.size())
                break;
        }
        if (got <= Max_Entry) {
            data.resize(got);
            bytes = std::move(data);
        }
    }
    close(fd);
    return bytes;
}

} // namespace

std::optional<Terminfo> load_terminfo(std::string_view term, const std::vector<std::string>& folders)
{
    if (!terminal_name_usable(term))
        return std::nullopt;
    static const char hex[] = "0123456789abcdef";
    const auto first = static_cast<unsigned char>(term[0]);
    const std::string letter(1, term[0]);
    const std::string code{hex[first >> 4], hex[first & 15]};
    for (const std::string& folder : folders) {
        for (const std::string& sub : {letter, code}) {
            std::optional<std::string> bytes = read_small_file(folder + '/' + sub + '/' + std::string(term));
            if (bytes)
                return Terminfo::parse(*bytes);
        }
    }
    return std::nullopt;
}

} // namespace con

namespace con {

namespace {

bool starts_with(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool set(const char* variable)
{
    return variable && *variable;
}

// The terminals known to keep a stack of titles (XTWINOPS 22 and 23), so that
// the player's own title comes back; the others never get the game's.
bool has_title_stack(std::string_view term)
{
    static const char* const stacking[] = {"xterm", "tmux", "foot", "alacritty", "kitty", "vte",
                                           "gnome", "konsole", "wezterm", "contour", "iterm", "ms-terminal"};
    return std::any_of(std::begin(stacking), std::end(stacking),
                       [term](const char* name) { return starts_with(term, name); });
}

Colours entry_colours(const Terminfo& entry, const char* colorterm)
{
    int colors = entry.number(cap::Max_Colors);
    if (colors < 8 || !entry.has(cap::Set_A_Foreground))
        return Colours::Mono;
    if (colours_for(nullptr, colorterm) == Colours::Direct || entry.extended("RGB") || entry.extended("Tc") ||
        colors >= 1 << 24)
        return Colours::Direct;
    if (colors >= 256)
        return Colours::Indexed;
    return colors >= 16 ? Colours::Basic : Colours::Eight;
}

} // namespace

Abilities abilities_for(const Terminal_Environment& environment, const Terminfo* entry)
{
    Abilities abilities;
    const std::string_view term = environment.term ? environment.term : "";
    const bool in_tmux = set(environment.tmux) || starts_with(term, "tmux");
    // A TERM of screen without tmux's variable is GNU screen's (here or at
    // the other end of an ssh connection).
    const bool in_screen = !set(environment.tmux) && (set(environment.sty) || starts_with(term, "screen"));
    if (!entry) {
        abilities.colours = colours_for(environment.term, environment.colorterm);
        abilities.erase_paints = erase_paints_for(environment.term, environment.tmux);
        abilities.title = !in_screen;
        abilities.window_size = !in_screen;
    } else {
        abilities.draws = entry->has(cap::Cursor_Address) &&
                          (entry->has(cap::Clear_Screen) || entry->has(cap::Clr_Eos));
        abilities.colours = entry_colours(*entry, environment.colorterm);
        // Without colours the only background an erase needs is the
        // terminal's own.
        abilities.erase_paints = entry->has(cap::Clr_Eol) &&
                                 (abilities.colours == Colours::Mono || set(environment.tmux) ||
                                  entry->flag(cap::Back_Color_Erase));
        abilities.moves.column = entry->has(cap::Column_Address);
        abilities.moves.row = entry->has(cap::Row_Address);
        abilities.moves.steps = entry->has(cap::Parm_Right_Cursor) && entry->has(cap::Parm_Left_Cursor) &&
                                entry->has(cap::Parm_Up_Cursor) && entry->has(cap::Parm_Down_Cursor);
        abilities.alternate_screen = entry->has(cap::Enter_Ca_Mode) && entry->has(cap::Exit_Ca_Mode);
        abilities.title = !in_screen && (set(environment.tmux) || has_title_stack(term));
        abilities.window_size = !in_screen && entry->extended("XT");
        abilities.mouse = entry->has(cap::Key_Mouse);
        abilities.cursor_shown = entry->has(cap::Cursor_Normal);
    }
    // GNU screen and tmux may be set to ignore the alternate screen, and the
    // Linux console has none.
    abilities.clear_at_exit = !abilities.alternate_screen || in_screen || in_tmux || starts_with(term, "linux");
    return abilities;
}

} // namespace con
