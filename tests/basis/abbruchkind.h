#pragma once
// A program killed in the middle of its work: a child process runs a task, and a disturbance set on
// the writer it uses ends the child before a chosen write, as a kill would end a program there.
// Nothing runs after `_exit`: the folder holds what the task left at that write, and the system lets
// go of the child's locks as it lets go of a killed program's. The parent then looks at what is left.

#include <cstddef>
#include <system_error>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace verdanto::test {

// A disturbance for a writer's test hook (the record journal's, the file replacement's: whatever
// arguments it passes) that ends the process with 0 before its `nummer`-th write and lets every
// other write go through.
class Abbruchvor {
public:
    explicit Abbruchvor(std::size_t nummer) : nummer_(nummer) {}
    template <class... Angaben> std::error_code operator()(const Angaben&...) {
        if (++zähler_ == nummer_) ::_exit(0);
        return {};
    }

private:
    std::size_t nummer_;
    std::size_t zähler_ = 0;
};

// Runs `aufgabe` in a child process and returns the child's exit code, -1 when it did not end by
// itself. The child ends with what the task returns (0 for a task that returns nothing), with 2
// when it throws, or with 0 where an Abbruchvor ends it.
template <class Aufgabe> int imkindausführen(Aufgabe aufgabe) {
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        try {
            if constexpr (std::is_void_v<decltype(aufgabe())>) {
                aufgabe();
                ::_exit(0);
            } else {
                ::_exit(static_cast<int>(aufgabe()));
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace verdanto::test
