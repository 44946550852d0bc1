// Takes the single-instance lock of the program folder given as its argument
// and says so on its standard output ("held" or "refused"); a holder then
// waits until it is killed, so that a test can see the lock from another
// process and see what a killed process leaves behind.

#include "shell/SingleInstance.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    shell::SingleInstance lock(QString::fromLocal8Bit(argv[1]));
    const bool held = lock.acquire();
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    if (!held)
        return 1;
    for (;;)
        ::pause();
}
