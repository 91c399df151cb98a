#include "pictures/metafilebudget.h"

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelvarino {

namespace {

// The name the toolkit gives the threads of its pools.
constexpr char PooledThreadName[] = "Thread (pooled)\n";

// Reads a small file of /proc whole into `buffer`; its length, or -1.
qsizetype readProcFile(const char *path, char *buffer, qsizetype size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t length = ::read(fd, buffer, size_t(size - 1));
    ::close(fd);
    if (length < 0)
        return -1;
    buffer[length] = '\0';
    return length;
}

// The processor time of the toolkit's pooled threads of this process, the
// reading thread itself left out (it may be one of them).
qint64 pooledThreadsNanoseconds()
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return 0;
    const long self = long(::gettid());
    qint64 total = 0;
    while (const dirent *entry = ::readdir(tasks)) {
        const long tid = std::strtol(entry->d_name, nullptr, 10);
        if (tid <= 0 || tid == self)
            continue;
        char path[64], text[128];
        std::snprintf(path, sizeof path, "/proc/self/task/%ld/comm", tid);
        if (readProcFile(path, text, sizeof text) < 0 || std::strcmp(text, PooledThreadName) != 0)
            continue;
        // The first field: the nanoseconds the thread has run.
        std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", tid);
        if (readProcFile(path, text, sizeof text) > 0)
            total += std::strtoll(text, nullptr, 10);
    }
    ::closedir(tasks);
    return total;
}

} // namespace

MetafileBudget::MetafileBudget() : start_(threadsNanoseconds()) {}

qint64 MetafileBudget::threadsNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec + pooledThreadsNanoseconds();
}

bool MetafileBudget::spend(double work)
{
    // A sum that is not a number can only come from a broken count: refused.
    const double counted = work >= 0 ? work : MetafileLimits::MaxWork + 1;
    spent_ += counted;
    return progress(counted) && spent_ <= MetafileLimits::MaxWork;
}

bool MetafileBudget::progress(double work)
{
    sinceReading_ += work;
    if (sinceReading_ >= WorkBetweenClockReadings && !late_) {
        sinceReading_ = 0;
        late_ = threadsNanoseconds() - start_ > MetafileLimits::MaxMilliseconds * 1'000'000;
    }
    return !late_;
}

} // namespace kelvarino
