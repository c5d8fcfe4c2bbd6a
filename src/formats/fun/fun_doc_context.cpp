#include "formats/fun/fun_doc_context.h"

#include "formats/fun/fun_writer.h"

namespace glim {

FunDocContext::~FunDocContext() = default;

bool FunDocContext::WritePreloader(FunWriter&) { return true; }

void FunDocContext::ApplyLegacyPreloader(const LegacyPreloader&) {}

bool FunDocContext::WriteSamples(FunWriter&) { return true; }

void FunDocContext::ReserveSamples(int, int) {}

}  // namespace glim
