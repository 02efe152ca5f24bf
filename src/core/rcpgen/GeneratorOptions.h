#pragma once

namespace quillane {

// The settings the generator reads; the caller fills it from the settings record.
struct GeneratorOptions {
    // Section "Compiler", key Pilrc2x: target PilRC 2.x rather than PilRC 1.5.
    bool pilrc2x = true;
};

} // namespace quillane
