// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace fixtures {

namespace fs = std::filesystem;

// Gives file tests real folders, special files, owners, mounts and child processes to work on.
// TempFolder, FatMount and FullDisk take their resource in the constructor and release it in the
// destructor; the two mounts record trouble in unavailable_, and their destructors unmount only
// while that text is empty. A mount made inside a TempFolder has to go before the folder does. A
// root process can hand a file to the user nobody with lockInItsFolder and then try a step as that
// user through runInChild.
TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "quillix-files-XXXXXX").string();
#ifdef _WIN32
  std::error_code error;
  // _mktemp_s only fills in a free name; the folder exists once create_directory has made it.
  if (::_mktemp_s(pattern.data(), pattern.size() + 1) == 0 && fs::create_directory(pattern, error))
    path_ = pattern;
#else
  // mkdtemp writes the chosen name over the X's in the string itself and makes the folder for its
  // owner alone.
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A folder a test took write permission from must be opened again to be emptied.
  fs::permissions(path_, fs::perms::owner_all, ignored);
  // The iterator enters a folder only when it moves on, after the body has run, so a locked
  // subfolder is opened just in time to be listed.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    // Changing permissions follows links, so without the second test a link to a folder would
    // change its target, perhaps outside this tree.
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

// The target need not exist, and a relative one is resolved from the folder that holds the link,
// not from the working folder.
bool makeLink(const fs::path& path, const fs::path& target) {
  std::error_code error;
  fs::create_symlink(target, path, error);
  return !error;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // can be read straight after.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void openToEveryone(const fs::path& folder) {
  const fs::path top = fs::temp_directory_path();
  // Climbs from the folder up to, but not including, the temporary folder: for /tmp/a/b it opens
  // b, then a. The parent test ends the climb at the root, which is its own parent, if the folder
  // lies elsewhere.
  for (fs::path at = folder; !at.empty() && at != top && at != at.parent_path();
       at = at.parent_path()) {
    std::error_code ignored;
    fs::permissions(at, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add,
                    ignored);
  }
}

void PrintTo(const SpecialFile& file, std::ostream* out) { *out << file.name; }

void PrintTo(const Ownership& ownership, std::ostream* out) { *out << ownership.name; }

const std::vector<Ownership>& ownerships() {
  // The zeros in the first row are placeholders, as needsRoot is false. On Linux a change of owner
  // can clear the set-ID bits, so the modes of the last two rows must be set after the owner.
  static const std::vector<Ownership> kOwnerships{{"OwnFile0640", false, 0, 0, 0640},
                                                  {"OtherUsers0600", true, 1000, 1000, 0600},
                                                  {"ReadOnly0444", true, 1000, 1000, 0444},
                                                  {"SetGroupId02755", true, 1000, 1000, 02755},
                                                  {"SetUserId04750", true, 1000, 50, 04750}};
  return kOwnerships;
}

namespace {

bool makeFolder(const fs::path& path) { return fs::create_directory(path); }

}  // namespace

#ifdef _WIN32

bool runningAsRoot() { return false; }

const std::vector<SpecialFile>& specialFiles() {
  static const std::vector<SpecialFile> kFiles{{"Folder", false, makeFolder}};
  return kFiles;
}

bool lockInItsFolder(const fs::path&, mode_t) { return false; }

std::optional<std::string> runInChild(const std::function<std::string()>& step, RunAs) {
  return step();
}

#else

bool runningAsRoot() { return ::geteuid() == 0; }

bool makeFifo(const fs::path& path) { return ::mkfifo(path.c_str(), 0666) == 0; }

bool makeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Leaves room for the terminating zero that strcpy adds: in an array of 108 bytes, a path of 107
  // fits and one of 108 is refused.
  if (path.string().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // It is bind that creates the file at the path.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket's file stays
  return bound;
}

