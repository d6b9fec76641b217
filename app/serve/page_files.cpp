// Looks a request path up in the generated table of the page's files.
#include "page_files.h"

namespace qv::app {

const PageFile* findPageFile(std::string_view path) {
  if (path == "/") path = "/index.html";
  for (std::size_t i = 0; i < kPageFileCount; ++i) {
    if (kPageFiles[i].path == path) return &kPageFiles[i];
  }
  return nullptr;
}

}  // namespace qv::app
