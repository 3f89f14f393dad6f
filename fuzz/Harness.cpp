// The shared pieces of the fuzz harnesses.
#include "Harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Set once by enter_scratch_folder before it registers remove_scratch, which reads it at exit.
fs::path scratch;

void remove_scratch()
{
    // The error_code overload reports failure without throwing; an exception leaving an exit
    // handler would end in std::terminate.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

// Memory-backed where the system has such a folder: the command fuzzers save
// and resume many times an input, and a save is forced to the disk.
fs::path scratch_parent()
{
    const fs::path memory = "/dev/shm";
    std::error_code failed;
    // Making an entry in a folder takes both write and search permission on it, hence the two
    // bits.
    if (fs::is_directory(memory, failed) && access(memory.c_str(), W_OK | X_OK) == 0)
        return memory;
    return fs::temp_directory_path();
}

// Direction words in the order of the keypad digits 0 to 9.
const char* const digit_move[10] = {"d", "sw", "s", "se", "w", "u", "e", "nw", "n", "ne"};

} // namespace

void finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    // abort runs no atexit handlers, so remove_scratch is not called on this way out.
    std::abort();
}

void enter_scratch_folder(int* argc, char*** argv)
{
    // Static because *argv points into both after this function returns.
    static std::vector<std::string> kept;
    static std::vector<char*> pointers;
    const char* const file_flags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir="};
    kept.assign(*argv, *argv + *argc);
    for (size_t n = 1; n < kept.size(); ++n) {
        std::string& arg = kept[n];
        if (arg.empty())
            continue;
        if (arg[0] != '-') {
            arg = fs::absolute(arg).string();
            continue;
        }
        // Only a relative, non-empty value is rewritten: run from /work, "-dict=words" becomes
        // "-dict=/work/words", while "-dict=" stays as it is.
        for (std::string flag : file_flags)
            if (arg.rfind(flag, 0) == 0 && arg.size() > flag.size() && arg[flag.size()] != '/')
                arg = flag + fs::absolute(arg.substr(flag.size())).string();
    }
    // Pointers are taken only once every string has its final text, since an assignment may move a
    // string's storage.
    pointers.clear();
    for (std::string& arg : kept)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();

    // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
    std::string pattern = (scratch_parent() / "skarnwick-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        finding("no scratch folder could be made");
    scratch = pattern;
    fs::current_path(scratch);
    std::atexit(remove_scratch);
}

std::vector<std::string> front_end_commands(std::string_view bytes)
{
    std::vector<std::string> commands;
    std::string line;
    // "Go  N\r\n5" gives "go n" and "u": the second space is dropped, the CR hands over the line,
    // the LF finds it empty, and 5 picks digit_move[5].
    for (char c : bytes) {
        const auto ch = static_cast<unsigned char>(c);
        if (ch == '\n' || ch == '\r') {
            if (!line.empty())
                commands.push_back(line);
            line.clear();
        } else if (ch == 8 || ch == 127) {
            if (!line.empty())
                line.pop_back();
        } else if (ch >= '0' && ch <= '9') {
            commands.push_back(digit_move[ch - '0']);
            // Tested after line ends, Backspace and digits, so those still work on a full line.
            line.clear();
        } else if (line.size() < 75) {
            if (ch >= 'A' && ch <= 'Z')
                line += static_cast<char>(ch - 'A' + 'a');
            else if (ch >= 'a' && ch <= 'z')
                line += c;
            else if (ch == ' ' && !line.empty() && line.back() != ' ')
                line += ' ';
        }
    }
    // Text left without a line end still counts as a command.
    if (!line.empty())
        commands.push_back(line);
    return commands;
}

std::string command_named(size_t n, const std::string& command)
{
    return "command " + std::to_string(n) + " \"" + command + "\"";
}

void put_file(const std::string& name, std::string_view bytes)
{
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        finding("the save file could not be written: " + name);
    size_t done = 0;
    // pwrite may take fewer bytes than asked, so the loop goes on from done; a result of 0 counts
    // as failure, or it could spin forever.
    while (done < bytes.size()) {
        const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0)
            finding("the save file could not be written: " + name);
        done += static_cast<size_t>(n);
    }
    // Without O_TRUNC a longer old file keeps its tail: 100 bytes written over 300 would leave 200
    // stale ones.
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        finding("the save file could not be written: " + name);
    close(fd);
}

std::string file_bytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
