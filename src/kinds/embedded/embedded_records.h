#pragma once
// Document records of embedded SWF objects, FLV videos and FLV movie clips.

namespace glim {

class CShapeSwf;
class CShapeFlv;
class CShapeFlvSprite;
class FunDocContext;
class FunReader;
class FunWriter;

namespace fun {

// "$swp$", the parent's record, "$lef$", "$top$", "$rig$", "$bot$", "$swfp$",
// "$parm$", then the effects and the motion path.
bool WriteSwfObject(const CShapeSwf& s, FunWriter& out, FunDocContext& doc, bool allParents);
// After "$swp$": the parameters only from version 83 on.
bool ReadSwfObject(FunReader& in, FunDocContext& doc, CShapeSwf& s);

// "$flv$", the parent's record, "$w$", "$h$", "$flp$", the effects and the motion path.
bool WriteFlvVideo(const CShapeFlv& f, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadFlvVideo(FunReader& in, FunDocContext& doc, CShapeFlv& f);

// The movie clip's record under "$sfv$".
bool WriteFlvSprite(const CShapeFlvSprite& s, FunWriter& out, FunDocContext& doc, bool allParents);

}  // namespace fun
}  // namespace glim
