/*
 * Pins message ids to their numbers and exact texts, so that renumbering or rewording one of those
 * listed shows up as a failure.
 */
#include "base/text/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace glim {
namespace {

TEST(Messages, EachIdKeepsItsNumberAndText) {
    const struct {
        MessageId id;
        int number;
        const char* text;
    } cases[] = {
        {kMsgCaptureTooLarge, 2039, "Cannot perform capture because movie frame exceeds screen size."},
        {kMsgMissingExtension, 2040, "Missing file extension."},
        {kMsgUnsupportedExtension, 2041, "File extension is not supported."},
        {kMsgTooManyPoints, 2182, "Too many points"},
        {kMsgPlayLoopTitle, 2894, "Play - Loop"},
        {kMsgSingleStepTitle, 2895, "Single Step"},
        {kMsgPlayOnceTitle, 2896, "Play - Once"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.number);
        EXPECT_EQ(std::string(MessageText(c.id)), c.text) << c.number;
    }
    // Number 1 has no text of its own, so MessageText must answer with an empty string instead of
    // some other message.
    EXPECT_EQ(std::string(MessageText(static_cast<MessageId>(1))), "");
}

}  // namespace
}  // namespace glim
