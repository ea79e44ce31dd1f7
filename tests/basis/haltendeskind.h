#pragma once
// A second program caught in the middle of its work: a child process runs a task, and where the task
// calls its halt it tells the parent and waits until the parent lets it go on. What it holds (open
// files, locks) it holds meanwhile, as a live program does.

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace verdanto::test {

class Haltendeskind {
public:
    // Runs `aufgabe(halt)` in the child; it ends with 0 when the task returns, 2 on an exception.
    explicit Haltendeskind(const std::function<void(const std::function<void()>& halt)>& aufgabe) {
        if (::pipe(bereit_) != 0 || ::pipe(weiter_) != 0) return;
        pid_ = ::fork();
        if (pid_ != 0) return;
        const std::function<void()> halt = [this] {
            char c = 'h';
            if (::write(bereit_[1], &c, 1) != 1 || ::read(weiter_[0], &c, 1) != 1) ::_exit(3);
        };
        try {
            aufgabe(halt);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ~Haltendeskind() {
        if (pid_ > 0 && !beendet_) fortsetzen();
    }
    Haltendeskind(const Haltendeskind&) = delete;
    Haltendeskind& operator=(const Haltendeskind&) = delete;

    // Waits until the child halts; false when it ended without halting.
    bool angehalten() {
        char c = 0;
        return pid_ > 0 && ::read(bereit_[0], &c, 1) == 1;
    }
    // Lets the child go on and waits for its end: its exit code, -1 when it did not end normally.
    int fortsetzen() {
        beendet_ = true;
        char c = 'w';
        const bool gesagt = ::write(weiter_[1], &c, 1) == 1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        for (int fd : {bereit_[0], bereit_[1], weiter_[0], weiter_[1]})
            ::close(fd);
        return gesagt && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool beendet_ = false;
    int bereit_[2] = {-1, -1};
    int weiter_[2] = {-1, -1};
};

} // namespace verdanto::test
