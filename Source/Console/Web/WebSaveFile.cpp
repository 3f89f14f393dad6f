// The save file in a browser: the page keeps the saves (in IndexedDB, and in
// its own memory where the browser stores nothing), so a read and a write
// are each one question to the page, answered within a few seconds however
// the browser's storage behaves. A write answers true only once the browser
// has confirmed that the save is stored; a save it could not store is kept
// by the page until it closes, and the reply says so.
#include "SaveFile.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
// Answers the save's size with its bytes in a buffer at *out (freed by the
// caller), or -1 when the page holds no save of that name.
EM_ASYNC_JS(int, page_read_save, (const char* name, char** out), {
    const bytes = await Module.page.readSave(UTF8ToString(name));
    if (!bytes)
        return -1;
    const at = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, at);
    HEAPU32[out >> 2] = at;
    return bytes.length;
});

// Answers 1 once the browser has stored the bytes, 0 otherwise.
EM_ASYNC_JS(int, page_write_save, (const char* name, const char* data, int size), {
    const stored = await Module.page.writeSave(UTF8ToString(name), HEAPU8.slice(data, data + size));
    return stored ? 1 : 0;
});
// clang-format on

namespace fs = std::filesystem;

namespace save_file {

std::optional<std::string> read(const fs::path& file)
{
    char* bytes = nullptr;
    const int size = page_read_save(file.filename().c_str(), &bytes);
    if (size < 0)
        return std::nullopt;
    std::string text;
    if (static_cast<size_t>(size) <= Largest)
        text.assign(bytes, static_cast<size_t>(size));
    std::free(bytes);
    return text;
}

bool write(const fs::path& file, const std::string& bytes)
{
    return page_write_save(file.filename().c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

bool sync_folder(const fs::path&)
{
    return true;
}

std::string missing_reply(const std::string& file, const fs::path&)
{
    return "Read Error: " + file + " must be in this browser's storage.";
}

std::string write_error(const std::string& file)
{
    return "Write Error: the browser did not store " + file + "; kept until the page closes.";
}

void keep_running_past_size_limit() {}

} // namespace save_file
