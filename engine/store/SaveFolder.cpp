/*
 * Guards the store's file on disk: takes a lock file beside it, finds out who holds a lock, moves
 * a damaged file aside with its companions and puts a new file in place. The paths derive from
 * file_ by adding suffixes. Look takes a snapshot that KeepAside and RemoveLeftovers later compare
 * with the folder, to tell what was there before from what appeared since.
 */
#include "engine/store/SaveFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

namespace glumo {

namespace fs = std::filesystem;

namespace {

// SQLite's lock bytes on POSIX: the pending byte at 1 GiB, the reserved byte and the shared range
// after it, 512 bytes in all. The holder of the store's exclusive lock has a write lock there.
constexpr off_t kLockBytesStart = 0x40000000;
constexpr off_t kLockBytesLength = 512;

// Gives 16 characters without colons, fit for a file name. It resolves only to the second, so
// KeepAside has to handle two equal stamps.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Describes the thread's latest failure, so callers ask before closing a descriptor, which could
// change errno.
std::string Errno() {
    return std::strerror(errno);
}

// Whether anything stands under that name, a link to nothing included.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

bool SaveFolder::Present::anyCompanion() const {
    for (const bool present : companions) {
        if (present) return true;
    }
    return false;
}

fs::path SaveFolder::Companion(std::size_t index) const {
    return Sibling(kCompanions[index]);
}

fs::path SaveFolder::Sibling(const char* suffix) const {
    return fs::path(file_.string() + suffix);
}

// The process id keeps two processes from using the same temporary file: suffix .tmp in process
// 4321 ends in .tmp-4321.
fs::path SaveFolder::Temporary(const char* suffix) const {
    return fs::path(file_.string() + suffix + "-" + std::to_string(::getpid()));
}

// On Held the caller owns fd and must keep it open, since closing it gives up the lock; on the
// other results fd is negative.
SaveFolder::Lock SaveFolder::TakeLock(int& fd, std::string& error) const {
    const fs::path lock = Sibling(kLockSuffix);
    fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Kept from the first attempt, because the read-only attempt below overwrites errno and the
    // message should give the original cause.
    const int failure = fd < 0 ? errno : 0;
    const bool unwritable = failure == EROFS || failure == EACCES || failure == EPERM;
    // A lock file that cannot be written still takes the lock (a read-only mount, another owner).
    if (unwritable) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        error = "cannot open " + lock.string() + " (" + std::strerror(failure) + ")";
        return unwritable ? Lock::ReadOnly : Lock::Failed;
    }
    // Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK, reported as InUse.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int refused = errno;
        error = "cannot lock " + lock.string() + " (" + Errno() + ")";
        ::close(fd);
        fd = -1;
        return refused == EWOULDBLOCK ? Lock::InUse : Lock::Failed;
    }
    // Best effort: the id only names the holder in a second process's message.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first so that a shorter id leaves no old digits: 99 written over 12345 would leave a
    // stray 45 on the next line. On a read-only descriptor this fails and the write is skipped.
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        static_cast<void>(written);
    }
    return Lock::Held;
}

SaveFolder::Present SaveFolder::Look() const {
    Present present;
    present.file = Exists(file_);
    for (std::size_t i = 0; i < kCompanions.size(); ++i) present.companions[i] = Exists(Companion(i));
    return present;
}

