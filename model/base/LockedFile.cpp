// An open model file with an advisory write lock, written all-or-nothing.
#include "model/base/LockedFile.h"
#include "model/base/LockedFileLeftovers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::optional<LockedFile::WriteFault> s_fault;
std::atomic<unsigned> s_nNeueDateien{0};

void SetError(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
}

enum class Ausgang
{
    Weiter,  // go on writing
    Fehler,  // fail and clean up
    Abbruch, // end here, leaving everything as it is
};

// What the planted fault does when it strikes now.
Ausgang Strike(const LockedFile::WriteFault& fault, std::string* error)
{
    switch (fault.action) {
    case LockedFile::WriteFault::Action::Fail:
        if (error)
            *error = "write failed at a planted fault";
        return Ausgang::Fehler;
    case LockedFile::WriteFault::Action::Stop:
        if (error)
            *error = "write stopped at a planted fault";
        return Ausgang::Abbruch;
    case LockedFile::WriteFault::Action::Call:
        if (fault.call)
            fault.call();
        break;
    }
    return Ausgang::Weiter;
}

// What identifies a file as seen now: its place, permissions, size, modification and change time.
LockedFile::Seen SeenOf(const struct stat& st)
{
    LockedFile::Seen seen;
    seen.device = static_cast<std::uint64_t>(st.st_dev);
    seen.inode = static_cast<std::uint64_t>(st.st_ino);
    seen.mode = static_cast<std::uint32_t>(st.st_mode);
    seen.size = static_cast<std::int64_t>(st.st_size);
    seen.modifiedSec = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    seen.modifiedNsec = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    seen.changedSec = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    seen.changedNsec = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return seen;
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The check that ends the name of a new file that WriteBeside made, over the name before it: eight hex
// digits of an FNV-1a hash salted with the program's own words, which no other program's file of a like
// name carries by chance.
std::string Pruefwert(std::string_view name)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string_view teil : {std::string_view("qor save copy:"), name})
        for (const char c : teil) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>((h ^ (h >> 32)) & 0xffffffffu));
    return text;
}

struct SaveCopyName
{
    pid_t pid = 0;          // the writer's process, 0 for a name of another kind
    bool bGeprueft = false; // the name ends in its check (else it needs the mark, as earlier copies had)
};

