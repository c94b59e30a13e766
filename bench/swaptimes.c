/* swaptimes.so: preloaded into a program (LD_PRELOAD), it writes the time of every frame the
 * program shows, so that any game can be timed the same way whatever it is written with. It
 * wraps the three calls that show a frame (eglSwapBuffers, glXSwapBuffers, SDL_GL_SwapWindow)
 * and, after each returns, appends a line to the file named by SWAPTIMES_OUT:
 *
 *   swap <monotonic ns since the start> <process CPU ns, every thread, utime + stime>
 *
 * The start is SWAPTIMES_T0 (the wall clock as bash's EPOCHREALTIME gives it, taken just before
 * the program is executed), or the library's loading when it is unset. Other lines:
 *
 *   blank <ns> / shown <ns>   a sampled frame was one colour / was not (frames sampled until one
 *                             is not, at most 600), read from the back buffer before the swap
 *   rss <ns> <kB>             RssAnon, at the first swap after SWAPTIMES_RSS_AT seconds (30)
 *
 * A swap made inside another (SDL's swap calling GLX's) counts once. Each line is one write(), so
 * nothing is lost when the program is killed. Without SWAPTIMES_OUT the library only forwards.
 * Build: cc -O2 -shared -fPIC -o swaptimes.so swaptimes.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The few GL names the blank check needs; their values are GL's and GLES 3's alike. */
#define ST_GL_RGBA 0x1908
#define ST_GL_UNSIGNED_BYTE 0x1401
#define ST_GL_VIEWPORT 0x0BA2
#define ST_GL_PACK_ALIGNMENT 0x0D05
#define ST_GL_PACK_ROW_LENGTH 0x0D02
#define ST_GL_PACK_SKIP_ROWS 0x0D03
#define ST_GL_PACK_SKIP_PIXELS 0x0D04
#define ST_GL_PIXEL_PACK_BUFFER 0x88EB
#define ST_GL_PIXEL_PACK_BUFFER_BINDING 0x88ED
#define ST_GL_READ_FRAMEBUFFER 0x8CA8
#define ST_GL_READ_FRAMEBUFFER_BINDING 0x8CAA

typedef void *(*ProcLookup)(const char *);
typedef void (*GetIntegerv)(unsigned, int *);
typedef void (*ReadPixels)(int, int, int, int, unsigned, unsigned, void *);
typedef void (*PixelStorei)(unsigned, int);
typedef void (*BindBuffer)(unsigned, unsigned);
typedef void (*BindFramebuffer)(unsigned, unsigned);

enum { kMaxSampledFrames = 600, kSampleRows = 16, kMaxRowPixels = 8192 };

static int out_fd = -1;
static int64_t start_ns;
static int64_t rss_at_ns;
static int rss_written;
static int sampled_frames;
static int shown;
static pthread_mutex_t write_lock = PTHREAD_MUTEX_INITIALIZER;
static __thread int swap_depth;

