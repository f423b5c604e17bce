// A scratch folder on a file system of its own, mounted for a test on a new folder below the temp
// folder: a ramfs keeps no extended attributes (as a FAT stick or many network shares), a small tmpfs
// fills up, one mounted read-only refuses every write. Mounting needs root (and a machine or container
// that allows it); where it is refused the folder stays empty and Why() says why, for the test's skip.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class ScratchMount
{
public:
    // Mounts a file system of `type` ("ramfs", "tmpfs") with `flags` (MS_RDONLY, ...) and the options
    // `data` ("size=64k").
    ScratchMount(const std::string& name, const char* type, unsigned long flags = 0,
                 const char* data = nullptr)
    {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            m_why = std::string("mounting a ") + type + " needs root";
            return;
        }
        const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            m_why = "cannot make " + dir.string() + ": " + ec.message();
            return;
        }
        if (::mount(type, dir.c_str(), type, flags, data) != 0) {
            m_why = std::string("mounting a ") + type + " on " + dir.string() +
                    " was refused: " + std::strerror(errno);
            fs::remove(dir, ec);
            return;
        }
        m_path = dir;
    }
    ~ScratchMount()
    {
        if (m_path.empty())
            return;
        // Detached, so that a file still open somewhere cannot keep the mount.
        ::umount2(m_path.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // The mounted folder, empty when none could be mounted.
    const std::filesystem::path& Path() const { return m_path; }
    const std::string& Why() const { return m_why; }

private:
    std::filesystem::path m_path;
    std::string m_why;
};