// What the name of a hidden new file tells: ".<name>.new-<pid>-<count>-<check>" as WriteBeside names it,
// or ".<name>.new-<pid>-<count>" as earlier versions named theirs (known by their mark only).
SaveCopyName ParseSaveCopyName(const std::string& name)
{
    const auto at = name.rfind(".new-");
    if (name.size() < 2 || name.front() != '.' || at == std::string::npos || at < 2)
        return {};
    const auto ziffern = [](std::string_view s) {
        return !s.empty() && s.size() <= 18 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view rest = std::string_view(name).substr(at + 5);
    const auto strich = rest.find('-');
    if (strich == std::string_view::npos || !ziffern(rest.substr(0, strich)))
        return {};
    std::string_view zaehler = rest.substr(strich + 1);
    SaveCopyName result;
    if (const auto zweiter = zaehler.find('-'); zweiter != std::string_view::npos) {
        const std::string_view vorn = std::string_view(name).substr(0, at + 5 + strich + 1 + zweiter);
        if (zaehler.substr(zweiter + 1) != Pruefwert(vorn))
            return {};
        zaehler = zaehler.substr(0, zweiter);
        result.bGeprueft = true;
    }
    if (!ziffern(zaehler))
        return {};
    const long long pid = std::stoll(std::string(rest.substr(0, strich)));
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return {};
    result.pid = static_cast<pid_t>(pid);
    return result;
}

// True for the name of a write probe of IsFolderWritable: prefix, letters and digits, suffix.
bool IstSchreibprobe(const std::string& name)
{
    const std::string_view prefix(kWriteProbePrefix);
    const std::string_view suffix(kWriteProbeSuffix);
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    const std::string_view mitte =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(mitte.begin(), mitte.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Whether the open file `fd` named `name` carries the mark that earlier versions gave their new files.
bool TraegtKennzeichen(int fd, const std::string& name)
{
    std::string wert(name.size() + 1, '\0');
    const ssize_t n = ::fgetxattr(fd, kSaveCopyAttribute, wert.data(), wert.size());
    return n >= 0 && static_cast<std::size_t>(n) == name.size() && wert.compare(0, name.size(), name) == 0;
}

} // namespace

bool MarkAsSaveCopy(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string name = file.filename().string();
    const bool bOk = ::fsetxattr(fd, kSaveCopyAttribute, name.data(), name.size(), 0) == 0;
    ::close(fd);
    return bOk;
}

int RemoveStaleNewFiles(const fs::path& folder)
{
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool bProbe = IstSchreibprobe(name);
        const SaveCopyName kopie = bProbe ? SaveCopyName{} : ParseSaveCopyName(name);
        if (!bProbe) {
            const pid_t pid = kopie.pid;
            if (pid == 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
                continue;
        }
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        // A probe is empty: a file of its name with content is not one. A new file of a save ends in the
        // check of its name, or (made by an earlier version) carries the mark naming it: a file of another
        // program named alike has neither.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            (bProbe ? st.st_size == 0 : kopie.bGeprueft || TraegtKennzeichen(fd, name)) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

namespace {

// The name of the next new file beside `target`: ".<name>.new-<process>-<count>-<check>", the check
// (Pruefwert) over all before it, so that the program knows its own new files by their names alone, also
// on a file system that keeps no extended attributes.
// A long name is cut (at a character's start) so that the new file's name stays within the 255 bytes
// that file systems allow.
fs::path NeuerName(const fs::path& target)
{
    constexpr std::size_t kLaengsterTeil = 200;
    std::string ziel = target.filename().string();
    if (ziel.size() > kLaengsterTeil) {
        std::size_t n = kLaengsterTeil;
        while (n > 0 && (static_cast<unsigned char>(ziel[n]) & 0xC0) == 0x80)
            --n;
        ziel.resize(n);
    }
    const std::string name =
        "." + ziel + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++s_nNeueDateien);
    return FolderOf(target) / (name + "-" + Pruefwert(name));
}

// Makes the empty new file `neu` beside `target` with the permissions `mode`, under a name no file has
// yet. The open descriptor, -1 on failure.
int MacheNeueDatei(const fs::path& target, mode_t mode, fs::path& neu)
{
    for (int versuch = 0; versuch <= 100; ++versuch) {
        neu = NeuerName(target);
        const int fd = ::open(neu.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// A new file beside `target`, complete on the disk and write-locked. `like` (the file it replaces, or
// null) gives its permissions and owner. The descriptor of the new file, -1 on failure (the new file is
// then removed, unless a fault stopped the write, as a killed process would leave it).
int WriteBeside(const fs::path& target, const struct stat* like, std::span<const std::uint8_t> data,
                const std::optional<LockedFile::WriteFault>& fault, fs::path& neu, std::string* error)
{
    RemoveStaleNewFiles(FolderOf(target));
    const int fd = MacheNeueDatei(target, like ? 0600 : 0666, neu);
    if (fd < 0) {
        SetError(error, "cannot create a new file beside " + target.string());
        return -1;
    }
    const auto scheitern = [&](const char* what) {
        if (what)
            SetError(error, what + neu.string());
        ::close(fd);
        ::unlink(neu.c_str());
        return -1;
    };
    // Nobody else knows the new file yet; locked now, it is locked from the moment it takes the name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return scheitern("cannot lock ");
    if (like) {
        if (::fchown(fd, like->st_uid, like->st_gid) != 0) {
            // Only the owner's own group and user are possible for an ordinary user; the mode is kept.
        }
        if (::fchmod(fd, like->st_mode & 07777) != 0)
            return scheitern("cannot set the permissions of ");
    }
    std::size_t done = 0;
    bool bGetroffen = false;
    for (;;) {
        if (fault && !bGetroffen && fault->afterBytes == done) {
            bGetroffen = true;
            const Ausgang a = Strike(*fault, error);
            if (a == Ausgang::Abbruch) {
                ::close(fd);
                return -1;
            }
            if (a == Ausgang::Fehler)
                return scheitern(nullptr);
        }
        if (done == data.size())
            break;
        std::size_t n = data.size() - done;
        if (fault && !bGetroffen && fault->afterBytes > done)
            n = std::min(n, fault->afterBytes - done);
        const ssize_t w = ::write(fd, data.data() + done, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return scheitern("cannot write ");
        }
        done += static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0)
        return scheitern("cannot flush ");
    return fd;
}

bool SyncFolder(const fs::path& file, std::string* error)
{
    const fs::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        SetError(error, "cannot flush the folder " + folder.string());
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// Gives the new file the name `target`: replacing a file there, or failing when one exists.
bool Rename(const fs::path& neu, const fs::path& target, bool bErsetzen)
{
    if (bErsetzen)
        return ::rename(neu.c_str(), target.c_str()) == 0;
    if (::renameat2(AT_FDCWD, neu.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link fails just as well on an existing name.
    if (::link(neu.c_str(), target.c_str()) != 0)
        return false;
    ::unlink(neu.c_str());
    return true;
}

// Writes `data` as the file `target` all-or-nothing (see WriteBeside for `like`). The descriptor of the
// new file, open and write-locked under its name, or -1 with the old file (or none) left as it was.
// `bErsetzen`: an entry at `target` is replaced (a link itself, not followed), else the write fails
// when one exists.
int Replace(const fs::path& target, const struct stat* like, bool bErsetzen,
            std::span<const std::uint8_t> data, std::string* error, bool* pRenamed)
{
    *pRenamed = false;
    const std::optional<LockedFile::WriteFault> fault = s_fault;
    fs::path neu;
    const int fd = WriteBeside(target, like, data, fault, neu, error);
    if (fd < 0)
        return -1;
    if (!Rename(neu, target, bErsetzen)) {
        SetError(error, bErsetzen ? "cannot replace " + target.string() : "cannot create " + target.string());
        ::close(fd);
        ::unlink(neu.c_str());
        return -1;
    }
    *pRenamed = true;
    if (fault && fault->afterBytes > data.size() && Strike(*fault, error) != Ausgang::Weiter)
        return fd;
    if (!SyncFolder(target, error))
        return fd;
    *pRenamed = false; // complete: nothing left to report
    return fd;
}

} // namespace

void LockedFile::SetWriteFault(std::optional<WriteFault> fault)
{
    s_fault = std::move(fault);
}

std::unique_ptr<LockedFile> LockedFile::Open(const std::filesystem::path& path, Mode mode, std::string* error)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::CreateNew:
        flags |= O_RDWR | O_CREAT | O_EXCL;
        break;
    }
    // Without blocking: opening a named pipe would otherwise wait for a writer. The kind of file is checked
    // on what was opened, so nothing can be swapped in between.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK, 0666);
    if (fd < 0) {
        SetError(error, "cannot open " + path.string());
        return nullptr;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error)
            *error = path.string() + " is not a file";
        ::close(fd);
        return nullptr;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl == -1 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1) {
        SetError(error, "cannot open " + path.string());
        ::close(fd);
        return nullptr;
    }
    if (mode != Mode::Read && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetError(error, path.string() + " is open for writing elsewhere");
        ::close(fd);
        if (mode == Mode::CreateNew)
            std::filesystem::remove(path);
        return nullptr;
    }
    auto file = std::unique_ptr<LockedFile>(new LockedFile(path, fd, mode));
    file->m_openedThroughLink = file->PathIsLink();
    file->KeepSeen();
    return file;
}

std::unique_ptr<LockedFile> LockedFile::OpenForWritingOrReading(const fs::path& path, std::string* error)
{
    if (auto file = Open(path, Mode::ReadWrite))
        return file;
    auto file = Open(path, Mode::Read, error);
    if (!file)
        return nullptr;
    // Refused for writing: by the file's permissions or its drive, else by another program's write lock.
    const bool bNurLesbar = (file->m_seen.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                            (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS));
    file->m_readBlock = bNurLesbar ? FileWriteBlock::ReadOnly : FileWriteBlock::OtherWriter;
    return file;
}

std::unique_ptr<LockedFile> LockedFile::Create(const fs::path& path, std::span<const std::uint8_t> data,
                                               std::string* error)
{
    bool bUnvollstaendig = false;
    const int fd = Replace(path, nullptr, false, data, error, &bUnvollstaendig);
    if (fd < 0)
        return nullptr;
    if (bUnvollstaendig) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::unique_ptr<LockedFile>(new LockedFile(path, fd, Mode::CreateNew));
    file->KeepSeen();
    file->m_known.emplace(data.begin(), data.end());
    return file;
}

bool LockedFile::WriteFile(const fs::path& path, std::span<const std::uint8_t> data, std::string* error)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return Create(path, data, error) != nullptr;
    const auto file = Open(path, Mode::ReadWrite, error);
    return file && file->WriteAll(data, error);
}

bool LockedFile::WriteFileReplacingLink(const fs::path& path, std::span<const std::uint8_t> data,
                                        std::string* error)
{
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            SetError(error, "cannot read " + path.string());
            return false;
        }
        return Create(path, data, error) != nullptr;
    }
    if (!S_ISLNK(st.st_mode))
        return WriteFile(path, data, error);
    // The new file takes the link's name; what the link points to, if anything, stays as it is.
    bool bUnvollstaendig = false;
    const int fd = Replace(path, nullptr, true, data, error, &bUnvollstaendig);
    if (fd < 0)
        return false;
    ::close(fd);
    return !bUnvollstaendig;
}

bool LockedFile::CanOpenForWriting(const std::filesystem::path& path)
{
    return Open(path, Mode::ReadWrite) != nullptr;
}

bool LockedFile::CanOpenExclusively(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // releases the lock taken for the test
    return ok;
}

LockedFile::~LockedFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

bool LockedFile::ReadFile(const fs::path& path, std::vector<std::uint8_t>& out, std::size_t limit,
                          std::string* error)
{
    out.clear();
    const auto file = Open(path, Mode::Read, error);
    return file && file->ReadAll(out, error, limit);
}

bool LockedFile::ReadStart(const fs::path& path, std::size_t count, std::vector<std::uint8_t>& out)
{
    out.assign(count, 0);
    const auto file = Open(path, Mode::Read);
    std::size_t done = 0;
    while (file && done < count) {
        const ssize_t n = ::pread(file->m_fd, out.data() + done, count - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return file != nullptr;
}

bool LockedFile::ReadAll(std::vector<std::uint8_t>& out, std::string* error, std::size_t limit) const
{
    out.clear();
    const auto zuLang = [&] {
        out.clear();
        if (error)
            *error = m_path.string() + " is longer than " + std::to_string(limit) + " bytes";
        return false;
    };
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) == 0 && st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > limit)
        return zuLang();
    std::uint8_t buffer[4096];
    off_t at = 0;
    for (;;) {
        if (out.size() > limit)
            return zuLang();
        const ssize_t n = ::pread(m_fd, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, "cannot read " + m_path.string());
            return false;
        }
        if (n == 0) {
            // The first whole read is the content as the file was opened.
            if (!m_known)
                m_known = out;
            return true;
        }
        out.insert(out.end(), buffer, buffer + n);
        at += n;
    }
}

bool LockedFile::ReadKnownContent(std::vector<std::uint8_t>& out, std::string* error, std::size_t limit) const
{
    if (!m_known)
        return ReadAll(out, error, limit);
    if (m_known->size() > limit) {
        out.clear();
        if (error)
            *error = m_path.string() + " is longer than " + std::to_string(limit) + " bytes";
        return false;
    }
    out = *m_known;
    return true;
}

bool LockedFile::IsWritable() const
{
    if (m_mode == Mode::Read)
        return false;
    // Made read-only since it was opened (or another program's read-only file put there): the
    // permissions are what the user set, also for a process that could write regardless.
    struct stat st
    {
    };
    if (::stat(m_path.c_str(), &st) != 0)
        return true; // nothing at the path: a write there makes a new file
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return ::access(m_path.c_str(), W_OK) == 0 || (errno != EACCES && errno != EROFS);
}

FileWriteBlock LockedFile::GetWriteBlock() const
{
    if (m_mode == Mode::Read)
        return m_readBlock;
    return IsWritable() ? FileWriteBlock::None : FileWriteBlock::ReadOnly;
}

bool LockedFile::WriteAll(std::span<const std::uint8_t> data, std::string* error)
{
    if (!IsWritable()) {
        if (error)
            *error = m_path.string() + (m_mode == Mode::Read ? " is open for reading only" : " is read-only");
        return false;
    }
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0) {
        SetError(error, "cannot read the permissions of " + m_path.string());
        return false;
    }
    // Another program's file at the path is not ours to write over, nor what a link swapped in there
    // points to, unless the user said so.
    const bool bDieselbe = NamesOpenFile();
    if (!bDieselbe && !m_replaceAllowed) {
        if (error)
            *error = m_path.string() + " no longer names the file that was opened";
        return false;
    }
    // A link that leads to the open file is followed: the file it points to is replaced, the link stays.
    std::error_code ec;
    fs::path target = m_path;
    if (bDieselbe && fs::is_symlink(m_path, ec)) {
        target = fs::canonical(m_path, ec);
        if (ec)
            target = m_path;
    }
    bool bUnvollstaendig = false;
    const int fd = Replace(target, &st, true, data, error, &bUnvollstaendig);
    if (fd < 0)
        return false;
    // The new file holds the lock from here on; closing the old one releases the old file's.
    ::close(m_fd);
    m_fd = fd;
    m_replaceAllowed = false;
    m_openedThroughLink = PathIsLink();
    KeepSeen();
    m_known.emplace(data.begin(), data.end());
    return !bUnvollstaendig;
}

bool LockedFile::NamesOpenFile() const
{
    struct stat offen
    {
    };
    struct stat dort
    {
    };
    if (::fstat(m_fd, &offen) != 0 || ::stat(m_path.c_str(), &dort) != 0)
        return false;
    if (!m_openedThroughLink && PathIsLink())
        return false;
    if (offen.st_dev != dort.st_dev || offen.st_ino != dort.st_ino)
        return false;
    // Written in place or given other permissions since: another program's file now, as one it put
    // there by a rename would be.
    if (SeenOf(dort) != m_seen)
        return false;
    // Rewritten within the same tick of the file system's clock: the bytes tell.
    if (m_known) {
        std::vector<std::uint8_t> jetzt;
        if (!ReadAll(jetzt) || jetzt != *m_known)
            return false;
    }
    return true;
}

void LockedFile::KeepSeen()
{
    struct stat st
    {
    };
    m_seen = ::fstat(m_fd, &st) == 0 ? SeenOf(st) : Seen{};
}

bool LockedFile::PathIsLink() const
{
    struct stat st
    {
    };
    return ::lstat(m_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
