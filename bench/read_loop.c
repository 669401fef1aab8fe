/* SPDX-License-Identifier: MIT */
/* The limit of reading a file: read() through a 128 KiB buffer, touching
   nothing of what it reads (bench/run-benchmarks.sh). */
#include <fcntl.h>
#include <unistd.h>
static char buffer[128 * 1024];
int main(int argc, char** argv) {
    int file = open(argv[argc - 1], O_RDONLY);
    while (read(file, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
