// An open model file. A file opened for writing holds an advisory exclusive lock (flock) for as long as
// it stays open, so a second writer cannot open it; readers take no lock and always get in. Every write
// is all-or-nothing: the new content goes to a new file beside the old one, which replaces it by a rename
// only once it is complete on the disk, so a write that fails or is killed leaves the old content.
#pragma once

#include "model/base/FileWriteBlock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class LockedFile
{
public:
    enum class Mode
    {
        Read,      // read only; others may do anything
        ReadWrite, // an existing file, read and write; others may not write
        CreateNew, // a new file, read and write; fails when the path exists; others may not write
    };

    // A fault planted in the next writes, for tests: it strikes once `afterBytes` bytes of the new
    // content are on the disk, or, when `afterBytes` is larger than the content, right after the new
    // file has replaced the old one.
    struct WriteFault
    {
        enum class Action
        {
            Fail, // the write fails there and cleans up, as it does on a disk error
            Stop, // the write ends there without cleaning up, as if the process had died
            Call, // `call` runs there and the write goes on
        };
        std::size_t afterBytes = 0;
        Action action = Action::Fail;
        std::function<void()> call;
    };
    static void SetWriteFault(std::optional<WriteFault> fault);

    // The open file, or null with `error` telling why. Only a regular file is opened: a named pipe, a
    // device or a folder at `path` is refused at once, without waiting for a writer or reading from it.
    static std::unique_ptr<LockedFile> Open(const std::filesystem::path& path, Mode mode,
                                            std::string* error = nullptr);
    // The file opened for reading and writing (Mode::ReadWrite), or, where that is refused, for reading
    // only, noting why (GetWriteBlock): another program holds it for writing, or it is read-only. Null
    // when it cannot be opened at all.
    static std::unique_ptr<LockedFile> OpenForWritingOrReading(const std::filesystem::path& path,
                                                               std::string* error = nullptr);
    // A new file at `path` holding `data`, open for writing; fails when the path exists. The file appears
    // only once it is complete.
    static std::unique_ptr<LockedFile> Create(const std::filesystem::path& path,
                                              std::span<const std::uint8_t> data,
                                              std::string* error = nullptr);
    // Writes the whole file at `path`, replacing it when it exists (unless another writer holds it).
    static bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                          std::string* error = nullptr);
    // Writes the whole file at `path` as WriteFile does, except that a link there (dangling or not) is
    // not followed: the new file replaces the link, whose target is left as it is.
    static bool WriteFileReplacingLink(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                                       std::string* error = nullptr);
    // True when the file exists and no other writer holds it (it can be opened for writing now).
    static bool CanOpenForWriting(const std::filesystem::path& path);
    // True when the file exists, can be opened for reading and no other writer holds it (a reader that
    // keeps others out could open it now). Needs no write permission.
    static bool CanOpenExclusively(const std::filesystem::path& path);

    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    const std::filesystem::path& GetPath() const { return m_path; }
    // False for a file opened for reading only, and for one whose path now names a read-only file (its
    // permissions give no one the right to write, or this process may not write it): such a file is
    // not written, whoever made it read-only and when.
    bool IsWritable() const;
    // Why the file is not written (None when it is writable): for a file opened for reading only, what
    // OpenForWritingOrReading found (ReadingOnly when it was opened so by choice); for one opened for
    // writing, ReadOnly once its path names a read-only file.
    FileWriteBlock GetWriteBlock() const;

    // The whole content, read from the start; fails for a file longer than `limit` bytes.
    bool ReadAll(std::vector<std::uint8_t>& out, std::string* error = nullptr,
                 std::size_t limit = kReadLimit) const;
    // The content as this program knows it: what the first ReadAll read (the file as it was opened), or
    // what WriteAll or Create wrote last; read from the file now when neither happened. What another
    // program wrote into the open file since is not in it, so that a write built on it changes only what
    // this program means to change.
    bool ReadKnownContent(std::vector<std::uint8_t>& out, std::string* error = nullptr,
                          std::size_t limit = kReadLimit) const;
    // Reads the whole regular file at `path` (opened as Open does, for reading); fails for anything else
    // and for a file longer than `limit` bytes.
    static bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::size_t limit,
                         std::string* error = nullptr);

    // The first `count` bytes of the regular file at `path` (fewer when it is shorter), for readers of a
    // file's header.
    static bool ReadStart(const std::filesystem::path& path, std::size_t count,
                          std::vector<std::uint8_t>& out);

    // The longest file ReadAll reads unless told otherwise.
    static constexpr std::size_t kReadLimit = std::size_t{256} << 20;
    // Replaces the whole content all-or-nothing, keeping the file's permissions; the write lock moves to
    // the new file with it. On failure the old content stays. Fails for a file not open for writing,
    // and for one whose path no longer names it (NamesOpenFile) unless AllowReplacingPath was called.
    // A link at the path that was there when the file was opened is followed; one swapped in since is
    // never followed.
    bool WriteAll(std::span<const std::uint8_t> data, std::string* error = nullptr);

    // Whether the path still leads to the open file as this program left it: the same file on the same
    // device, of the size, modification and change time seen when it was opened or last written, with
    // the content known to this program (ReadKnownContent, when it was read), and no link at the path
    // unless one was there when the file was opened or last written. False once another program
    // replaced the file (a save by rename), deleted it, put a link or another file there, wrote into
    // it in place (a copy over it, a shell redirect) or changed its permissions.
    bool NamesOpenFile() const;
    // Lets the next WriteAll write at the path although it no longer names the open file (the user
    // agreed to replace what another program left there): whatever is at the path now, a link among it,
    // is replaced by the new file, and nothing a link points to is touched.
    void AllowReplacingPath() { m_replaceAllowed = true; }

    // What identifies a file as seen at one moment: its place, permissions, size, modification and
    // change time.
    struct Seen
    {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint32_t mode = 0;
        std::int64_t size = -1;
        std::int64_t modifiedSec = 0;
        std::int64_t modifiedNsec = 0;
        std::int64_t changedSec = 0;
        std::int64_t changedNsec = 0;
        bool operator==(const Seen&) const = default;
    };

private:
    LockedFile(std::filesystem::path path, int fd, Mode mode)
        : m_path(std::move(path)), m_fd(fd), m_mode(mode)
    {
    }
    // Whether the path is a link now; kept when the file is opened or written.
    bool PathIsLink() const;
    // Keeps what the open file looks like now, as this program opened or wrote it.
    void KeepSeen();

    std::filesystem::path m_path;
    int m_fd = -1;
    Mode m_mode;
    bool m_openedThroughLink = false;
    bool m_replaceAllowed = false;
    FileWriteBlock m_readBlock = FileWriteBlock::ReadingOnly; // why a file opened for reading only is so
    Seen m_seen;
    // The content read at the opening or written last; none before either.
    mutable std::optional<std::vector<std::uint8_t>> m_known;
};
