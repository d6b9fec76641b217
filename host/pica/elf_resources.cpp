// Reads the .qvrsrc resource section out of an ELF shared object with plain file I/O, before
// the module is loaded. Touches nothing but the file it is asked to read; every offset and size
// taken from the file is bounds-checked first.
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "byte_reader.h"
#include "module_file_resources.h"

namespace qv::host {
namespace {

// The ELF structures are read by copying file bytes over <elf.h> structs, which is only right on
// a little-endian host.
static_assert(std::endian::native == std::endian::little, "ELF headers are read in host order");

// Every read below is checked against the file size, so this cap also bounds each buffer
// allocated.
constexpr std::uint64_t kMaxModuleFileSize = 256ull * 1024 * 1024;
constexpr char kSectionName[] = ".qvrsrc";

// True when [offset, offset + size) lies inside [0, total), without overflowing.
constexpr bool fitsIn(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
  // Compares size with the room left rather than adding, so a huge offset + size cannot wrap;
  // offset 10 with size 2^64 - 1 in a 100-byte file fails because the size exceeds 90.
  return offset <= total && size <= total - offset;
}

ResourceLoad loadError(std::string message) {
  return ResourceLoad{std::nullopt, std::move(message)};
}

ResourceLoad blobError(const std::string& why) {
  return loadError("resource section is malformed: " + why);
}

std::string systemMessage(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Closes the descriptor on every early return of the reader.
class FileDescriptor {
 public:
  // A negative descriptor from a failed open is held but never closed.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads exactly `size` bytes at `offset` into `out`; the caller has checked the range against the
// file size. Returns an error message, empty on success.
std::string readAt(int fd, std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out) {
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    // pread leaves the file position alone and takes the offset each call, so partial reads resume
    // at offset + done.
    ssize_t got = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      return "cannot read file: " + systemMessage(errno);
    }
    // A zero return before `size` bytes means end of file, which fstat's size said should not come
    // yet.
    if (got == 0) return "cannot read file: it became shorter while being read";
    done += static_cast<std::size_t>(got);
  }
  return {};
}

template <typename T>
T fromBytes(const std::uint8_t* bytes) {
  // Copies through memcpy because the byte buffer has no alignment for T.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

ResourceLoad readModuleResourcesUnchecked(const std::filesystem::path& file) {
  // O_CLOEXEC keeps the descriptor out of any program this process later starts with exec.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return loadError("cannot read file: " + systemMessage(errno));

  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return loadError("cannot read file: " + systemMessage(errno));
  // A directory gets the system's "is a directory" text.
  if (S_ISDIR(info.st_mode)) return loadError("cannot read file: " + systemMessage(EISDIR));
  if (!S_ISREG(info.st_mode)) return loadError("cannot read file: not a regular file");
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  if (fileSize > kMaxModuleFileSize) return loadError("cannot read file: larger than 256 MiB");

  std::vector<std::uint8_t> bytes;
  // A file shorter than the identification bytes cannot be ELF.
  if (fileSize < EI_NIDENT) return loadError("not an ELF shared object");
  if (auto error = readAt(fd.get(), 0, EI_NIDENT, bytes); !error.empty()) return loadError(error);
  if (std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) return loadError("not an ELF shared object");
  // Only 64-bit little-endian files are accepted, the layout the struct copies assume.
  if (bytes[EI_CLASS] != ELFCLASS64 || bytes[EI_DATA] != ELFDATA2LSB) {
    return loadError("not an ELF64 little-endian shared object");
  }
  if (fileSize < sizeof(Elf64_Ehdr)) return loadError("ELF file is malformed: header is truncated");
  if (auto error = readAt(fd.get(), 0, sizeof(Elf64_Ehdr), bytes); !error.empty()) {
    return loadError(error);
  }
  const auto header = fromBytes<Elf64_Ehdr>(bytes.data());
  // Only ET_DYN files are accepted; other object kinds are rejected here.
  if (header.e_type != ET_DYN) return loadError("not an ELF shared object");
  // An offset of 0 means the file has no section headers at all.
  if (header.e_shoff == 0) return loadError("no resource section");
  // Entries of another size would not line up with the Elf64_Shdr array copied below.
  if (header.e_shentsize != sizeof(Elf64_Shdr)) {
    return loadError("ELF file is malformed: section header size is " +
                     std::to_string(header.e_shentsize) + ", expected " +
                     std::to_string(sizeof(Elf64_Shdr)));
  }

  // With many sections the real count and name-table index live in section header 0.
  std::uint64_t sectionCount = header.e_shnum;
  std::uint64_t namesIndex = header.e_shstrndx;
  // Under ELF extended numbering, an e_shnum of 0 means the count is in section 0's sh_size, and
  // SHN_XINDEX means the name-table index is in its sh_link.
  if (sectionCount == 0 || namesIndex == SHN_XINDEX) {
    if (!fitsIn(header.e_shoff, sizeof(Elf64_Shdr), fileSize)) {
      return loadError("ELF file is malformed: section headers lie outside the file");
    }
    if (auto error = readAt(fd.get(), header.e_shoff, sizeof(Elf64_Shdr), bytes); !error.empty()) {
      return loadError(error);
    }
    const auto first = fromBytes<Elf64_Shdr>(bytes.data());
    if (sectionCount == 0) sectionCount = first.sh_size;
    if (namesIndex == SHN_XINDEX) namesIndex = first.sh_link;
  }
  // Bounding the count first keeps sectionCount * sizeof(Elf64_Shdr) from overflowing; at the 256
  // MiB cap it allows at most 4 Mi headers of 64 bytes.
  if (sectionCount > fileSize / sizeof(Elf64_Shdr) ||
      !fitsIn(header.e_shoff, sectionCount * sizeof(Elf64_Shdr), fileSize)) {
    return loadError("ELF file is malformed: section headers lie outside the file");
  }
  // Without a section-name table no section can be matched by name.
  if (namesIndex == SHN_UNDEF) return loadError("no resource section");
  if (namesIndex >= sectionCount) {
    return loadError("ELF file is malformed: section-name table index " +
                     std::to_string(namesIndex) + " is out of range");
  }

  std::vector<Elf64_Shdr> sections(static_cast<std::size_t>(sectionCount));
  if (auto error = readAt(fd.get(), header.e_shoff, sections.size() * sizeof(Elf64_Shdr), bytes);
      !error.empty()) {
    return loadError(error);
  }
  // readAt resized bytes to exactly the array's size, so the copy fills every header.
  std::memcpy(sections.data(), bytes.data(), bytes.size());

  const Elf64_Shdr& namesSection = sections[static_cast<std::size_t>(namesIndex)];
  // The name table must be a string table that lies inside the file.
  if (namesSection.sh_type != SHT_STRTAB ||
      !fitsIn(namesSection.sh_offset, namesSection.sh_size, fileSize)) {
    return loadError("ELF file is malformed: bad section-name table");
  }
  std::vector<std::uint8_t> names;
  if (auto error = readAt(fd.get(), namesSection.sh_offset,
                          static_cast<std::size_t>(namesSection.sh_size), names);
      !error.empty()) {
    return loadError(error);
  }

  const Elf64_Shdr* resourceSection = nullptr;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::uint32_t nameOffset = sections[i].sh_name;
    std::optional<std::string> name;
    // A name must start inside the table and end with a NUL within it; otherwise the file is
    // rejected.
    if (nameOffset < names.size()) name = cString(std::span(names).subspan(nameOffset));
    if (!name) {
      return loadError("ELF file is malformed: section " + std::to_string(i) +
                       " has a name outside the section-name table");
    }
    if (*name != kSectionName) continue;
    // A second section with the resource name is an error rather than a choice.
    if (resourceSection != nullptr) return blobError("the file has more than one");
    resourceSection = &sections[i];
  }
  if (resourceSection == nullptr) return loadError("no resource section");
  // SHT_NOBITS sections take no bytes in the file, so there is nothing to read.
  if (resourceSection->sh_type == SHT_NOBITS) return blobError("it has no contents in the file");
  if (!fitsIn(resourceSection->sh_offset, resourceSection->sh_size, fileSize)) {
    return blobError("it lies outside the file");
  }
  if (auto error = readAt(fd.get(), resourceSection->sh_offset,
                          static_cast<std::size_t>(resourceSection->sh_size), bytes);
      !error.empty()) {
    return loadError(error);
  }
  // The section's bytes go to parseResourceBlob, whose result is returned as it is.
  return parseResourceBlob(bytes);
}

}  // namespace

// Turns exceptions thrown while reading into messages: running out of memory gets its own text,
// and any other standard exception is reported with its what() text.
ResourceLoad readModuleResources(const std::filesystem::path& file) {
  try {
    return readModuleResourcesUnchecked(file);
  } catch (const std::bad_alloc&) {
    return loadError("cannot read file: out of memory");
  } catch (const std::exception& e) {
    return loadError(std::string("cannot read file: ") + e.what());
  }
}

}  // namespace qv::host
