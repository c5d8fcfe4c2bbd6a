// The document records of actions: the class tag, then one token or value per line.

#include <string_view>

#include "actions/action.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

using F = ActionFamily;

// The order matches the indexes of m_Events and is also the order of the lines in the document.
// Writing and reading both walk this table, so moving an entry changes the file format.
constexpr std::string_view kEventTags[kEventCount] = {"$pr$", "$rl$", "$ro$", "$rv$", "$ru$", "$dv$", "$du$"};

// Older documents lack some lines; these are the versions that brought them.
constexpr int kVersionWithWindow = 25;        // "$win$" of the send-variables records
// The check is "below this version": a version 52 document gets a derived name, a version 53 one
// must have the line.
constexpr int kVersionWithVariableName = 53;  // "$vn$" of the set-dynamic-text records

// A lone carriage return or a lone line feed is enough to count.
bool HasLineBreaks(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// Writes a line for each event, set or not, so the reader can expect a fixed run of seven lines.
bool Action::WriteEventFlags(FunWriter& out) const {
    for (int e = 0; e < kEventCount; ++e) out.TagFlag(kEventTags[e], m_Events[static_cast<std::size_t>(e)] != 0);
    return true;
}

// Stops at the first line that does not match; flags read before it keep their new values.
bool Action::ReadEventFlags(FunReader& in) {
    for (int e = 0; e < kEventCount; ++e)
        if (!in.TagFlag(kEventTags[e], "CAction", m_Events[static_cast<std::size_t>(e)])) return false;
    return true;
}

// The line order here is the format, and Read has to follow it step by step. The class tag is the
// exception: Read does not consume it, so it must have been taken from the input before Read is
// called. Families that break out of the switch get their event flags appended at the end when
// they are button forms; those that return inside it do not.
bool Action::Write(FunWriter& out, FunDocContext& /*doc*/) const {
    out.Tag(m_pInfo->tag);
    const bool button = IsButtonForm();
    switch (Family()) {
        case F::Simple:
            break;
        case F::TellTarget:
            // This family puts its events before the target, and returns so that they are not
            // written a second time below.
            WriteEventFlags(out);
            out.TagString("$tt$", m_strTarget);
            return true;
        case F::LoadMovie:
            out.TagString("$url$", m_strUrl);
            out.TagInt("$lev$", m_nLevel);
            break;
        case F::UnloadMovie:
            out.TagInt("$lev$", m_nLevel);
            break;
        case F::DynamicText:
            // A plain value takes one line, so a text with breaks needs the block form, which runs
            // up to its end tag. Read tells the two apart by the opening tag.
            if (HasLineBreaks(m_strText)) {
                out.TextBlock("$txm$", m_strText, "$txe$");
            } else {
                out.TagString("$tx$", m_strText);
            }
            out.TagString("$obj$", m_strObjectName);
            out.TagString("$vn$", m_strVariableName);
            break;
        case F::SendVariables:
        case F::GetUrl:
            out.TagString("$url$", m_strUrl);
            out.TagString("$win$", m_strWindow);
            // Both families share the first two lines; only the send method is extra.
            if (Family() == F::SendVariables) out.TagInt("$su$", m_nSendMethod);
            break;
        case F::LoadVariables:
            out.TagString("$url$", m_strUrl);
            break;
        case F::DefineMovie:
            out.TagString("$url$", m_strUrl);
            out.TagInt("$la$", m_nLayer);
            break;
        case F::Script:
            // The click-tag handler is fixed: its record is the tag alone.
            if (m_pInfo->script == ScriptPlace::ClickTag) return true;
            // Scripts return without event flags, whatever their form.
            out.TagInt("$bad$", m_bBadScript);
            out.TextBlock("$cdm$", m_strText, "$cde$");
            return true;
        case F::GoTo:
            out.TagFlag("$bf$", m_bToKeyFrame != 0);
            out.TagFlag("$st$", m_bStop != 0);
            out.TagFlag("$bp$", m_bPrevious != 0);
            out.TagFlag("$bn$", m_bNext != 0);
            out.TagInt("$kf$", m_nKeyFrame);
            break;
    }
    if (button) WriteEventFlags(out);
    return true;
}

// Restores the fields in the order Write puts them out. A false answer can leave the action partly
// filled, since values are stored as they are read.
bool Action::Read(FunReader& in) {
    const std::string_view cls = m_pInfo->readerName;
    auto tagString = [&](std::string_view tag, std::string& value) { return in.TagString(tag, cls, value); };
    switch (Family()) {
        case F::Simple:
            break;
        case F::TellTarget:
            return ReadEventFlags(in) && tagString("$tt$", m_strTarget);
        case F::LoadMovie:
            if (!tagString("$url$", m_strUrl) || !in.TagInt("$lev$", cls, m_nLevel)) return false;
            break;
        case F::UnloadMovie:
            if (!in.TagInt("$lev$", cls, m_nLevel)) return false;
            break;
        case F::DynamicText: {
            // The tag is read as a bare line because two are possible here, while TagString
            // expects one given tag.
            std::string_view line;
            in.NextLine(line);
            if (line == "$tx$") {
                m_strText = in.ReadString();
            } else if (line == "$txm$") {
                m_strText = in.ReadTextBlock("$txe$");
            } else {
                return in.Fail("expected $tx$ or $txm$ in " + std::string(cls));
            }
            if (!tagString("$obj$", m_strObjectName)) return false;
            if (in.FileVersion() < kVersionWithVariableName) {
                // The name is derived from the object's, so $obj$ must be read first: "score"
                // gives "scorevar".
                m_strVariableName = m_strObjectName + "var";
            } else if (!in.TagString("$vn$", "CSetDynamicText", m_strVariableName)) {
                return false;
            }
            break;
        }
        case F::SendVariables:
            if (!tagString("$url$", m_strUrl)) return false;
            if (in.FileVersion() < kVersionWithWindow) {
                // Documents below version 25 have no window line; the next line is already $su$,
                // so nothing may be consumed here.
                m_strWindow = "_blank";
            } else if (!tagString("$win$", m_strWindow)) {
                return false;
            }
            if (!in.TagInt("$su$", cls, m_nSendMethod)) return false;
            break;
        case F::LoadVariables:
            if (!tagString("$url$", m_strUrl)) return false;
            break;
        case F::GetUrl:
            if (!tagString("$url$", m_strUrl) || !tagString("$win$", m_strWindow)) return false;
            break;
        case F::DefineMovie:
            return tagString("$url$", m_strUrl) && in.TagFlag("$la$", cls, m_nLayer);
        case F::Script:
            // Mirrors Write: no lines follow the tag, so reading on would eat the next record.
            if (m_pInfo->script == ScriptPlace::ClickTag) return true;
            // Expect takes the opening tag, after which ReadTextBlock collects the script up to
            // $cde$.
            if (!in.TagInt("$bad$", cls, m_bBadScript) || !in.Expect("$cdm$", cls)) return false;
            m_strText = in.ReadTextBlock("$cde$");
            return true;
        case F::GoTo:
            if (!in.TagFlag("$bf$", cls, m_bToKeyFrame) || !in.TagFlag("$st$", cls, m_bStop) ||
                !in.TagFlag("$bp$", cls, m_bPrevious) || !in.TagFlag("$bn$", cls, m_bNext) ||
                !in.TagInt("$kf$", cls, m_nKeyFrame))
                return false;
            break;
    }
    // Other forms are done at this point. For button forms the event lines come last, and their
    // result decides the answer.
    return !IsButtonForm() || ReadEventFlags(in);
}

}  // namespace glim
