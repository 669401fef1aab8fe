/* SPDX-License-Identifier: MIT */
/* The limit of skipping a line: read() through a 128 KiB buffer, as the
   bare loop does, and the C library's memchr looking for a line end in
   each block read (bench/run-benchmarks.sh). */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
static char buffer[128 * 1024];
/* Where the last search ended; volatile, so that no search is left out. */
static const void* volatile found;
int main(int argc, char** argv) {
    int file = open(argv[argc - 1], O_RDONLY);
    ssize_t got;
    while ((got = read(file, buffer, sizeof buffer)) > 0) {
        found = memchr(buffer, '\n', (size_t)got);
    }
    return 0;
}
