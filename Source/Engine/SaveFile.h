// The save file on the platform's file system: reading a save without ever
// blocking on something that is not a file, and replacing it in one step by
// a complete new file that is on disk before and after it takes the old one's
// name. One source per platform, chosen by the build: SaveFilePosix.cpp and
// SaveFileWindows.cpp here, and in a browser the web back end's
// WebSaveFile.cpp (Source/Console/Web), where the page keeps the saves. The
// Game act in Game.cpp knows only these functions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace save_file {

// Far more than any save of either game; a bigger file is not a save, and
// need not be read into memory to know it.
constexpr size_t Largest = 1 << 16;

// The bytes of the file, or nothing if there is no file of that name to open.
// A name that is not a regular file (a folder, a FIFO, a device), a file that
// cannot be read, or one too big to be a save answers an empty text, which no
// game accepts; none of these is waited on.
std::optional<std::string> read(const std::filesystem::path& file);

// Puts the bytes in place of the file in one step, or answers false with the
// file and its folder as they were. The new file is written under a name of
// its own beside the save, forced to disk and only then renamed over it; an
// existing save keeps its permissions, one the player may not write is left
// alone, and a link of that name is replaced rather than written through.
bool write(const std::filesystem::path& file, const std::string& bytes);

// Makes a rename in the folder survive a power loss. Answers false if the
// folder could not be made so; a file system that has no such step answers
// true.
bool sync_folder(const std::filesystem::path& folder);

// The name of the n-th new file a process makes beside the save on its way
// to replacing it; it starts with the save's name, so that one left by a
// crash says whose it is.
inline std::filesystem::path temp_beside(const std::filesystem::path& file, unsigned long process,
                                         unsigned long long n)
{
    std::string suffix = ".";
    suffix += std::to_string(process);
    suffix += '-';
    suffix += std::to_string(n % 1000000);
    suffix += ".tmp";
    std::filesystem::path temp = file;
    temp += suffix;
    return temp;
}

// The reply to a resume that found no save, naming where the game looked:
// the folder given, or the current folder when it is empty.
std::string missing_reply(const std::string& file, const std::filesystem::path& folder);

// The reply to a save that write() could not put in place.
std::string write_error(const std::string& file);

// Lets a write beyond the file-size limit fail as an error the save can
// answer, instead of ending the program. Called first thing at start.
void keep_running_past_size_limit();

} // namespace save_file
