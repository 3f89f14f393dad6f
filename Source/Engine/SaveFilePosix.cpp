// The save file on POSIX systems: a resume looks at what holds the name
// before opening it, and a save is a new file made exclusively beside the old
// one, synced, renamed over it, and the folder synced after. Nothing here
// follows a link it did not mean to, and nothing but the save is left behind.
#include "SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>


namespace fs = std::filesystem;

namespace save_file {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Linux closes the descriptor even when close() is interrupted.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

bool write_all(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // EFBIG past the file-size limit, ENOSPC, EIO
        done += static_cast<size_t>(n);
    }
    return true;
}

bool sync(int fd)
{
    while (::fsync(fd) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

fs::path folder_of(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// What holds the save's name now decides whether it may be replaced and with
// which permissions.
struct Standing {
    bool replaceable = true;
    bool keep_mode = false; // else those of an ordinary new file
    mode_t mode = 0;
};

Standing standing(const fs::path& file)
{
    struct stat now{};
    if (::lstat(file.c_str(), &now) != 0)
        return {errno == ENOENT, false, 0};
    if (S_ISLNK(now.st_mode))
        return {}; // the link itself gives way; what it points at is not the save
    if (!S_ISREG(now.st_mode))
        return {false, false, 0}; // a folder, FIFO or device is someone's, not a save
    // A save the player may not write to was protected on purpose: the reply
    // says so. (The program is never set-user-ID, so access() asks about the
    // player.) Root may write anything, so a save no one may write counts as
    // protected for root too.
    if (::access(file.c_str(), W_OK) != 0 || (now.st_mode & 0222) == 0)
        return {false, false, 0};
    return {true, true, static_cast<mode_t>(now.st_mode & 0777)};
}

// Creates a new file of a name no one else uses, beside the save: exclusive
// creation never opens an existing file, nor follows a link planted in its
// way. The umask applies to 0666 as for any new file. Answers -1 if none can
// be made.
int create_beside(const fs::path& file, fs::path& temp)
{
    static unsigned made = 0;
    const auto now = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temp_beside(file, static_cast<unsigned long>(::getpid()), now + made++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::optional<std::string> read(const fs::path& file)
{
    // Look before opening: opening a FIFO waits for a writer, and opening a
    // device may do anything. O_NONBLOCK and the second look cover a name
    // that changes in between.
    struct stat named{};
    if (::stat(file.c_str(), &named) != 0)
        return std::nullopt;
    if (!S_ISREG(named.st_mode))
        return std::string();
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0)
        return std::nullopt;
    struct stat opened{};
    if (::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return std::string();

    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::string();
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > Largest)
            return std::string();
    }
}

bool write(const fs::path& file, const std::string& bytes)
{
    const Standing old = standing(file);
    if (!old.replaceable)
        return false;
    fs::path temp;
    Descriptor out(create_beside(file, temp));
    if (out.get() < 0)
        return false; // nothing was made, and the folder may be someone else's
    const bool written = (!old.keep_mode || ::fchmod(out.get(), old.mode) == 0)
                         && write_all(out.get(), bytes) && sync(out.get());
    const bool closed = out.close();
    if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return sync_folder(folder_of(file));
}

bool sync_folder(const fs::path& folder)
{
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder the player may write but not read cannot be synced by them;
    // the file itself already is on disk.
    if (dir.get() < 0)
        return true;
    // Some file systems have no such step and say so with EINVAL.
    return sync(dir.get()) || errno == EINVAL;
}

std::string missing_reply(const std::string& file, const fs::path& folder)
{
    const std::string where = folder.empty() ? "the current folder" : folder.string();
    return "Read Error: " + file + " must be in " + where + ".";
}

std::string write_error(const std::string& file)
{
    return "Write Error: " + file + " must have write privileges.";
}

void keep_running_past_size_limit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace save_file
