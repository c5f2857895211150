#pragma once

#include <string>

namespace qndv::platform {

/// What kind of storage a file lives on, in the terms the job list decides by.
enum class DriveKind { Unknown, Fixed, Ram, Removable, Remote, CdRom };

/// The kind of storage that holds `path` (network and FUSE file systems are remote,
/// ISO 9660 and UDF are optical, tmpfs and ramfs are RAM, block devices that the kernel
/// marks removable or that hang on USB are removable).
DriveKind GetDriveKind(const std::string& path);

/// The kind that a file system type (the statfs magic number) implies, Fixed for the
/// ordinary local ones.
DriveKind DriveKindOfFileSystem(unsigned long magic);

/// Tests replace the probe to stand a file on any kind of storage; nullptr restores it.
using DriveKindProbe = DriveKind (*)(const std::string& path);
void SetDriveKindProbeForTesting(DriveKindProbe probe);

}  // namespace qndv::platform
