/* SPDX-License-Identifier: MIT */
/* What the console example game's system calls alone cost: the same calls
   that digitcon makes for it (the load's ten, the closed-pipe guard, two
   writes and a read), and nothing else (bench/run-benchmarks.sh). Keep it
   in step with digitcon's strace. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
static char file_buffer[128 * 1024], input_buffer[128 * 1024];
int main(int argc, char** argv) {
    struct stat info;
    signal(SIGPIPE, SIG_IGN);
    stat(argv[argc - 1], &info);
    int file = open(argv[argc - 1], O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    flock(file, LOCK_SH | LOCK_NB);
    fcntl(file, F_SETSIG, SIGURG);
    fcntl(file, F_SETLEASE, F_RDLCK);
    fstat(file, &info);
    read(file, file_buffer, sizeof file_buffer);
    fstat(file, &info);
    fcntl(file, F_SETLEASE, F_UNLCK);
    close(file);
    write(1, file_buffer, 2109);
    read(0, input_buffer, sizeof input_buffer);
    write(1, file_buffer, 1253);
    return 0;
}
