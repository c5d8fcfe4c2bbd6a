#pragma once
// Document records of bones: the bones shape ("$bop$"), the bone in one key
// frame ("$bs$"), and the skeleton ("$sk$") with its bones, shared joints
// ("$sj$") and bones points ("$sbp$"), written after the record of the state
// that owns the skeleton.

namespace glim {

class BodyParse;
class CBonesByFrame;
class CBonesShape;
class CSkeleton;
class FunDocContext;
class FunWriter;
class KindRegistry;
struct KindEntry;

namespace fun {

bool WriteBonesShape(const CBonesShape& p, FunWriter& out, FunDocContext& doc);
// A bone names its parent by its place among the movie's bones parents (all
// parents), or among those a partial write copies.
bool WriteBone(const CBonesByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent);
bool WriteSkeleton(const CSkeleton& skeleton, FunWriter& out, FunDocContext& doc, bool bAllParent);

// Sets the entry's records and tags, and adds the skeleton tags and support.
void AddBonesRecords(KindEntry& entry);
bool AddSkeletonTags(KindRegistry& registry);

}  // namespace fun
}  // namespace glim