static int64_t clock_ns(clockid_t id) {
  struct timespec ts;
  clock_gettime(id, &ts);
  return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

/* "1767530096.123456" (or with a comma) into nanoseconds; -1 when it is not that. */
static int64_t parse_epoch(const char *text) {
  char *end;
  long long seconds = strtoll(text, &end, 10);
  if (end == text || (*end != '.' && *end != ',')) return -1;
  int64_t fraction = 0;
  int digits = 0;
  for (const char *p = end + 1; *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits)
    fraction = fraction * 10 + (*p - '0');
  for (; digits < 9; ++digits) fraction *= 10;
  return (int64_t)seconds * 1000000000 + fraction;
}

__attribute__((constructor)) static void swaptimes_start(void) {
  const char *out = getenv("SWAPTIMES_OUT");
  start_ns = clock_ns(CLOCK_MONOTONIC);
  if (out == NULL || *out == '\0') return;
  const char *t0 = getenv("SWAPTIMES_T0");
  if (t0 != NULL) {
    int64_t epoch = parse_epoch(t0);
    if (epoch > 0) start_ns -= clock_ns(CLOCK_REALTIME) - epoch;
  }
  const char *rss_at = getenv("SWAPTIMES_RSS_AT");
  rss_at_ns = (int64_t)((rss_at != NULL ? atof(rss_at) : 30.0) * 1e9);
  /* Only the program itself writes: a child it starts inherits the variables, not the file. */
  out_fd = open(out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  unsetenv("LD_PRELOAD");
}

static void write_line(const char *line, size_t length) {
  pthread_mutex_lock(&write_lock);
  ssize_t ignored = write(out_fd, line, length);
  (void)ignored;
  pthread_mutex_unlock(&write_lock);
}

static long rss_anon_kb(void) {
  FILE *status = fopen("/proc/self/status", "r");
  if (status == NULL) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, status) != NULL)
    if (strncmp(line, "RssAnon:", 8) == 0) kb = strtol(line + 8, NULL, 10);
  fclose(status);
  return kb;
}

/* Whether the back buffer about to be shown holds more than one colour, from a few of its rows.
 * Every piece of state it touches is put back as it was. -1 when GL cannot be asked. */
static int frame_has_picture(ProcLookup lookup) {
  GetIntegerv get = (GetIntegerv)lookup("glGetIntegerv");
  ReadPixels read = (ReadPixels)lookup("glReadPixels");
  PixelStorei store = (PixelStorei)lookup("glPixelStorei");
  BindBuffer bind_buffer = (BindBuffer)lookup("glBindBuffer");
  BindFramebuffer bind_framebuffer = (BindFramebuffer)lookup("glBindFramebuffer");
  if (get == NULL || read == NULL || store == NULL) return -1;
  int viewport[4] = {0, 0, 0, 0}, framebuffer = 0, pack_buffer = 0;
  int pack[4][2] = {{ST_GL_PACK_ALIGNMENT, 4}, {ST_GL_PACK_ROW_LENGTH, 0}, {ST_GL_PACK_SKIP_ROWS, 0},
                    {ST_GL_PACK_SKIP_PIXELS, 0}};
  get(ST_GL_VIEWPORT, viewport);
  get(ST_GL_READ_FRAMEBUFFER_BINDING, &framebuffer);
  get(ST_GL_PIXEL_PACK_BUFFER_BINDING, &pack_buffer);
  for (int i = 0; i < 4; ++i) get((unsigned)pack[i][0], &pack[i][1]);
  if ((framebuffer != 0 && bind_framebuffer == NULL) || (pack_buffer != 0 && bind_buffer == NULL))
    return -1;
  if (framebuffer != 0) bind_framebuffer(ST_GL_READ_FRAMEBUFFER, 0);
  if (pack_buffer != 0) bind_buffer(ST_GL_PIXEL_PACK_BUFFER, 0);
  store(ST_GL_PACK_ALIGNMENT, 4);
  store(ST_GL_PACK_ROW_LENGTH, 0);
  store(ST_GL_PACK_SKIP_ROWS, 0);
  store(ST_GL_PACK_SKIP_PIXELS, 0);

  static uint32_t row[kMaxRowPixels];
  int width = viewport[2] < kMaxRowPixels ? viewport[2] : kMaxRowPixels;
  int height = viewport[3];
  int picture = 0, have_first = 0;
  uint32_t first = 0;
  for (int r = 0; r < kSampleRows && width > 0 && height > 0 && !picture; ++r) {
    int y = viewport[1] + (int)((2 * r + 1) * (int64_t)height / (2 * kSampleRows));
    memset(row, 0, (size_t)width * sizeof row[0]);
    read(viewport[0], y, width, 1, ST_GL_RGBA, ST_GL_UNSIGNED_BYTE, row);
    if (!have_first) first = row[0], have_first = 1;
    for (int x = 0; x < width && !picture; ++x) picture = row[x] != first;
  }

  for (int i = 0; i < 4; ++i) store((unsigned)pack[i][0], pack[i][1]);
  if (pack_buffer != 0) bind_buffer(ST_GL_PIXEL_PACK_BUFFER, (unsigned)pack_buffer);
  if (framebuffer != 0) bind_framebuffer(ST_GL_READ_FRAMEBUFFER, (unsigned)framebuffer);
  return picture;
}

