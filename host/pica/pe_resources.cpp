// Reads a Windows module's resources with the system's resource functions (FindResource,
// LoadResource), the file mapped as data so that none of its code runs: every resource of the
// custom types the resource compiler writes, keyed as on every other platform.
#include <windows.h>

#include <utility>

#include "pica/module_file_resources.h"
#include "pica/windows_error.h"

namespace qv::host {
namespace {

constexpr std::uint32_t kTypes[] = {kResourceTypePipl, kResourceTypeStringList, kResourceTypeIcon,
                                    kResourceTypeCursor, kResourceTypeDialog};

ResourceLoad loadError(std::string message) {
  return ResourceLoad{std::nullopt, std::move(message)};
}

struct Reading {
  HMODULE module;
  std::uint32_t type;
  ResourceTable* table;
};

BOOL CALLBACK readOne(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
  auto& reading = *reinterpret_cast<Reading*>(context);
  if (!IS_INTRESOURCE(name)) return TRUE;  // named resources are not ours
  HRSRC found = FindResourceW(module, name, type);
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const auto* bytes =
      loaded != nullptr ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  if (bytes == nullptr) return TRUE;
  const DWORD size = SizeofResource(module, found);
  reading.table->set(reading.type, static_cast<std::int32_t>(reinterpret_cast<ULONG_PTR>(name)),
                     std::vector<std::uint8_t>(bytes, bytes + size));
  return TRUE;
}

}  // namespace

ResourceLoad readModuleResources(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    return loadError("cannot read file: is a directory");
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return loadError("not a Windows DLL: " + windowsErrorText(GetLastError()));
  ResourceTable table;
  for (const std::uint32_t type : kTypes) {
    const std::string name = windowsTypeName(type);
    const std::wstring wideName(name.begin(), name.end());
    Reading reading{module, type, &table};
    EnumResourceNamesW(module, wideName.c_str(), readOne, reinterpret_cast<LONG_PTR>(&reading));
  }
  FreeLibrary(module);
  if (table.size() == 0) return loadError("no resources");
  return ResourceLoad{std::move(table), {}};
}

}  // namespace qv::host
