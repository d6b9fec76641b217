// The plug-in manager's suites: SP Basic (suites and blocks), SP Access, SP Plug-ins and
// SP Blocks. Touches the host's suite registry, block allocator and module records.
#include <cstring>

#include "SPAccess.h"
#include "SPBasic.h"
#include "SPBlocks.h"
#include "SPPlugins.h"
#include "pica/suite_entry.h"
#include "shell/host.h"
#include "suites/all_suites.h"
#include "suites/module_text.h"

namespace qv::host {

namespace {

// Suites are acquired and released on behalf of host.current(), the module whose call is running,
// so the registry can match each release with an earlier acquire by that same module.
SPErr acquireSuite(const char* name, int32_t version, const void** suite) {
  if (name == nullptr || suite == nullptr) return kSPBadParameterError;
  Host& host = Host::active();
  return host.suites().acquire(host.current(), name, version, suite);
}

SPErr releaseSuite(const char* name, int32_t version) {
  if (name == nullptr) return kSPBadParameterError;
  Host& host = Host::active();
  const SPErr error = host.suites().release(host.current(), name, version);
  // A release the registry refuses is reported as misuse, naming the suite and version, and its
  // error still goes back to the caller.
  if (error != kSPNoError) {
    host.misuse(std::string("released ") + name + " " + std::to_string(version) +
                " without holding it");
  }
  return error;
}

ASBoolean isEqual(const char* a, const char* b) {
  // Null on either side compares unequal, even when both are null.
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

SPErr allocateBlock(size_t size, void** block) {
  Host& host = Host::active();
  return host.memory().allocate(host.current(), size, block);
}

SPErr freeBlock(void* block) {
  // Freeing null is a no-op that succeeds, as with free.
  if (block == nullptr) return kSPNoError;
  Host& host = Host::active();
  const SPErr error = host.memory().free(block);
  if (error != kSPNoError) host.misuse("freed a block the host did not hand out");
  return error;
}

SPErr reallocateBlock(void* block, size_t size, void** newBlock) {
  Host& host = Host::active();
  // A null block becomes a fresh allocation, as with realloc; only a block the allocator does not
  // know is reported as misuse, and other failures go back to the caller without a report.
  if (block == nullptr) return host.memory().allocate(host.current(), size, newBlock);
  const SPErr error = host.memory().reallocate(block, size, newBlock);
  if (error == kSPBadHandleError) host.misuse("resized a block the host did not hand out");
  return error;
}

SPErr undefined() { return kSPUnimplementedError; }

// The Blocks suite's extra text argument is ignored and both calls forward to the Basic suite's,
// so blocks from either suite come from one allocator and share one FreeBlock.
SPErr blocksAllocate(size_t size, const char*, void** block) { return allocateBlock(size, block); }
SPErr blocksReallocate(void* block, size_t size, const char*, void** newBlock) {
  return reallocateBlock(block, size, newBlock);
}

// The access reference is the module record itself, cast, and each acquire raises its count;
// releasePlugin turns it back through moduleFor, so a reference that names no known module is
// refused.
SPErr acquirePlugin(SPPluginRef plugin, SPAccessRef* access) {
  if (access == nullptr) return kSPBadParameterError;
  *access = nullptr;
  PluginModule* module = Host::active().moduleFor(plugin);
  if (module == nullptr) return kSPBadHandleError;
  ++module->accessRefs;
  *access = reinterpret_cast<SPAccessRef>(module);
  return kSPNoError;
}

SPErr releasePlugin(SPAccessRef access) {
  Host& host = Host::active();
  PluginModule* module = host.moduleFor(reinterpret_cast<SPPluginRef>(access));
  // A release beyond the number of acquires is refused as misuse, so accessRefs never drops below
  // zero.
  if (module == nullptr || module->accessRefs == 0) {
    host.misuse("released an access reference it does not hold");
    return kSPBadHandleError;
  }
  --module->accessRefs;
  return kSPNoError;
}

SPErr setPluginName(SPPluginRef plugin, const char* name) {
  PluginModule* module = Host::active().moduleFor(plugin);
  // The plugin is checked before the name, so an unknown plugin with a null name reports a bad
  // handle; the name is stored as UTF-8, with text that is not valid UTF-8 read as Latin-1.
  if (module == nullptr) return kSPBadHandleError;
  if (name == nullptr) return kSPBadParameterError;
  module->registeredName = moduleText(name);
  return kSPNoError;
}

SPErr getPluginName(SPPluginRef plugin, const char** name) {
  if (name == nullptr) return kSPBadParameterError;
  *name = nullptr;
  PluginModule* module = Host::active().moduleFor(plugin);
  if (module == nullptr) return kSPBadHandleError;
  *name = module->registeredName.c_str();
  return kSPNoError;
}

const SPBasicSuite kBasic = {
    .AcquireSuite = QV_ENTRY(kSPBasicSuite, AcquireSuite, acquireSuite),
    .ReleaseSuite = QV_ENTRY(kSPBasicSuite, ReleaseSuite, releaseSuite),
    .IsEqual = QV_VALUE_ENTRY(kSPBasicSuite, IsEqual, isEqual),
    .AllocateBlock = QV_ENTRY(kSPBasicSuite, AllocateBlock, allocateBlock),
    .FreeBlock = QV_ENTRY(kSPBasicSuite, FreeBlock, freeBlock),
    .ReallocateBlock = QV_ENTRY(kSPBasicSuite, ReallocateBlock, reallocateBlock),
    .Undefined = QV_ENTRY(kSPBasicSuite, Undefined, undefined),
};

const SPAccessSuite kAccess = {
    .AcquirePlugin = QV_ENTRY(kSPAccessSuite, AcquirePlugin, acquirePlugin),
    .ReleasePlugin = QV_ENTRY(kSPAccessSuite, ReleasePlugin, releasePlugin),
};

const SPPluginsSuite kPlugins = {
    .SetPluginName = QV_ENTRY(kSPPluginsSuite, SetPluginName, setPluginName),
    .GetPluginName = QV_ENTRY(kSPPluginsSuite, GetPluginName, getPluginName),
};

const SPBlocksSuite kBlocks = {
    .AllocateBlock = QV_ENTRY(kSPBlocksSuite, AllocateBlock, blocksAllocate),
    .FreeBlock = QV_ENTRY(kSPBlocksSuite, FreeBlock, freeBlock),
    .ReallocateBlock = QV_ENTRY(kSPBlocksSuite, ReallocateBlock, blocksReallocate),
};

}  // namespace

void registerPicaSuites(SuiteRegistry& registry) {
  registry.add(kSPBasicSuite, kSPBasicSuiteVersion, &kBasic);
  registry.add(kSPAccessSuite, kSPAccessSuiteVersion, &kAccess);
  registry.add(kSPPluginsSuite, kSPPluginsSuiteVersion, &kPlugins);
  registry.add(kSPBlocksSuite, kSPBlocksSuiteVersion, &kBlocks);
}

}  // namespace qv::host
