#pragma once
// A document context that records its messages, and a reader kind that files
// nothing, for tests of the format without a model.

#include <memory>
#include <string>
#include <vector>

#include "docfile/funfile.h"
#include "docfile/fundoccontext.h"

namespace glim::test {

class RecordingDoc : public FunDocContext {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> traces;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void TraceToBugReport(const std::string& text) override { traces.push_back(text); }
};

class PlainReader : public CFunFile {
 public:
  PlainReader(FunDocContext& doc, std::string file, bool open = true)
      : CFunFile(doc, std::move(file)), m_open(open) {}
  bool IsDocumentOpen() const override { return m_open; }
  bool PlaceInGroup(std::unique_ptr<ShapeByFrame>&, CKeyFrame*) override { return false; }
  void AddToKeyFrame(std::unique_ptr<ShapeByFrame>&, CKeyFrame*) override {}
  void AddBone(std::unique_ptr<CBonesByFrame>&, CSkeleton*) override {}

 private:
  bool m_open;
};

}  // namespace glim::test
