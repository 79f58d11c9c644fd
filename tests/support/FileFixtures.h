// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real files of every kind in a temporary folder, and a child process to run a step in,
// for the tests of reading and saving files. Qt-free, so the core's tests use it too. Special
// files, owners and child processes are POSIX's: on Windows the tests that need them skip.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fixtures {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Whether this process is root, whom file permissions do not bind; never so on Windows.
bool runningAsRoot();

// Each makes the named thing at `path` and answers whether it could.
#ifndef _WIN32
bool makeFifo(const std::filesystem::path& path);
bool makeSocket(const std::filesystem::path& path);
bool makeCharDevice(const std::filesystem::path& path);  // the null device's numbers; root only
#endif
bool makeLink(const std::filesystem::path& path, const std::filesystem::path& target);

// Anything but a regular file, made at a given path: what neither Open nor Save may touch.
struct SpecialFile {
  const char* name;
  bool needsRoot;  // only root makes devices
  bool (*make)(const std::filesystem::path& path);
};
void PrintTo(const SpecialFile& file, std::ostream* out);
const std::vector<SpecialFile>& specialFiles();  // only those this system has

// An owner and a mode that a saved file must keep.
struct Ownership {
  const char* name;
  bool needsRoot;        // gives the file to another user, or has root write a read-only file
  unsigned user, group;  // as given; the running user's own when not needsRoot
  mode_t mode;
};
void PrintTo(const Ownership& ownership, std::ostream* out);
const std::vector<Ownership>& ownerships();

// Gives `file` to the unprivileged user with `mode` and locks its folder against adding files,
// while letting everyone reach it; false where it cannot (Windows).
bool lockInItsFolder(const std::filesystem::path& file, mode_t mode);

std::string readAll(const std::filesystem::path& path);
void writeAll(const std::filesystem::path& path, const std::string& bytes);

// Lets the user nobody reach `folder` and everything above it in the temporary folder.
void openToEveryone(const std::filesystem::path& folder);

enum class RunAs {
  kThisUser,
  kUnprivileged,  // the user nobody when this process is root, so that file permissions hold
};

// Runs `step` in a child process and answers what it returned, or nothing when the child did
// not finish; what the step changes in its process (limits, the user) stays there. Windows
// cannot fork: there the step runs in this process, as this user, who obeys file permissions,
// so tests whose step changes limits or the user skip there.
std::optional<std::string> runInChild(const std::function<std::string()>& step,
                                      RunAs as = RunAs::kThisUser);

#ifndef _WIN32
// A FAT file system, as on a memory card, made in an image beside `folder` and mounted on
// `folder` through FUSE: it keeps no owners, offers no unnamed files, refuses some length
// changes and ignores letter case in names. Unmounted when it goes.
class FatMount {
 public:
  explicit FatMount(std::filesystem::path folder);
  ~FatMount();
  FatMount(const FatMount&) = delete;
  FatMount& operator=(const FatMount&) = delete;

  // Why nothing could be mounted (no /dev/fuse, no fusefat); empty when it is mounted.
  const std::string& unavailable() const { return unavailable_; }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string unavailable_;
};

// A small file system of its own (tmpfs) mounted on `folder`, which only root may do; Fill()
// then takes every byte still free, as a full disk has none. Unmounted when it goes.
class FullDisk {
 public:
  explicit FullDisk(std::filesystem::path folder);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Why nothing could be mounted; empty when it is mounted.
  const std::string& unavailable() const { return unavailable_; }
  // Answers whether the disk is full now.
  bool fill() const;

 private:
  std::filesystem::path folder_;
  std::string unavailable_;
};

// The user and group that an unprivileged child runs as.
unsigned unprivilegedUser();
unsigned unprivilegedGroup();
#endif

}  // namespace fixtures
