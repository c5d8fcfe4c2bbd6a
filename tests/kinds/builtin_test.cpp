// The program's registry: every registration is accepted, and the record tags
// a document may hold are exactly the ones the reader has always known.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "kinds/builtin.h"
#include "kinds/nsided/nsided.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace {

// Every record tag of the body, by the part of the program that reads it.
const std::vector<std::string>& KnownTags() {
    static const std::vector<std::string> tags = {
        // end, settings and list sizes
        "$end$",
        "$endmovie$",
        "$rmode$",
        "$loop$",
        "$wm$",
        "$j32$",
        "$sjq$",
        "$fva$",
        "$mdt$",
        "$mdd$",
        "$fol$",
        "$ldf$",
        "$lcp$",
        "$lcp8$",
        "$ltg$",
        "$zc$",
        "$fv$",
        "$vo$",
        "$nso$",
        "$nbi$",
        "$ncp$",
        "$nfo$",
        "$ngp$",
        "$nho$",
        "$nbp$",
        "$nsp$",
        "$nfr$",
        "$sam$",
        "$esa$",
        // movie section
        "$fnm$",
        "$kf$",
        "$keyframe$",
        "$gf$",
        "$groupframe$",
        "$fs$",
        "$framesound$",
        "$sce$",
        "$mc$",
        "$mce$",
        // the movie library
        "$mcl$",
        "$btl$",
        "$mcel$",
        // motion path
        "$lmp$",
        // actions (the last three: records of older documents)
        "$me$",
        "$plm$",
        "$bplm$",
        "$bplmtt$",
        "$stm$",
        "$bstm$",
        "$bstmtt$",
        "$lom$",
        "$blom$",
        "$ulm$",
        "$bulm$",
        "$sts$",
        "$bsts$",
        "$bststt$",
        "$dyt$",
        "$bdyt$",
        "$svr$",
        "$bsvr$",
        "$lvr$",
        "$blvr$",
        "$gur$",
        "$bgur$",
        "$fsc$",
        "$bfsc$",
        "$js$",
        "$bjs$",
        "$dm$",
        "$bpr$",
        "$bpb$",
        "$as$",
        "$cas$",
        "$bas$",
        "$ctg$",
        "$sas$",
        "$go$",
        "$bgo$",
        "$plr$",
        "$str$",
        "$gor$",
        // n-sided shapes, vertices and gradient fills
        "$np$",
        "$nsidedshape$",
        "$ns$",
        "$nsidedbyframe$",
        "$lv$",
        "$linevertex$",
        "$sv$",
        "$splinevertex$",
        "$pl$",
        "$linevertexbyframe$",
        "$ps$",
        "$splinevertexbyframe$",
        "$gra$",
        "$ssam$",
        "$gsam$",
        "$gsa$",
        "$gbd$",
        // shapes with holes
        "$hp$",
        "$shapewithhole$",
        "$hps$",
        "$shapewithholebyframe$",
        // bones and skeletons
        "$bop$",
        "$bs$",
        "$sk$",
        "$sj$",
        "$sbp$",
        // groups
        "$sgp$",
        "$sg$",
        // effects: transitions, spin and rotate, letter effects, filters and their bands
        "$fai$",
        "$fao$",
        "$exp$",
        "$shr$",
        "$zi$",
        "$zo$",
        "$se$",
        "$re$",
        "$spms$",
        "$ftc$",
        "$alb$",
        "$all$",
        "$baw$",
        "$bl2$",
        "$blf$",
        "$bli$",
        "$blo$",
        "$blu$",
        "$boms$",
        "$bsl$",
        "$clo$",
        "$cro$",
        "$cwh$",
        "$cwo$",
        "$dems$",
        "$dims$",
        "$dis$",
        "$ela$",
        "$exl$",
        "$exms$",
        "$faf$",
        "$fdi$",
        "$fla$",
        "$fli$",
        "$flms$",
        "$fra$",
        "$grm$",
        "$hil$",
        "$jsms$",
        "$jtms$",
        "$ldi$",
        "$lig$",
        "$mat$",
        "$mer$",
        "$mfa$",
        "$mot$",
        "$mov$",
        "$ms1$",
        "$ms2$",
        "$ms3$",
        "$ms4$",
        "$ms5$",
        "$mse$",
        "$mtr$",
        "$mvb$",
        "$mwi$",
        "$opm$",
        "$par$",
        "$pwa$",
        "$rai$",
        "$ran$",
        "$rev$",
        "$rims$",
        "$rip$",
        "$riw$",
        "$shms$",
        "$shs$",
        "$sims$",
        "$sli$",
        "$snms$",
        "$spa$",
        "$sta$",
        "$swa$",
        "$swms$",
        "$tic$",
        "$tims$",
        "$tw1$",
        "$van$",
        "$w1ms$",
        "$w2ms$",
        "$w3ms$",
        "$wo4$",
        "$zims$",
        "$zoms$",
        "$dsf$",
        "$blr$",
        "$glf$",
        "$bef$",
        "$ggf$",
        "$acf$",
        "$gbf$",
        "$cnv$",
        "$fbd$",
        "$fbi$",
        "$fbo$",
        // preloaders and movie-clip parameters
        "$tpr$",
        "$fup$",
        "$qpr$",
        "$apm$",
        "$bpm$",
        "$cpm$",
        "$fpm$",
        "$npm$",
        "$tpm$",
        "$tpn$",
        // bitmaps and sounds, of the movie and of the export lists
        "$b$",
        "$dvb$",
        "$reb$",
        "$blb$",
        "$dlb$",
        "$s$",
        "$sound$",
        "$mp3$",
        "$slb$",
        "$mp3l$",
        // fonts, character glyphs and their parents, glyph holders
        "$f$",
        "$shapefont$",
        "$gs$",
        "$charglyph$",
        "$glp$",
        "$glyphparent$",
        "$gh$",
        "$glyphholder$",
        // static text
        "$tp$",
        "$shapetext$",
        "$ts$",
        "$textbyframe$",
        "$tgp$",
        "$tg$",
        "$tfp$",
        "$tfs$",
        // non-text symbols and their glyphs
        "$ntgp$",
        "$ntg$",
        "$ntp$",
        "$nts$",
        // movie clips, buttons and sprite glyphs
        "$spp$",
        "$sps$",
        "$sbu$",
        "$buf$",
        "$mgp$",
        "$mg$",
        // interface components and the scroll pane's pages
        "$sbr$",
        "$sbs$",
        "$pbn$",
        "$pbs$",
        "$cbx$",
        "$cbs$",
        "$sdr$",
        "$sls$",
        "$lbx$",
        "$lbs$",
        "$obx$",
        "$obs$",
        "$spn$",
        "$scs$",
        "$cp$",
        "$ssh$",
        "$sss$",
        "$shp$",
        "$toi$",
        "$smp$",
        "$mps$",
        "$pli$",
        // embedded SWF objects, FLV videos and FLV clips
        "$swp$",
        "$sws$",
        "$flv$",
        "$fls$",
        "$sfv$",
        "$fcs$",
        // the 3D text effects
        "$ts3d$",
        "$tu3d$",
        "$tr3d$",
        "$jol3d$",
        "$pl3d$",
        "$pw3d$",
        "$ne3d$",
        "$sh3d$",
        "$st3d$",
        "$sw3d$",
        "$bf3d$",
        "$ac3d$",
        "$kr3d$",
        "$to3d$",
        "$as3d$",
        "$bo3d$",
        "$el3d$",
        "$zr3d$",
        "$cl3d$",
        "$di3d$",
        "$dr3d$",
        "$in3d$",
        "$t3d$",
        "$lb3d$",
        "$or3d$",
        "$ro3d$",
        "$tb3d$",
        "$tw3d$",
        "$zm3d$",
        "$ar3d$",
        "$ba3d$",
        "$rt3d$",
        "$rl3d$",
        "$zy3d$",
        "$ta3d$",
        "$bi3d$",
        "$bu3d$",
        "$he3d$",
        "$hi3d$",
        "$re3d$",
        "$sp3d$",
        "$pu3d$",
        "$rd3d$",
        "$r23d$",
        "$3d1$",
        "$3d2$",
        "$3d3$",
        "$3d4$",
        "$3d5$",
    };
    return tags;
}

