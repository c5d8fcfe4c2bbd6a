/*
 * Saves and loads the records of sounds and bitmaps, as entries of a movie's list or as export
 * entries, which open with a different tag. The writers check the object first and take the tag
 * from it. The readers start after that tag, fill an object the caller made, and let the file
 * version decide where the record ends.
 */
#include "formats/fun/records/media_records.h"

#include <string>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/movie/movie_objects.h"

namespace glim::fun {

namespace {

bool RefuseInvalid(FunDocContext& doc, const char* className) {
    doc.TraceToBugReport(std::string("bad ") + className + " pointer");
    return false;
}

}  // namespace

bool WriteBitmap(FunWriter& out, FunDocContext& doc, const CShapeBitmap& bitmap, bool exportEntry) {
    if (bitmap.m_nValid != 1) {
        // An export entry is reported under the fixed class name, a list entry under the name the
        // bitmap itself gives.
        return RefuseInvalid(doc, exportEntry ? CShapeBitmap::kClassName : bitmap.SaveCheckName());
    }
    out.Tag(exportEntry ? bitmap.ExportEntryTag() : bitmap.SaveTag());
    out.TagString("$fi$", bitmap.GetFileName());
    out.TagString("$n$", bitmap.m_Name);
    out.TagString("$lk$", bitmap.m_LinkName);
    return true;
}

bool WriteSound(FunWriter& out, FunDocContext& doc, const CSwfSound& sound, bool exportEntry) {
    if (sound.m_nValid != 1) return RefuseInvalid(doc, sound.ClassName());
    const char* tag = exportEntry ? sound.ExportEntryTag() : sound.SaveTag();
    // The plain class has no record of its own and writes nothing.
    if (*tag == '\0') return true;
    out.Tag(tag);
    out.TagString("$n$", sound.m_Name);
    out.TagString("$fi$", sound.GetFileName());
    out.TagString("$lk$", sound.m_LinkName);
    return true;
}

bool ReadBitmap(FunReader& in, CShapeBitmap& bitmap) {
    static constexpr const char* kClass = "CShapeBitmap";
    if (!in.Expect(FunTag("$fi$", "$file$", "$file$"), kClass)) return false;
    bitmap.SetFileName(in.ReadString());
    // A version 62 record ends here, and both names keep their values; reading on would take the
    // next record's lines for them.
    if (in.FileVersion() < 63) return true;
    // Only the short form of the name tag is accepted here.
    if (!in.TagString("$n$", kClass, bitmap.m_Name)) return false;
    return in.TagString("$lk$", kClass, bitmap.m_LinkName);
}

bool ReadSound(FunReader& in, CSwfSound& sound) {
    static constexpr const char* kClass = "CSwfSound";
    if (!in.Expect(FunTag("$n$", "$name$", "$name$"), kClass)) return false;
    sound.m_Name = in.ReadString();
    if (!in.Expect(FunTag("$fi$", "$file$", "$file$"), kClass)) return false;
    sound.SetFileName(in.ReadString());
    // Only the link name depends on the version: a version 53 sound still has its name and file.
    if (in.FileVersion() < 54) return true;
    return in.TagString("$lk$", kClass, sound.m_LinkName);
}

}  // namespace glim::fun