bool makeCharDevice(const fs::path& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

namespace {

// Leaves two entries: for /t/x, the pipe /t/x.fifo and the link x to "x.fifo". The link's target
// is a bare name because it is resolved beside the link.
bool linkToFifo(const fs::path& path) {
  return makeFifo(path.string() + ".fifo") && makeLink(path, path.filename().string() + ".fifo");
}

bool linkToCharDevice(const fs::path& path) {
  return makeCharDevice(path.string() + ".device") &&
         makeLink(path, path.filename().string() + ".device");
}

}  // namespace

const std::vector<SpecialFile>& specialFiles() {
  static const std::vector<SpecialFile> kFiles{{"Fifo", false, makeFifo},
                                               {"LinkToFifo", false, linkToFifo},
                                               {"Socket", false, makeSocket},
                                               {"Folder", false, makeFolder},
                                               {"CharDevice", true, makeCharDevice},
                                               {"LinkToCharDevice", true, linkToCharDevice}};
  return kFiles;
}

bool lockInItsFolder(const fs::path& file, mode_t mode) {
  openToEveryone(file.parent_path());
  // The owner comes before the mode, since a change of owner may clear mode bits. The folder is
  // locked last; 0555 still lets everyone list and enter it. Without root the file is given to its
  // present user, which changes nothing.
  return ::chown(file.c_str(), unprivilegedUser(), unprivilegedGroup()) == 0 &&
         ::chmod(file.c_str(), mode) == 0 && ::chmod(file.parent_path().c_str(), 0555) == 0;
}

namespace {

// The record belongs to the C library and a later lookup may overwrite it, so it must be neither
// freed nor kept. Null when the system has no such user.
const passwd* nobodyUser() { return ::getpwnam("nobody"); }

bool dropPrivileges() {
  const passwd* nobody = nobodyUser();
  // The user must change last: once root is given up, the process may no longer change its groups.
  // There is no way back, so this belongs in a child process.
  return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
         ::setuid(nobody->pw_uid) == 0;
}

}  // namespace

unsigned unprivilegedUser() {
  return runningAsRoot() && nobodyUser() ? nobodyUser()->pw_uid : ::geteuid();
}

unsigned unprivilegedGroup() {
  return runningAsRoot() && nobodyUser() ? nobodyUser()->pw_gid : ::getegid();
}

// The child sends the step's answer through a pipe and tells success by its exit code. It leaves
// by _exit, so destructors and exit handlers copied from the parent do not run there and remove
// folders the parent still uses.
std::optional<std::string> runInChild(const std::function<std::string()>& step, RunAs as) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (as == RunAs::kUnprivileged && runningAsRoot() && !dropPrivileges()) ::_exit(1);
    const std::string answer = step();
    const bool sent =
        ::write(channel[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[512];
  // Reading ends when every write end is closed, which is why the parent closed its own first. It
  // reads before it waits, as a child with an answer larger than the pipe holds would otherwise
  // block for ever.
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal has no exit code, so that is asked first.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

#endif

#ifndef _WIN32

namespace {

// Runs a shell command quietly; answers whether it succeeded.
bool run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Built by appending: GCC 12 takes "'" + string for an overlapping copy (-Wrestrict) in
// optimised builds.
std::string quoted(const fs::path& path) {
  std::string quoted(1, '\'');
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// A mounted folder lies on another device than its parent; a plain folder shares its parent's
// device number.
bool mountedOn(const fs::path& folder) {
  struct stat inside {
  }, above{};
  return ::stat(folder.c_str(), &inside) == 0 &&
         ::stat(folder.parent_path().c_str(), &above) == 0 && inside.st_dev != above.st_dev;
}

}  // namespace

// Each step runs only if those before it succeeded: device, tools, a 4 MB image, its formatting,
// the mount, and a check that the mount is there. The image is a sibling of the folder and
// outlives this object, so the enclosing folder's owner has to remove it.
FatMount::FatMount(fs::path folder) : folder_(std::move(folder)) {
  const fs::path image = folder_.string() + ".img";
  std::error_code error;
  fs::create_directories(folder_, error);
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "this machine offers no /dev/fuse";
  } else if (!run("command -v fusefat") ||
             !run("PATH=$PATH:/usr/sbin:/sbin command -v mkfs.vfat")) {
    unavailable_ = "fusefat or mkfs.vfat is not installed (scripts/install-deps.sh installs them)";
  } else if (!run("truncate -s 4M " + quoted(image)) ||
             !run("PATH=$PATH:/usr/sbin:/sbin mkfs.vfat " + quoted(image)) ||
             !run("fusefat -o rw+ " + quoted(image) + " " + quoted(folder_)) ||
             !mountedOn(folder_)) {
    unavailable_ = "fusefat could not mount an image here";
  }
}

FullDisk::FullDisk(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (!runningAsRoot()) {
    unavailable_ = "only root mounts a file system";
  } else if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=512k,mode=0700") != 0) {
    unavailable_ = std::string("no file system could be mounted: ") + std::strerror(errno);
  }
}

FullDisk::~FullDisk() {
  if (unavailable_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool FullDisk::fill() const {
  const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string block(4096, 'x');
  // A last short write still counts as progress; the next one then fails and sets errno. At 512
  // KB, at most 128 blocks of 4096 fit.
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // Taken before close, which may change errno.
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

FatMount::~FatMount() {
  // The lazy unmount is the last resort, for when both helpers fail, as with a file still open: it
  // detaches the folder at once.
  if (unavailable_.empty() &&
      !run("fusermount3 -u " + quoted(folder_) + " || fusermount -u " + quoted(folder_)))
    run("umount -l " + quoted(folder_));
}

#endif

}  // namespace fixtures
