#include "platform/DriveKind.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>

namespace qndv::platform {

namespace {

DriveKindProbe g_probe = nullptr;

struct FileSystemKind {
  unsigned long magic;
  DriveKind kind;
};

// File system type numbers as the kernel reports them in statfs.
constexpr FileSystemKind kFileSystems[] = {
    {0x6969, DriveKind::Remote},      // NFS
    {0x517B, DriveKind::Remote},      // SMB
    {0xFF534D42, DriveKind::Remote},  // CIFS
    {0xFE534D42, DriveKind::Remote},  // SMB2
    {0x65735546, DriveKind::Remote},  // FUSE (sshfs and the like)
    {0x73757245, DriveKind::Remote},  // Coda
    {0x5346414F, DriveKind::Remote},  // AFS
    {0x6B414653, DriveKind::Remote},  // kAFS
    {0x01021997, DriveKind::Remote},  // 9P
    {0x564C, DriveKind::Remote},      // NCP
    {0x00C36400, DriveKind::Remote},  // Ceph
    {0x47504653, DriveKind::Remote},  // GPFS
    {0x9660, DriveKind::CdRom},       // ISO 9660
    {0x15013346, DriveKind::CdRom},   // UDF
    {0x01021994, DriveKind::Ram},     // tmpfs
    {0x858458F6, DriveKind::Ram},     // ramfs
};

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

bool OnRemovableDevice(dev_t dev) {
  if (major(dev) == 0) return false;  // no block device behind it
  std::string link =
      "/sys/dev/block/" + std::to_string(major(dev)) + ":" + std::to_string(minor(dev));
  char resolved[PATH_MAX];
  if (!::realpath(link.c_str(), resolved)) return false;
  std::string device = resolved;
  if (device.find("/usb") != std::string::npos) return true;
  // A partition has no flag of its own; its disk, one folder up, has.
  for (const std::string& flag : {device + "/removable", device + "/../removable"}) {
    std::string value = ReadFirstLine(flag);
    if (!value.empty()) return value == "1";
  }
  return false;
}

DriveKind ProbeDriveKind(const std::string& path) {
  struct statfs fs {};
  struct stat st {};
  if (::statfs(path.c_str(), &fs) != 0 || ::stat(path.c_str(), &st) != 0) {
    return DriveKind::Unknown;
  }
  DriveKind kind = DriveKindOfFileSystem(static_cast<unsigned long>(fs.f_type));
  if (kind == DriveKind::Fixed && OnRemovableDevice(st.st_dev)) return DriveKind::Removable;
  return kind;
}

}  // namespace

DriveKind DriveKindOfFileSystem(unsigned long magic) {
  for (const FileSystemKind& fs : kFileSystems) {
    if (fs.magic == (magic & 0xFFFFFFFFUL)) return fs.kind;
  }
  return DriveKind::Fixed;
}

DriveKind GetDriveKind(const std::string& path) {
  return g_probe ? g_probe(path) : ProbeDriveKind(path);
}

void SetDriveKindProbeForTesting(DriveKindProbe probe) { g_probe = probe; }

}  // namespace qndv::platform
