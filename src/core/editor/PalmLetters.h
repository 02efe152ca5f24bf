#pragma once

namespace quillane {

// Letters of the Palm character set beyond ASCII (the Windows-1252 layout): the accented
// Latin letters, Š Œ Ž Ÿ ƒ ª µ º and their small forms. Symbols, the no-break space,
// quotes, superscript digits and the Palm-only card suits and command stroke are not
// letters.
bool IsPalmLetter(char c);
bool IsPalmLetterOrDigit(char c);

// The capital of a Palm letter; every other byte unchanged. ß, µ and ƒ have no capital in
// the set and stay as they are.
char UpperPalmLetter(char c);

} // namespace quillane