TEST(BuiltInKindsTest, EveryRegistrationIsAccepted) {
    KindRegistry r;
    EXPECT_TRUE(RegisterBuiltInKinds(r));
    KindRegistry again;
    EXPECT_TRUE(RegisterBuiltInKinds(again));   // a second document fills its own
    EXPECT_FALSE(RegisterBuiltInKinds(again));  // but never twice
}

TEST(BuiltInKindsTest, VertexAndNSidedShapesAreMadeAndTweenedByTheirKind) {
    KindRegistry r;
    ASSERT_TRUE(RegisterBuiltInKinds(r));
    for (KindId kind : {&kVertexShapeKind, &kNSidedKind}) {
        const KindEntry* e = r.Find(kind);
        ASSERT_NE(e, nullptr) << kind->parentClass;
        EXPECT_EQ(r.FindByClassName(kind->parentClass), e);
        EXPECT_EQ(e->makeParent()->Kind(), kind);
        EXPECT_EQ(e->makeState()->Kind(), kind);
        EXPECT_NE(e->buildTweens, nullptr);
    }
    EXPECT_TRUE(r.Find(&kNSidedKind)->makeState()->Is(KindTrait::NSided));
    EXPECT_FALSE(r.Find(&kVertexShapeKind)->makeState()->Is(KindTrait::NSided));
}

TEST(BuiltInKindsTest, TheReaderKnowsEveryDocumentTagAndNoOther) {
    KindRegistry r;
    ASSERT_TRUE(RegisterBuiltInKinds(r));
    std::vector<std::string> known = KnownTags();
    std::sort(known.begin(), known.end());
    const std::vector<std::string> registered = r.FunTags();
    std::vector<std::string> unlisted, unregistered;
    std::set_difference(registered.begin(), registered.end(), known.begin(), known.end(), std::back_inserter(unlisted));
    std::set_difference(known.begin(), known.end(), registered.begin(), registered.end(),
                        std::back_inserter(unregistered));
    EXPECT_EQ(unlisted, std::vector<std::string>{});
    EXPECT_EQ(unregistered, std::vector<std::string>{});
    EXPECT_EQ(registered, known);  // and no tag twice
    for (const std::string& tag : known) EXPECT_NE(r.FindFunTag(tag), nullptr) << tag;
    EXPECT_EQ(r.FindFunTag("$nosuchtag$"), nullptr);
}

}  // namespace
}  // namespace glim
