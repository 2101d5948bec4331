// Whether a folder lies among the system's device files: /dev, or any folder of a device file
// system (devtmpfs, devpts) wherever it is mounted. A save folder there would leave the game's
// files among the devices, and its name may stand for a device rather than a folder.
#pragma once

#include <filesystem>
#include <string>

namespace dx {

// `existing` must exist: its real path and its file system are what is looked at.
bool inDeviceFolder(const std::filesystem::path& existing);

// The file system type that /proc/self/mountinfo gives the mount whose device is
// `major`:`minor`, or empty; `mountinfo` is that file's text.
std::string fileSystemOfDevice(const std::string& mountinfo, unsigned major, unsigned minor);

}  // namespace dx
