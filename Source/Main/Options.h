// The command line: the options each game program takes, read once the world
// is built (so the title is known) and before any console is opened.
#pragma once

#include <iosfwd>
#include <optional>

struct Options {
    enum class Mode { Automatic, Plain, Reader };
    Mode mode = Mode::Automatic;
};

// Reads the arguments into options and makes the save folder they name ready,
// setting save_folder. Answers an exit status when the program must end at
// once: 0 after --help or --version (printed to out), 2 after an error
// (reported on err, with the usage after a mistake in the command line).
std::optional<int> read_options(int argc, const char* const* argv, Options& options,
                                std::ostream& out, std::ostream& err);
