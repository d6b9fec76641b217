// Temporary file beside the target, then rename: a reader never sees a half-written file.
#include "pica/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace qv::host {

namespace {
std::string describe(const std::filesystem::path& target, const std::string& reason) {
  return "cannot write '" + target.string() + "': " + reason;
}
}  // namespace

std::string writeFileAtomically(
    const std::filesystem::path& target,
    const std::function<std::string(const std::filesystem::path& temporary)>& write) {
  // The temporary lives in the target's own directory (the current one for a bare name), so the
  // final rename stays within one file system.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // mkstemp rewrites the XXXXXX in place in pattern's buffer, so afterwards pattern holds the real
  // name; the leading dot hides the file from ordinary listings.
  std::string pattern = (folder / ("." + target.filename().string() + ".partial-XXXXXX")).string();
  const int descriptor = ::mkstemp(pattern.data());
  if (descriptor < 0) return describe(target, std::strerror(errno));
  // mkstemp makes the file private; the result gets the permissions of any new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  ::close(descriptor);
  const std::filesystem::path temporary = pattern;

  // `write` opens the file again by path; the descriptor is already closed.
  std::string reason = write(temporary);
  if (reason.empty()) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    // rename replaces an existing target in one step, so readers see either the old file or the
    // new one.
    if (error) reason = error.message();
  }
  if (reason.empty()) return "";
  std::error_code ignored;
  // Runs after any failure, including a failed rename; a failure to remove is not reported.
  std::filesystem::remove(temporary, ignored);
  return describe(target, reason);
}

std::string writeWholeFile(const std::filesystem::path& target, std::string_view contents) {
  return writeFileAtomically(target, [contents](const std::filesystem::path& temporary) {
    // Binary mode writes the bytes without newline translation.
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return std::string(std::strerror(errno));
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool closed = std::fclose(file) == 0;
    // errno here comes from whichever of fwrite or fclose failed.
    return written && closed ? std::string() : std::string(std::strerror(errno));
  });
}

}  // namespace qv::host