/* Called around the real swap: before it (sample the frame), after it (record the time). */
static void before_swap(ProcLookup lookup) {
  if (out_fd < 0 || swap_depth != 1 || shown || sampled_frames >= kMaxSampledFrames ||
      lookup == NULL)
    return;
  int picture = frame_has_picture(lookup);
  if (picture < 0) {
    sampled_frames = kMaxSampledFrames;
    return;
  }
  ++sampled_frames;
  char line[64];
  int n = snprintf(line, sizeof line, "%s %lld\n", picture ? "shown" : "blank",
                   (long long)(clock_ns(CLOCK_MONOTONIC) - start_ns));
  write_line(line, (size_t)n);
  shown = picture;
}

static void after_swap(void) {
  if (out_fd < 0 || swap_depth != 1) return;
  int64_t now = clock_ns(CLOCK_MONOTONIC) - start_ns;
  char line[96];
  int n = snprintf(line, sizeof line, "swap %lld %lld\n", (long long)now,
                   (long long)clock_ns(CLOCK_PROCESS_CPUTIME_ID));
  write_line(line, (size_t)n);
  if (!rss_written && now >= rss_at_ns) {
    rss_written = 1;
    n = snprintf(line, sizeof line, "rss %lld %ld\n", (long long)now, rss_anon_kb());
    write_line(line, (size_t)n);
  }
}

static void *next_symbol(const char *name) {
  void *symbol = dlsym(RTLD_NEXT, name);
  if (symbol == NULL) {
    fprintf(stderr, "swaptimes: no %s to forward to\n", name);
    abort();
  }
  return symbol;
}

static ProcLookup lookup_in(const char *library, const char *function) {
  void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  void *symbol = handle != NULL ? dlsym(handle, function) : NULL;
  if (symbol == NULL) symbol = dlsym(RTLD_DEFAULT, function);
  return (ProcLookup)symbol;
}

unsigned eglSwapBuffers(void *display, void *surface) {
  static unsigned (*real)(void *, void *);
  static ProcLookup lookup;
  if (real == NULL) real = (unsigned (*)(void *, void *))next_symbol("eglSwapBuffers");
  if (lookup == NULL) lookup = (ProcLookup)lookup_in("libEGL.so.1", "eglGetProcAddress");
  ++swap_depth;
  before_swap(lookup);
  unsigned result = real(display, surface);
  after_swap();
  --swap_depth;
  return result;
}

void glXSwapBuffers(void *display, unsigned long drawable) {
  static void (*real)(void *, unsigned long);
  static ProcLookup lookup;
  if (real == NULL) real = (void (*)(void *, unsigned long))next_symbol("glXSwapBuffers");
  if (lookup == NULL) lookup = (ProcLookup)lookup_in("libGL.so.1", "glXGetProcAddressARB");
  ++swap_depth;
  before_swap(lookup);
  real(display, drawable);
  after_swap();
  --swap_depth;
}

void SDL_GL_SwapWindow(void *window) {
  static void (*real)(void *);
  static ProcLookup lookup;
  if (real == NULL) real = (void (*)(void *))next_symbol("SDL_GL_SwapWindow");
  if (lookup == NULL) lookup = (ProcLookup)next_symbol("SDL_GL_GetProcAddress");
  ++swap_depth;
  before_swap(lookup);
  real(window);
  after_swap();
  --swap_depth;
}
