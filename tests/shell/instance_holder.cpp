// Takes the single-instance lock of the program folder given as its argument
// and says what came of it on its standard output: "held" (the lock is
// taken), "unlocked" (it may start, without a lock), "refused" (another copy
// holds it) or "blocked" (something in the lock file's place keeps it out).
// One that may start then waits until it is killed, so that a test can see
// the lock from another process and see what a killed process leaves behind.

#include "shell/SingleInstance.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    shell::SingleInstance lock(QString::fromLocal8Bit(argv[1]));
    const bool started = lock.acquire();
    const char *answer = started ? (lock.isLocked() ? "held" : "unlocked")
                                 : (lock.obstacle() == shell::LockObstacle::None ? "refused" : "blocked");
    std::puts(answer);
    std::fflush(stdout);
    if (!started)
        return 1;
    for (;;)
        ::pause();
}
