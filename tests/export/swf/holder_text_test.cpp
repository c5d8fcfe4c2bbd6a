// The lines a nested movie's holder gives its first scripts: one checked assignment per parameter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/swf/holder_text.h"
#include "model/effect/parameter.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {
namespace {

// Stores the parameters in the order they are added, so the test can reach the entry behind each
// expected line by its index. This struct's name hides the model's own type of that name, which is
// why the list is spelled with glim:: in front.
struct ParameterList : ShapeParameters {
    glim::ParameterList list;
    void AddParameter(std::unique_ptr<CParameter> p) override { list.push_back(std::move(p)); }
    const glim::ParameterList& Parameters() const override { return list; }
};

struct Holder : CShapeParent {
    ParameterList parameters;
    ShapeParameters* Parameters() override { return &parameters; }
};

// The value is set without looking at whether it suits the kind, so a Numeric parameter can be
// given "big" and it is left to HolderText to drop it.
std::unique_ptr<CParameter> Parameter(ParamKind kind, const std::string& name, const std::string& value) {
    auto p = std::make_unique<CParameter>(kind);
    p->m_Name = name;
    p->SetValue(value);
    return p;
}

// The expected text is put together from the assignments that entries 0 and 3 write themselves, so
// what is checked here is the joining: list order, "\r\n" after each line, the last included, and
// no blank line where entries 1 and 2 fell out.
TEST(HolderText, OneAssignmentPerParameterBadOnesLeftOut) {
    Holder h;
    EXPECT_EQ(HolderText(h), "");
    h.parameters.AddParameter(Parameter(ParamKind::Numeric, "speed", "12"));
    h.parameters.AddParameter(Parameter(ParamKind::Text, "1st", "x"));        // no script name
    h.parameters.AddParameter(Parameter(ParamKind::Numeric, "size", "big"));  // no number
    h.parameters.AddParameter(Parameter(ParamKind::Text, "title", "say \"hi\"\r\n"));
    const std::string text = HolderText(h);
    std::string speed, title, error;
    ASSERT_TRUE(h.parameters.list[0]->WriteScriptAssignment(speed, error));
    ASSERT_TRUE(h.parameters.list[3]->WriteScriptAssignment(title, error));
    EXPECT_EQ(text, speed + "\r\n" + title + "\r\n");
    EXPECT_EQ(speed, "speed = 12;");
    // The text's quotes and line break cannot end its literal.
    EXPECT_EQ(title.find('\n'), std::string::npos);
    EXPECT_NE(title.find("\\\""), std::string::npos);
}

}  // namespace
}  // namespace glim::swf
