// What writes of LockedFile leave behind when their process is killed before the end.
#pragma once

#include <filesystem>

// The name of a file that IsFolderWritable (model/base/FolderHelpers.h) creates and removes at once to
// see whether a folder takes new files: the prefix, some letters and digits, the suffix.
inline constexpr char kWriteProbePrefix[] = ".qor-write-probe-";
inline constexpr char kWriteProbeSuffix[] = ".tmp";

// The extended attribute that marked a new file of a save as this program's in earlier versions: its
// value is the new file's own name. Copies so marked that a killed save left are still known by it.
inline constexpr char kSaveCopyAttribute[] = "user.qor.save-copy";

// Removes the new files that writes of processes no longer running left in `folder` (killed before
// their new file took its name): regular files of this user named as LockedFile names them
// (".<name>.new-<process>-<n>-<check>", the check a hash of the name before it), whose process is gone
// and whose write lock nobody holds (a writer on another machine sharing the folder may). The name alone
// tells, so this works on every file system, also one that keeps no extended attributes (FAT, many
// network shares). A file of another program that happens to bear a like name lacks the check and stays;
// so does one of the earlier shape ".<name>.new-<process>-<n>" unless it carries the mark of
// kSaveCopyAttribute naming it. Also removes the empty write probes named as above that a process killed
// during the probe left: a probe's file is never read, so taking one away harms no probe going on. Every
// write does it for its own folder. Answers how many went. (In LockedFile.cpp, the one place of the model
// that uses the operating system's calls.)
int RemoveStaleNewFiles(const std::filesystem::path& folder);

// Gives `file` the mark of a new file of a save, as earlier versions did when they made one (tests make
// with it what a killed save of such a version leaves). False when the file system keeps no extended
// attributes.
bool MarkAsSaveCopy(const std::filesystem::path& file);
