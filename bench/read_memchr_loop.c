/* SPDX-License-Identifier: MIT */
/* The limit of skipping a line: read() through a 128 KiB buffer, as the
   bare loop does, and the C library's memchr looking for a line end in
   each block read (bench/run-benchmarks.sh). */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
static char buffer[128 * 1024];
int main(int argc, char** argv) {
    int file = open(argv[argc - 1], O_RDONLY);
    ssize_t got;
    long ends = 0;
    while ((got = read(file, buffer, sizeof buffer)) > 0) {
        ends += memchr(buffer, '\n', (size_t)got) != NULL;
    }
    /* The count is used, so that the search is not left out. */
    return ends < 0;
}
