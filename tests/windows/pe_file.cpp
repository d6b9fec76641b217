// Reads the headers, the export, import and resource directories of a PE file held in memory.
// A malformed file stops the reading with an error naming what was out of place.
#include "pe_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv::test {
namespace {

// A separate type, so readPeFile turns only format errors into an error message.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Filled from a section header: the virtual address, the virtual size, the raw data offset and the
// raw size.
struct Section {
  std::uint32_t address, size, fileOffset, fileSize;
};

class Image {
 public:
  explicit Image(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Reads little-endian values. The comma runs the bounds check before indexing, and u32 builds on
  // two checked u16 reads.
  std::uint32_t u16(std::size_t at) const { return need(at, 2), bytes_[at] | bytes_[at + 1] << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  // The file offset of a relative virtual address.
  std::size_t offset(std::uint32_t rva) const {
    // Finds the section whose span, the larger of its virtual and raw sizes, covers the address.
    // An address inside the span but past the raw size has no bytes in the file and throws. For
    // example, a section at 0x1000 with virtual size 0x200, raw size 0x100 and offset 0x400 maps
    // 0x1080 to 0x480 and refuses 0x1180.
    for (const Section& s : sections_) {
      if (rva >= s.address && rva - s.address < std::max(s.size, s.fileSize)) {
        if (rva - s.address >= s.fileSize) throw Malformed("address not backed by the file");
        return s.fileOffset + (rva - s.address);
      }
    }
    throw Malformed("address outside every section");
  }
  std::string text(std::size_t at) const {
    std::string out;
    // Stops at the first zero byte; a string that runs off the end throws through u8's check.
    for (; u8(at) != 0; ++at) out.push_back(static_cast<char>(bytes_[at]));
    return out;
  }
  std::vector<std::uint8_t> slice(std::size_t at, std::size_t size) const {
    need(at, size);
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(at),
            bytes_.begin() + static_cast<std::ptrdiff_t>(at + size)};
  }
  void addSection(const Section& s) { sections_.push_back(s); }

 private:
  std::uint8_t u8(std::size_t at) const { return need(at, 1), bytes_[at]; }
  void need(std::size_t at, std::size_t size) const {
    // Compares size against the bytes left, so at + size never overflows.
    if (at > bytes_.size() || size > bytes_.size() - at) throw Malformed("read past the end");
  }
  std::vector<std::uint8_t> bytes_;
  std::vector<Section> sections_;
};

// A resource directory entry's name: a UTF-16 string (ASCII names only here) or a number.
std::string entryName(const Image& image, std::size_t resources, std::uint32_t name) {
  // With the high bit clear the entry is a numeric ID, returned as "#n". With it set, the low bits
  // give the string's offset from the resource root: a 16-bit length, then UTF-16 units, each cut
  // to one char.
  if ((name & 0x80000000u) == 0) return "#" + std::to_string(name);
  const std::size_t at = resources + (name & 0x7FFFFFFFu);
  std::string out;
  for (std::uint32_t i = 0, length = image.u16(at); i < length; ++i) {
    out.push_back(static_cast<char>(image.u16(at + 2 + 2 * i)));
  }
  return out;
}

// The entries of the directory at `at`: (name, offset field).
std::vector<std::pair<std::uint32_t, std::uint32_t>> entries(const Image& image, std::size_t at) {
  // A directory header is 16 bytes, with the named and numbered entry counts at 12 and 14; its
  // 8-byte entries follow.
  const std::uint32_t count = image.u16(at + 12) + image.u16(at + 14);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  for (std::uint32_t i = 0; i < count; ++i) {
    out.emplace_back(image.u32(at + 16 + 8 * i), image.u32(at + 20 + 8 * i));
  }
  return out;
}

PeFile read(Image& image) {
  PeFile pe;
  // The PE header's offset sits at 0x3C. After the 4-byte signature, the file header gives the
  // machine at +4, the section count at +6 and the optional header's size at +20. The optional
  // header starts 24 bytes in.
  const std::size_t header = image.u32(0x3C);
  if (image.u32(header) != 0x00004550) throw Malformed("no PE signature");
  pe.machine = static_cast<std::uint16_t>(image.u16(header + 4));
  const std::uint32_t sectionCount = image.u16(header + 6);
  const std::uint32_t optionalSize = image.u16(header + 20);
  const std::size_t optional = header + 24;
  const std::uint32_t magic = image.u16(optional);
  if (magic != 0x10B && magic != 0x20B) throw Malformed("unknown optional header");
  pe.pe32Plus = magic == 0x20B;
  // The 64-bit optional header is 16 bytes longer before the directories, which moves both the
  // directory count and the table.
  const std::size_t directories = optional + (pe.pe32Plus ? 112 : 96);
  const std::uint32_t directoryCount = image.u32(optional + (pe.pe32Plus ? 108 : 92));
  // Sections follow the optional header at its declared size, each section header 40 bytes.
  const std::size_t sections = optional + optionalSize;
  for (std::uint32_t i = 0; i < sectionCount; ++i) {
    const std::size_t at = sections + 40 * i;
    image.addSection(
        {image.u32(at + 12), image.u32(at + 8), image.u32(at + 20), image.u32(at + 16)});
  }
  // Only a directory's address is read; a directory beyond the count reads as 0 and is skipped.
  auto directory = [&](std::uint32_t index) {
    return index < directoryCount ? image.u32(directories + 8 * index) : 0u;
  };

  // In the export directory, the name count is at +24 and the name pointer table's address at +32.
  // Each pointer is the address of a NUL-ended name.
  if (const std::uint32_t rva = directory(0); rva != 0) {
    const std::size_t at = image.offset(rva);
    const std::uint32_t names = image.u32(at + 24);
    const std::size_t nameTable = image.offset(image.u32(at + 32));
    for (std::uint32_t i = 0; i < names; ++i) {
      pe.exports.push_back(image.text(image.offset(image.u32(nameTable + 4 * i))));
    }
  }
  if (const std::uint32_t rva = directory(1); rva != 0) {
    // Import descriptors are 20 bytes each, with the DLL name's address at +12; a zero name ends
    // the list.
    for (std::size_t at = image.offset(rva); image.u32(at + 12) != 0; at += 20) {
      pe.imports.push_back(image.text(image.offset(image.u32(at + 12))));
    }
  }
  if (const std::uint32_t rva = directory(2); rva != 0) {
    // The tree has three levels, type, ID and language, with offsets relative to the root; the
    // high bit marks a subdirectory and is masked off.
    const std::size_t root = image.offset(rva);
    for (const auto& [typeName, typeAt] : entries(image, root)) {
      const std::string type = entryName(image, root, typeName);
      for (const auto& [idName, idAt] : entries(image, root + (typeAt & 0x7FFFFFFFu))) {
        if ((idName & 0x80000000u) != 0) continue;  // named resources are not ours
        const auto languages = entries(image, root + (idAt & 0x7FFFFFFFu));
        if (languages.empty()) throw Malformed("a resource without data");
        // The first language's data entry holds the data's address at +0 and its size at +4.
        const std::size_t data = root + languages.front().second;
        pe.resources[{type, static_cast<std::int32_t>(idName)}] =
            image.slice(image.offset(image.u32(data)), image.u32(data + 4));
      }
    }
  }
  return pe;
}

}  // namespace

// A file that cannot be opened, or a Malformed throw while reading, gives nullopt with error set.
std::optional<PeFile> readPeFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // The whole file is read into memory before any parsing.
  Image image(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  try {
    return read(image);
  } catch (const Malformed& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace qv::test
