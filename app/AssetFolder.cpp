#include "app/AssetFolder.h"

#include <array>
#include <system_error>

namespace app {

AssetFolder AssetFolder::ofRunningBinary(const char* argv0) {
    // argv[0] is only a name when the binary was found on the PATH (a menu entry, say).
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        binary = std::filesystem::absolute(argv0, error);
    }
    return besideBinary(binary.parent_path());
}

AssetFolder AssetFolder::besideBinary(const std::filesystem::path& binaryFolder) {
    const std::filesystem::path up = binaryFolder.parent_path();
    const std::array<AssetFolder, 2> layouts{AssetFolder(up), AssetFolder(up / "share" / "games" / "recess")};
    for (const AssetFolder& layout : layouts) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(layout.settingsFile(), ignored)) {
            return layout;
        }
    }
    return layouts.back();
}

} // namespace app
