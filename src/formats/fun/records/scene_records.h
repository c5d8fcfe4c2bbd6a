#pragma once
// The scene record of the document header's scene list: "$sce$", "$n$",
// name, "$s$", frame count.

namespace glim {

class CScene;
class FunReader;
class FunWriter;

namespace fun {

// Writes the record with the name's line breaks removed; false without
// writing for a scene no longer valid (traced to the bug report).
bool WriteScene(FunWriter& out, const CScene& scene);
// Reads the lines after "$sce$"; false after a message.
bool ReadScene(FunReader& in, CScene& scene);

}  // namespace fun
}  // namespace glim
