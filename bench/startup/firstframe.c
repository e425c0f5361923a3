/* firstframe: starts a program on the current X display and reports, from the moment it is
 * started, the seconds until the screen first shows anything and until it first shows the
 * program's complete first screen, and the program's peak resident memory once the wait is over.
 *
 *   firstframe [--wait SECONDS] [--step PIXELS] [--slack FRACTION] [--log FILE] -- PROGRAM ARGS...
 *
 * The screen (the root window, black before the program draws) is read every few milliseconds
 * on a grid of points `step` pixels apart. "Complete" is judged against the second half of the
 * wait, when the program has long settled: each grid point collects the colours it shows then
 * (an animated point collects several). The first complete frame is the first one in which all
 * but `slack` of the points show one of their settled colours: a picture, a label or a panel
 * still missing shows as a patch of points that do not.
 *
 * Prints one line: first_pixels_s=... first_frame_s=... peak_rss_kb=... poll_ms=...
 * (first_frame_s=none if no frame was complete). The program's output goes to the --log file
 * (default /dev/null). Exits 1 if the program ended before the wait was over, 2 on bad usage or
 * without a display. Times are taken when a grab of the screen returned, so they are late by at
 * most one poll: poll_ms is the mean time between two grabs. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxColours = 16, kNear = 10 };   /* colours per point; a channel this close is the same */

typedef struct {
    double t;          /* seconds since the program was started */
    uint32_t *px;      /* the grid's colours, 0xRRGGBB */
} Poll;

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static void sleepMs(int ms) {
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

/* One channel of a pixel as 0..255, whatever the visual's masks. */
static uint32_t channel(unsigned long v, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long top = mask >> shift;
    return (uint32_t)(((v & mask) >> shift) * 255 / top);
}

static int near(uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8) {
        int d = (int)((a >> s) & 255) - (int)((b >> s) & 255);
        if (d > kNear || d < -kNear) return 0;
    }
    return 1;
}

/* VmHWM (peak resident set, kB) of one process, or -1. */
static long peakRss(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f) return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0) kb = atol(line + 6);
    fclose(f);
    return kb;
}

/* The largest peak of the processes in the program's process group (it and any helpers). */
static long groupPeakRss(pid_t group) {
    long most = peakRss(group);
    DIR *d = opendir("/proc");
    if (!d) return most;
    struct dirent *e;
    while ((e = readdir(d))) {
        pid_t pid = (pid_t)atoi(e->d_name);
        if (pid <= 0 || pid == group) continue;
        char path[64];
        snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
        FILE *f = fopen(path, "r");
        if (!f) continue;
        /* pid (comm) state ppid pgrp: comm may hold spaces, so read past the last ')' */
        char buf[512];
        size_t n = fread(buf, 1, sizeof buf - 1, f);
        fclose(f);
        buf[n] = 0;
        char *close = strrchr(buf, ')');
        int ppid, pgrp;
        char state;
        if (close && sscanf(close + 1, " %c %d %d", &state, &ppid, &pgrp) == 3 && pgrp == (int)group) {
            long kb = peakRss(pid);
            if (kb > most) most = kb;
        }
    }
    closedir(d);
    return most;
}