// Gives the file and its companions one shared new base name, so they still belong together. Moves
// lists the renames that succeeded; after a failure the earlier ones stay done and listed.
bool SaveFolder::KeepAside(const Present& present, Moves& moves, std::string& error) const {
    const std::string stamp = file_.string() + ".corrupt-" + UtcStamp();
    std::string aside = stamp;
    const auto taken = [](const std::string& base) {
        if (Exists(base)) return true;
        for (const char* suffix : kCompanions) {
            if (Exists(base + suffix)) return true;
        }
        return false;
    };
    // A base name is free only if no companion of it exists either; otherwise -2, -3 and so on are
    // tried.
    for (int n = 2; taken(aside); ++n) aside = stamp + "-" + std::to_string(n);

    const auto move = [&](const fs::path& from, const fs::path& to) {
        std::error_code failure;
        fs::rename(from, to, failure);
        if (failure) {
            error = from.string() + " could not be moved (" + failure.message() + ")";
            return false;
        }
        moves.emplace_back(from, to);
        return true;
    };
    RemoveLeftovers(present);
    // Moves the file only if it was in the snapshot and is still there; one that appeared later
    // stays.
    if (present.file && Exists(file_) && !move(file_, aside)) return false;
    for (std::size_t i = 0; i < kCompanions.size(); ++i) {
        const fs::path companion = Companion(i);
        if (Exists(companion) && !move(companion, aside + kCompanions[i])) return false;
    }
    std::string syncError;
    Sync(file_.parent_path(), syncError);  // best effort: the renames are done either way
    return true;
}

void SaveFolder::RemoveLeftovers(const Present& present) const {
    for (std::size_t i = 0; i < kCompanions.size(); ++i) {
        std::error_code ignored;
        const fs::path companion = Companion(i);
        // Deletes only empty companions that were not in the snapshot. One with content is kept,
        // as is one whose size cannot be read, since the error value is not 0.
        if (!present.companions[i] && fs::exists(companion, ignored) &&
            fs::file_size(companion, ignored) == 0)
            fs::remove(companion, ignored);
    }
}

SaveFolder::Placed SaveFolder::PlaceAtomically(const fs::path& from, const fs::path& to, std::string& error) {
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (!Sync(from, error)) return Placed::No;
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) {
        error = "cannot rename " + from.string() + " to " + to.string() + " (" + failure.message() + ")";
        return Placed::No;
    }
    // The rename is done by now, so a failed folder flush means the new file is in place but may
    // not survive a crash.
    return Sync(to.parent_path(), error) ? Placed::Durable : Placed::NotConfirmed;
}

bool SaveFolder::Sync(const fs::path& path, std::string& error) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path.string() + " (" + Errno() + ")";
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) error = "cannot flush " + path.string() + " to the disk (" + Errno() + ")";
    ::close(fd);
    return synced;
}

// An empty result means no objection: a regular file, a link to one, nothing there, or a look-up
// that failed.
std::string SaveFolder::NotAFile() const {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file_, error);
    if (error || !fs::exists(link)) return {};
    const fs::file_status target = fs::status(file_, error);
    if (fs::is_symlink(link) && !fs::exists(target)) return "it is a link to a file that does not exist";
    if (fs::is_regular_file(target)) return {};
    return fs::is_directory(target) ? "it is a folder, not a file" : "it is not a regular file";
}

// Reads the id TakeLock wrote. It names the last process to write it, which need not still hold
// the lock.
std::optional<long> SaveFolder::FolderLockHolder() const {
    char text[24] = {};
    const int lock = ::open(Sibling(kLockSuffix).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Reads at most 23 of the 24 zeroed bytes, so strtol finds an end.
    const ssize_t got = lock >= 0 ? ::read(lock, text, sizeof text - 1) : -1;
    if (lock >= 0) ::close(lock);
    char* end = nullptr;
    const long pid = got > 0 ? std::strtol(text, &end, 10) : 0;
    if (pid <= 0 || end == text) return std::nullopt;
    return pid;
}

// Asks the kernel who would block a write lock on SQLite's lock bytes, without taking one. The
// process's own locks are not reported, and closing the descriptor drops those it has on this
// file, so call it only while this process does not have the store open.
std::optional<long> SaveFolder::LockHolder() const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockBytesStart;
    lock.l_len = kLockBytesLength;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    ::close(fd);
    // F_UNLCK means nobody is in the way; a lock not tied to one process has no positive id to
    // report.
    if (!asked || lock.l_type == F_UNLCK || lock.l_pid <= 0) return std::nullopt;
    return static_cast<long>(lock.l_pid);
}

}  // namespace glumo
