// The page's files (HTML, script, style sheet), built into qvhost so that the page works from
// any build without an install. The table is generated from app/serve/page/ at build time.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv::app {

struct PageFile {
  std::string_view path;  // as requested: "/index.html"
  std::string_view type;  // the Content-Type it is served with
  std::string_view bytes;
};

extern const PageFile kPageFiles[];
extern const std::size_t kPageFileCount;

// The file served at `path` ("/" is "/index.html"); null when there is none.
const PageFile* findPageFile(std::string_view path);

}  // namespace qv::app
