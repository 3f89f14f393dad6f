// The command line of both games, the same on every platform (Windows takes
// "/?" for help as well). Errors are told in one line on standard error,
// followed by the usage line when the command line itself was wrong, and end the
// program with status 2 before any game starts.
#include "Options.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Defs.h"
#include "Save.h"

#ifndef SKARNWICK_VERSION
// Has to be a string literal, as --version joins it to its neighbours by placing them side by
// side.
#define SKARNWICK_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {

// The name the program was started by, without folder or ".exe".
std::string program_name(const char* argv0)
{
    // A null or empty argv[0], or a path without a file name, ends in the fallback name below;
    // "bin/game.exe" gives "game".
    std::string name = argv0 && *argv0 ? fs::path(argv0).filename().string() : "";
    // The length check keeps a file named just ".exe" from being cut to nothing.
    if (name.size() > 4 && name.ends_with(".exe"))
        name.resize(name.size() - 4);
    return name.empty() ? "skarnwick" : name;
}

std::string usage_line(const std::string& name)
{
    return "Usage: " + name + " [--plain | --screen-reader] [--save-dir DIR | --data-saves]\n";
}

void usage(std::ostream& to, const std::string& name)
{
    to << usage_line(name)
       << "Plays " << player.Title.full << ", a text adventure.\n"
       << "\n"
       << "  --plain          screens as plain text lines, even on a terminal\n"
       << "  --screen-reader  line by line for screen readers and braille displays\n"
       << "  --save-dir DIR   save and resume in DIR, made when missing\n"
       << "  --data-saves     save and resume in your data folder, made when missing\n"
#ifdef _WIN32
       << "  --help, /?       show this help and exit\n"
#else
       << "  --help           show this help and exit\n"
#endif
       << "  --version        show the title and version and exit\n";
}

// Where the player's own data is kept: $XDG_DATA_HOME/skarnwick, else
// ~/.local/share/skarnwick (on Windows %APPDATA%\Skarnwick). A relative
// XDG_DATA_HOME is no folder of the player's and is passed over.
std::optional<fs::path> data_folder()
{
#ifdef _WIN32
    // A variable set to empty counts as not set.
    if (const char* app = std::getenv("APPDATA"); app && *app)
        return fs::path(app) / "Skarnwick";
    return std::nullopt;
#else
    // An empty value is not absolute either, so it too falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "skarnwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "skarnwick";
    return std::nullopt;
#endif
}

// A folder that is there, or made with its parents; the reason otherwise.
std::optional<std::string> make_folder(const fs::path& folder)
{
    // The error code keeps both filesystem calls from throwing. An empty answer means success
    // here, and a text is the reason for failure.
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed)
        return failed.message();
    if (!fs::is_directory(folder, failed))
        return "not a folder";
    return std::nullopt;
}

} // namespace

// Arguments are taken from left to right, and the first --help, --version or mistake decides the
// answer. Folders are made only after the whole line has been accepted, so a mistyped option
// leaves nothing behind on disk.
std::optional<int> read_options(int argc, const char* const* argv, Options& options,
                                std::ostream& out, std::ostream& err)
{
    const std::string name = program_name(argc > 0 ? argv[0] : nullptr);
    // Reports a mistake in the command line and gives the exit status, so that callers can return
    // it directly.
    auto wrong = [&](const std::string& what) {
        err << name << ": " << what << "\n"
            << usage_line(name) << "Try '" << name << " --help' for more.\n";
        return 2;
    };

    std::optional<fs::path> folder;
    bool data_saves = false;
    bool mode_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value; // of --save-dir=DIR
        std::string_view option = arg;
        // Split at the first '=', so "--save-dir=a=b" names the folder "a=b".
        if (arg.starts_with("--") && arg.find('=') != std::string_view::npos) {
            option = arg.substr(0, arg.find('='));
            value = arg.substr(arg.find('=') + 1);
        }
        // Known flags get a message of their own: "--plain=1" takes no value, while "--other=1" is
        // reported whole as unknown.
        if (value && option != "--save-dir") {
            for (const char* flag : {"--help", "--version", "--plain", "--screen-reader", "--data-saves"})
                if (option == flag)
                    return wrong("option '" + std::string(option) + "' takes no value");
            return wrong("unknown option '" + std::string(arg) + "'");
        }

        if (arg == "--help" || arg == "-h"
#ifdef _WIN32
            || arg == "/?"
#endif
        ) {
            usage(out, name);
            return 0;
        }
        if (arg == "--version") {
            out << player.Title.full << " (Skarnwick " SKARNWICK_VERSION ")\n";
            return 0;
        }
        if (arg == "--plain" || arg == "--screen-reader") {
            const auto mode = arg == "--plain" ? Options::Mode::Plain : Options::Mode::Reader;
            // Repeating the same mode is accepted; only two different ones clash.
            if (mode_given && options.mode != mode)
                return wrong("--plain and --screen-reader cannot be used together");
            options.mode = mode;
            mode_given = true;
        } else if (option == "--save-dir") {
            // The next argument is taken as the folder whatever it looks like, even "--plain", and
            // the increment keeps the loop from reading it again as an option.
            if (!value && i + 1 < argc)
                value = argv[++i];
            // Catches both "--save-dir" as the last argument and "--save-dir=" with nothing after
            // it.
            if (!value || value->empty())
                return wrong("option '--save-dir' needs a folder");
            // Given twice, the last folder wins, and the earlier one is never made.
            folder = fs::path(*value);
        } else if (arg == "--data-saves") {
            data_saves = true;
        } else if (arg.starts_with("-") && arg != "-") {
            // A lone "-" is no option and is reported below as an unexpected argument.
            return wrong("unknown option '" + std::string(arg) + "'");
        } else {
            return wrong("unexpected argument '" + std::string(arg) + "'");
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (folder && data_saves)
        return wrong("--save-dir and --data-saves cannot be used together");

    if (data_saves) {
        folder = data_folder();
        if (!folder) {
#ifdef _WIN32
            err << name << ": no data folder: APPDATA is not set\n";
#else
            err << name << ": no data folder: neither XDG_DATA_HOME nor HOME is set\n";
#endif
            // Status 2 without the usage line, since the environment is at fault and not the
            // command line.
            return 2;
        }
    }
    if (folder) {
        if (std::optional<std::string> why = make_folder(*folder)) {
            err << name << ": cannot save in '" << folder->string() << "': " << *why << "\n";
            return 2;
        }
        // Set only once the folder is known to exist; with neither option save_folder keeps the
        // value it had.
        save_folder = *folder;
    }
    // No status means that the game may start.
    return std::nullopt;
}
