/*
 * Basic behaviour of a document context: messages and traces go to stderr, while the preloader and
 * sample functions do nothing, the writing ones returning true so that their callers see success.
 */
#include "docfile/fundoccontext.h"

#include <cstdio>

#include "docfile/funwriter.h"

namespace glim {

FunDocContext::~FunDocContext() = default;

void FunDocContext::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

void FunDocContext::TraceToBugReport(const std::string& text) {
  std::fprintf(stderr, "bug report: %s\n", text.c_str());
}

bool FunDocContext::WritePreloader(FunWriter&) { return true; }

void FunDocContext::ApplyLegacyPreloader(const LegacyPreloader&) {}

bool FunDocContext::WriteSamples(FunWriter&) { return true; }

void FunDocContext::ReserveSamples(int, int) {}

}  // namespace glim