static void stop(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return;
        sleepMs(20);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

static void usage(void) {
    fprintf(stderr, "usage: firstframe [--wait SECONDS] [--step PIXELS] [--slack FRACTION] [--log FILE] -- PROGRAM ARGS...\n");
    exit(2);
}

int main(int argc, char **argv) {
    double wait = 10, slack = 0.005;
    int step = 8, a = 1;
    const char *log = "/dev/null";
    for (; a < argc && strcmp(argv[a], "--") != 0; ++a) {
        if (a + 1 >= argc) usage();
        if (strcmp(argv[a], "--wait") == 0) wait = atof(argv[++a]);
        else if (strcmp(argv[a], "--step") == 0) step = atoi(argv[++a]);
        else if (strcmp(argv[a], "--slack") == 0) slack = atof(argv[++a]);
        else if (strcmp(argv[a], "--log") == 0) log = argv[++a];
        else usage();
    }
    if (a + 1 >= argc || wait <= 0 || step <= 0 || slack < 0) usage();
    char **program = argv + a + 1;

    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "firstframe: no X display (DISPLAY=%s)\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XWindowAttributes wa;
    XGetWindowAttributes(dpy, root, &wa);
    size_t points = 0;
    for (int y = step / 2; y < wa.height; y += step)
        for (int x = step / 2; x < wa.width; x += step) ++points;

    size_t cap = 1024, count = 0;
    Poll *polls = malloc(cap * sizeof *polls);
    double t0 = now();
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        setpgid(0, 0);   /* its own group, so that it and its helpers can be stopped together */
        int out = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
            close(out);
        }
        execvp(program[0], program);
        _exit(127);
    }
    setpgid(pid, pid);

    int ended = 0;
    while (now() - t0 < wait) {
        XImage *im = XGetImage(dpy, root, 0, 0, (unsigned)wa.width, (unsigned)wa.height, AllPlanes, ZPixmap);
        double t = now() - t0;
        if (im) {
            if (count == cap) polls = realloc(polls, (cap *= 2) * sizeof *polls);
            uint32_t *px = malloc(points * sizeof *px);
            size_t k = 0;
            for (int y = step / 2; y < wa.height; y += step)
                for (int x = step / 2; x < wa.width; x += step) {
                    unsigned long v = XGetPixel(im, x, y);
                    px[k++] = channel(v, im->red_mask) << 16 | channel(v, im->green_mask) << 8 | channel(v, im->blue_mask);
                }
            XDestroyImage(im);
            polls[count].t = t;
            polls[count].px = px;
            ++count;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = 1;
            break;
        }
        sleepMs(5);
    }
    long rss = ended ? -1 : groupPeakRss(pid);
    if (!ended) stop(pid);
    XCloseDisplay(dpy);
    if (ended) {
        fprintf(stderr, "firstframe: %s ended %.2f s after it started\n", program[0], now() - t0);
        return 1;
    }

    /* The settled colours of each point: those it shows in the second half of the wait. */
    uint32_t *settled = malloc(points * kMaxColours * sizeof *settled);
    int *known = calloc(points, sizeof *known);   /* colours kept; > kMaxColours: any colour */
    for (size_t p = 0; p < count; ++p) {
        if (polls[p].t < wait / 2) continue;
        for (size_t i = 0; i < points; ++i) {
            if (known[i] > kMaxColours) continue;
            uint32_t c = polls[p].px[i];
            int seen = 0;
            for (int j = 0; j < known[i] && !seen; ++j) seen = near(settled[i * kMaxColours + j], c);
            if (seen) continue;
            if (known[i] == kMaxColours) known[i] = kMaxColours + 1;
            else settled[i * kMaxColours + known[i]++] = c;
        }
    }
    double firstPixels = -1, firstFrame = -1;
    size_t allowed = (size_t)(slack * (double)points);
    for (size_t p = 0; p < count && firstFrame < 0; ++p) {
        const uint32_t *px = polls[p].px;
        if (firstPixels < 0)
            for (size_t i = 1; i < points; ++i)
                if (px[i] != px[0]) {
                    firstPixels = polls[p].t;
                    break;
                }
        size_t off = 0;
        for (size_t i = 0; i < points && off <= allowed; ++i) {
            if (known[i] > kMaxColours) continue;
            int match = 0;
            for (int j = 0; j < known[i] && !match; ++j) match = near(settled[i * kMaxColours + j], px[i]);
            off += !match;
        }
        if (off <= allowed) firstFrame = polls[p].t;
    }
    if (firstPixels < 0) printf("first_pixels_s=none ");
    else printf("first_pixels_s=%.3f ", firstPixels);
    if (firstFrame < 0) printf("first_frame_s=none ");
    else printf("first_frame_s=%.3f ", firstFrame);
    printf("peak_rss_kb=%ld poll_ms=%.1f\n", rss, count > 1 ? 1000 * (polls[count - 1].t - polls[0].t) / (double)(count - 1) : 0.0);
    for (size_t p = 0; p < count; ++p) free(polls[p].px);
    free(polls);
    free(settled);
    free(known);
    return 0;
}
