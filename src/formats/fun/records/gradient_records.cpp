/*
 * Saves and loads gradients as tagged lines in one fixed order that writer and reader must share.
 * Both tagged forms check the object, write their tag and hand over to the untagged record, which
 * puts the bands after the transform terms. Reading is split: the gradient's reader stops after
 * the last transform term, and a band is read by a call of its own once its tag has been consumed.
 */
#include "formats/fun/records/gradient_records.h"

#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/shape/gradient.h"

namespace glim::fun {

namespace {

// The tagged forms of the gradient record.
bool WriteTaggedGradient(FunWriter& out, const CGradient& gradient, const char* tag) {
    // Checked before the tag goes out, so a bad gradient leaves no tag without a record behind it.
    if (gradient.m_nValid != 1) return out.BadPointer("CGradient");
    out.Tag(tag);
    return WriteGradient(out, gradient);
}

}  // namespace

bool WriteGradientBand(FunWriter& out, const CGradientBand& band) {
    if (band.m_nValid != 1) return out.BadPointer(CGradientBand::kClassName);
    out.Tag("$gbd$");
    out.TagColor("$col$", band.m_Color);
    out.TagReal("$pos$", band.m_fPosition);
    out.TagInt("$tra$", band.m_nTransparency);
    return true;
}

bool ReadGradientBand(FunReader& in, CGradientBand& band) {
    // The chain stops at the first line that fails, and the fields after it keep their values.
    return in.TagColor("$col$", "CGradientBand", band.m_Color) &&
           in.TagFloat("$pos$", "CGradientBand", band.m_fPosition) &&
           in.TagInt("$tra$", "CGradientBand", band.m_nTransparency);
}

bool WriteGradient(FunWriter& out, const CGradient& gradient) {
    if (gradient.m_nValid != 1) return out.BadPointer("CGradient");
    out.TagInt("$lin$", gradient.m_bLinear);
    out.TagReal("$gxt$", gradient.m_fCentreX);
    out.TagReal("$gyt$", gradient.m_fCentreY);
    out.TagReal("$gsx$", gradient.m_fScaleX);
    out.TagReal("$gsy$", gradient.m_fScaleY);
    out.TagReal("$grb$", gradient.m_fSkewB);
    out.TagReal("$grc$", gradient.m_fSkewC);
    for (const auto& b : gradient.m_GradientBands) {
        if (!WriteGradientBand(out, *b)) return out.Fail("m_GradientBands -- pBand->Save(out)");
    }
    return true;
}

bool WriteGradientFill(FunWriter& out, const CGradient& gradient) {
    return WriteTaggedGradient(out, gradient, "$gra$");
}

bool WriteGradientSample(FunWriter& out, const CGradient& gradient) {
    return WriteTaggedGradient(out, gradient, "$gsa$");
}

bool ReadGradient(FunReader& in, CGradient& gradient) {
    bool lin = true;
    if (!in.Expect("$lin$", "CGradient") || !in.ReadFlag("$lin$", "CGradient", lin)) return false;
    gradient.m_bLinear = lin ? 1 : 0;
    // The rows stand in file order, matching WriteGradient; swapping two would make the reader
    // expect the wrong tag.
    struct {
        const char* tag;
        float* field;
    } fields[] = {{"$gxt$", &gradient.m_fCentreX}, {"$gyt$", &gradient.m_fCentreY}, {"$gsx$", &gradient.m_fScaleX},
                  {"$gsy$", &gradient.m_fScaleY},  {"$grb$", &gradient.m_fSkewB},   {"$grc$", &gradient.m_fSkewC}};
    for (auto& f : fields)
        if (!in.TagFloat(f.tag, "CGradient", *f.field)) return false;
    return true;
}

}  // namespace glim::fun
