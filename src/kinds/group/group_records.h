#pragma once
// Document records of the group kind. A parent's record is "$sgp$", the base
// record and the button settings, then its actions, effects and motion path;
// a state's is "$sg$", its parent and group parent, the member count, the
// skeleton, then every member's own record.

namespace glim {

class BodyParse;
class CShapeGroup;
class CShapeGroupParent;
class FunDocContext;
class FunReader;
class FunWriter;
struct KindEntry;

namespace fun {

bool WriteGroupParent(const CShapeGroupParent& p, FunWriter& out, FunDocContext& doc, bool bAllParent);
// Reads the lines after the parent's tag.
bool ReadGroupParent(FunReader& in, FunDocContext& doc, CShapeGroupParent& p);
bool WriteGroupState(const CShapeGroup& s, FunWriter& out, FunDocContext& doc, bool bAllParent);
// Reads the lines after the state's tag.
bool ReadGroupState(FunReader& in, FunDocContext& doc, CShapeGroup& s);

// Sets the kind entry's tags, readers and writers to the group records.
void AddGroupRecords(KindEntry& entry);

}  // namespace fun
}  // namespace glim
