#include "formats/fun/fun_doc_context.h"

#include "base/host/host.h"
#include "base/system/user_actions.h"
#include "formats/fun/fun_writer.h"

namespace glim {

FunDocContext::~FunDocContext() = default;

void FunDocContext::ShowMessage(const std::string& text) {
  platform::GetHost().Message(text, platform::MB_OK | platform::MB_ICONWARNING);
}

void FunDocContext::TraceToBugReport(const std::string& text) {
  // A document with a history of user actions overrides this to add it.
  static const app::UserActionHistory kNoActions;
  app::AppendToBugReport(app::BugReportPath(), text, kNoActions, false);
}

bool FunDocContext::WritePreloader(FunWriter&) { return true; }

void FunDocContext::ApplyLegacyPreloader(const LegacyPreloader&) {}

bool FunDocContext::WriteSamples(FunWriter&) { return true; }

void FunDocContext::ReserveSamples(int, int) {}

}  // namespace glim
