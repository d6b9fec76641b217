// Opening and saving documents by file extension, through the host's readers and writers.
#include "document_files.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/png/png_export.h"
#include "io/svg/svg_export.h"

namespace qv::app {

namespace {
void printWarnings(const host::io::IoResult& result, std::ostream& log) {
  // Each warning becomes its own "warning:" line on the log, whether or not the read or write then
  // succeeded.
  for (const std::string& warning : result.warnings) fmt::print(log, "warning: {}\n", warning);
}
}  // namespace

std::unique_ptr<host::Document> openDocument(const std::filesystem::path& file, std::string& error,
                                             std::ostream& log) {
  // The match is exact and case-sensitive: only ".json" picks the JSON reader, and every other
  // name, including ".SVG" or no extension, goes to the SVG reader.
  host::io::ImportResult result =
      file.extension() == ".json" ? host::io::importJson(file) : host::io::importSvg(file);
  // Warnings are printed before the outcome is checked, so a failed read still shows what was
  // noticed on the way.
  printWarnings(result, log);
  // `error` is only written on failure, so the caller's string keeps whatever it held when the
  // read succeeds.
  if (!result.ok()) error = result.error;
  return std::move(result.document);
}

std::string saveDocument(const host::Document& document, const std::filesystem::path& file,
                         std::ostream& log) {
  const std::string extension = file.extension().string();
  host::io::IoResult result;
  if (extension == ".svg") {
    result = host::io::exportSvg(document, file);
  } else if (extension == ".png") {
    result = host::io::exportPng(document, file, {1, true});
  } else if (extension == ".json") {
    result = host::io::exportJson(document, file);
  } else {
    // An unknown extension returns before any writer runs, so no file is created; the script
    // parser already refuses such names for save steps.
    return "cannot write " + file.string() + ": the name must end in .svg, .png or .json";
  }
  printWarnings(result, log);
  // An empty error from the writer is the success value the header promises.
  return result.error;
}

}  // namespace qv::app
