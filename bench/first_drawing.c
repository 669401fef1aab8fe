// SPDX-License-Identifier: MIT
/* first_drawing PROGRAM [ARG...]: starts PROGRAM on the X display and prints
 * the milliseconds from just before its exec to the first drawing into any
 * window of the display, as the X server's DAMAGE extension reports it,
 * followed by the size of the first window mapped on the root:
 *
 *   52.318 687x420
 *
 * Then it ends PROGRAM with SIGTERM and waits for it (under callgrind this
 * writes the instruction counts up to that moment). The program itself is
 * not changed or asked to do anything; only one program may draw on the
 * display while this runs, which a private Xvfb guarantees.
 *
 * Damage on the root window with raw rectangles sees every drawing that
 * reaches the screen, in any window; windows that Qt maps have no background,
 * so mapping one draws nothing and the first report is the program's paint.
 *
 * Exit status: 0 after a measurement, 1 if the program ended or 120 s passed
 * without drawing, 2 on a usage or set-up error. */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { TimeoutMs = 120000 };

static double NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

static void EndChild(pid_t child) {
    kill(child, SIGTERM);
    while (waitpid(child, NULL, 0) < 0 && errno == EINTR) {
    }
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_drawing PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "first_drawing: cannot open the X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "first_drawing: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    /* Anything reported before the start is not the program's. */
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        perror("first_drawing: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        perror("first_drawing: exec");
        _exit(127);
    }

    Window mapped = None;
    double drawn = -1.0;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (drawn < 0.0) {
        while (drawn < 0.0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped == None) {
                mapped = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify) {
                drawn = NowMs();
            }
        }
        if (drawn >= 0.0) {
            break;
        }
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "first_drawing: %s ended without drawing\n", argv[1]);
            return 1;
        }
        if (NowMs() - start > TimeoutMs) {
            fprintf(stderr, "first_drawing: %s drew nothing within %d s\n", argv[1],
                    TimeoutMs / 1000);
            EndChild(child);
            return 1;
        }
        poll(&connection, 1, 100);
    }

    int width = 0;
    int height = 0;
    if (mapped != None) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, mapped, &attributes)) {
            width = attributes.width;
            height = attributes.height;
        }
    }
    EndChild(child);
    printf("%.3f %dx%d\n", drawn - start, width, height);
    XCloseDisplay(display);
    return 0;
}
