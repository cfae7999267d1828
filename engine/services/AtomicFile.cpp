/*
 * Replaces a file by writing a temporary neighbour, syncing it and renaming it over the target, so
 * a failed write leaves the old contents in place. Errors come back as text, and an empty string
 * means success.
 */
#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {

using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::string writeAndSync(const std::filesystem::path& path, std::string_view contents) {
    FileHandle file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        return systemError("cannot create temporary file");
    }
    // fflush hands the C library's buffer to the system and fsync then pushes it to storage, so
    // the order matters.
    if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size() ||
        std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0) {
        // The message is built before the handle's destructor closes the file, which could change
        // errno.
        return systemError("cannot write temporary file");
    }
    // Released first so the handle does not close it a second time.
    if (std::fclose(file.release()) != 0) {
        return systemError("cannot close temporary file");
    }
    return {};
}

} // namespace

std::string AtomicFile::write(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::string error = writeAndSync(temporary, contents);
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace file");
    }
    if (!error.empty()) {
        std::error_code ignored;
        // The error code overload does not throw on a failed removal, and the first error is still
        // the one returned.
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return contents;
}

} // namespace engine
