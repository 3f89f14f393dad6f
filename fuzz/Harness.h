// What the fuzz harnesses share: stopping with a report that libFuzzer (or
// the replay program) turns into a kept input, a scratch folder for the save
// files, and the front end's way of turning typed bytes into commands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Prints the finding and aborts, which the fuzzer reports as a crash.
[[noreturn]] void finding(const std::string& what);

// Makes a fresh folder in memory (/dev/shm), or else under the system's
// temporary folder, current for the
// rest of the run, and removes it at exit. Called from LLVMFuzzerInitialize,
// which runs before libFuzzer reads its arguments: the corpus folders and the
// file flags among them are first made absolute, so that they still name
// what they named before the move.
void enter_scratch_folder(int* argc, char*** argv);

// The commands the front end would hand to the engine for these typed bytes,
// read as lines: letters go in lower case, a space only after a letter and
// never twice, at most 75 characters, Backspace (8 or 127) takes the last
// one back, a digit replaces the line with its direction's move and hands it
// over at once, a line end hands over what was typed, and every other byte
// is ignored. Empty lines hand over nothing.
std::vector<std::string> front_end_commands(std::string_view bytes);

// How a finding names the command after which it broke: its place in the
// input, from 0, and its text.
std::string command_named(size_t n, const std::string& command);

// Makes these bytes the whole content of the file, created if need be. The
// file is written over in place rather than emptied first: in a memory-backed
// folder that keeps its page instead of freeing it and taking a new one.
void put_file(const std::string& name, std::string_view bytes);

// The bytes of a file, or an empty text if it cannot be read.
std::string file_bytes(const std::string& name);
