// Fault injection for one test case: arms a host suite call to answer an error and disarms it
// when the scope ends, so that a failed assertion never leaves a call armed for the next case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "pica/call_sites.h"

namespace qv::test {

class InjectedFailure {
 public:
  // After `after` more successful calls, the next `times` calls (-1: all) answer `code`.
  InjectedFailure(const char* suite, const char* call, SPErr code, int64_t after = 0,
                  int64_t times = 1)
      : site_(host::CallSiteRegistry::instance().find(suite, call)) {
    if (site_ == nullptr) {
      ADD_FAILURE() << "no host call " << suite << " / " << call;
      return;
    }
    site_->failCode = code;
    site_->failAfter = after;
    site_->failTimes = times;
  }
  ~InjectedFailure() {
    if (site_ == nullptr) return;
    site_->failCode = kNoErr;
    site_->failAfter = 0;
    site_->failTimes = 0;
  }
  InjectedFailure(const InjectedFailure&) = delete;
  InjectedFailure& operator=(const InjectedFailure&) = delete;

  // How often modules made the call so far, failed calls included.
  uint64_t calls() const { return site_ == nullptr ? 0 : site_->calls; }

 private:
  host::CallSite* site_;
};

}  // namespace qv::test
