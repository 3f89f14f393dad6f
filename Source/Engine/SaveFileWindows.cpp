// The save file on Windows: a resume opens only a file on disk, and a save is
// a new file made with CREATE_NEW beside the old one, flushed, and moved over
// it with write-through, so that the move is on disk when it returns. The
// replies keep their first Windows texts.
#include "SaveFile.h"

#include <windows.h>

namespace fs = std::filesystem;

namespace save_file {
namespace {

// Closes the handle on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

bool write_all(HANDLE file, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        const DWORD chunk = static_cast<DWORD>(bytes.size() - done);
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

// Creates a new file of a name no one else uses, beside the save. CREATE_NEW
// never opens what already holds the name, a link included.
HANDLE create_beside(const fs::path& file, fs::path& temp)
{
    static unsigned made = 0;
    const unsigned long long now = GetTickCount64();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = temp_beside(file, GetCurrentProcessId(), now + made++);
        const HANDLE handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        if (handle != INVALID_HANDLE_VALUE || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS))
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

// Another game resuming may hold the save open for a moment; the move is
// tried again for a short while before it counts as failed.
bool move_over(const fs::path& temp, const fs::path& file)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (attempt == 20 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(10);
    }
}

} // namespace

std::optional<std::string> read(const fs::path& file)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::string();
    Handle in(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (in.get() == INVALID_HANDLE_VALUE)
        return std::nullopt;
    if (GetFileType(in.get()) != FILE_TYPE_DISK)
        return std::string(); // a pipe or a device is not a save, and might wait

    std::string bytes;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(in.get(), buffer, sizeof buffer, &got, nullptr))
            return std::string();
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        if (bytes.size() > Largest)
            return std::string();
    }
}

bool write(const fs::path& file, const std::string& bytes)
{
    // A read-only save was protected on purpose, and a folder is not a save;
    // a link of that name gives way to the new file.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    fs::path temp;
    Handle out(create_beside(file, temp));
    if (out.get() == INVALID_HANDLE_VALUE)
        return false;
    const bool written = write_all(out.get(), bytes) && FlushFileBuffers(out.get());
    const bool closed = out.close();
    if (!written || !closed || !move_over(temp, file)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

// MOVEFILE_WRITE_THROUGH has already put the move on disk.
bool sync_folder(const fs::path&)
{
    return true;
}

// The game's own words for the folder it starts in; a folder the player chose
// is named as given.
std::string missing_reply(const std::string& file, const fs::path& folder)
{
    if (!folder.empty())
        return "Read Error: " + file + " must be in " + folder.string() + ".";
    return "Read Error: " + file + " must be at the same level as the executable.";
}

std::string write_error(const std::string& file)
{
    return "Write Error: " + file + " must have write privileges.";
}

// Windows has no file-size limit signal: a write that cannot be made just fails.
void keep_running_past_size_limit() {}

} // namespace save_file
