#pragma once
#include <string>

#include "formats/io/Console.h"

// Keeps what the engine writes to its console while in scope, in place of
// the standard streams, split by the stream each text was meant for.
class ConsoleCapture {
public:
    ConsoleCapture() : previous_(Console::GetSink()), outer_(Active()) {
        Active() = this;
        Console::SetSink(&Keep);
    }
    ~ConsoleCapture() {
        Active() = outer_;
        Console::SetSink(previous_);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // What was meant for standard output, and for standard error.
    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    // Forgets what was kept so far.
    void Clear() {
        out_.clear();
        err_.clear();
    }

private:
    static ConsoleCapture*& Active() {
        static ConsoleCapture* active = nullptr;
        return active;
    }
    static void Keep(ConsoleLevel, ConsoleStream stream, const char* text) {
        (stream == ConsoleStream::Out ? Active()->out_ : Active()->err_) += text;
    }

    Console::Sink previous_;
    ConsoleCapture* outer_;
    std::string out_;
    std::string err_;
};
