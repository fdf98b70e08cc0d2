// Why OPEN FILE could not read an input file (the analysis and the graphics input file alike), or why it
// refuses an analysis input file that the solver would read otherwise, where in the file it happened, and
// the message that tells the user so in the window's language. A failed read loads nothing: the window
// stays as it was.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/data_entry/language.h"

namespace torvi::data_entry {

enum class ReadProblem {
    CannotRead,         // the system would not open or read the file (systemError)
    TooLarge,           // larger than any input file the windows can hold (size, limit)
    EndsEarly,          // the file ends before its counts' data are complete
    NotANumber,         // field is not a number as a whole
    NotAWholeNumber,    // field, a count, has a fraction
    OutOfRange,         // field, a count or a layer number, lies outside -32768 .. 32767
    CountOverLimit,     // field, a count, is above what the window holds (limit)
    RoundsPastLargest,  // field, a number, rounds past the largest double in the 15 digits of its cell
    // The solver would read the file otherwise than the window (the analysis input file): at line, the
    // window takes the item of part and index, and the solver...
    SolverOtherLines,       // ... takes it from lines solverLine to solverLastLine
    SolverEndsEarly,        // ... meets the end of the file before it has it whole
    SolverNotANumber,       // ... cannot read field as a number
    SolverNotAWholeNumber,  // ... cannot read field as a whole number (a count, a layer number)
    SolverOtherValues       // ... takes it from the same lines with other values
};

// What the failed field belongs to.
enum class FilePart {
    Labels,       // a label line
    ResultNames,  // the names of the two result files (analysis input file)
    Counts,       // index: 1 the layer count, 2 the load count, 3 the point count
    Layer,        // index: the layer
    Load,         // index: the load
    Point         // index: the point of interest
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::CannotRead;
    std::size_t line = 0;  // 1-based line of the file; 0 for a problem of the whole file. EndsEarly: the
                           // line where the missing item belongs, past the file's last line or on it
    FilePart part = FilePart::Labels;
    int index = 0;
    std::string field;         // the field's text as the file holds it
    std::uintmax_t size = 0;   // TooLarge: the file's size in bytes; 0 when the system does not give it
    std::uintmax_t limit = 0;  // TooLarge: the largest size read; CountOverLimit: the count's limit
    int systemError = 0;       // CannotRead: the system's error number
    std::size_t solverLine = 0, solverLastLine = 0;  // SolverOtherLines: the lines the solver takes
};

// The message as UTF-8: a headline naming the file (fileName: bytes as the file system gives them),
// then, on a line of its own, the line, the part and what was wrong; in the language. Example:
//   THE INPUT FILE COULD NOT BE READ: road.eva
//   LINE 10 (LAYER 1): "3o00" IS NOT A NUMBER.
std::string readFailureText(const ReadFailure& failure, const std::string& fileName, Language language);

}  // namespace torvi::data_entry
