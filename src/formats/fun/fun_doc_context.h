#pragma once
// The document as the file format sees it: the settings that the header and
// the body store, the version of the text being read, the base counts of a
// read that adds to a movie, the current movie and holder, and the hooks for
// parts of the document that other folders own (preloader, colour samples,
// scenes, the bug-report trace, message boxes).
//
// The document class derives from FunDocContext; tests use it directly.

#include <cstdint>
#include <string>
#include <vector>

#include "model/registry/kind_registry.h"

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class CFunFile;
class FunWriter;
class FunReader;

// The format version this program writes.
inline constexpr int kProgramVersion = 94;

// Settings of the header and of the body's setting tags, with the values of a
// new document.
struct DocSettings {
  unsigned m_nMovieWidth = 550;
  unsigned m_nMovieHeight = 300;
  unsigned m_nFrameRate = 16;
  std::uint32_t m_clrBackground = 16777215;  // red in the low byte
  std::string m_strBackgroundImage;
  int m_nBackgroundImageX = 0;
  int m_nBackgroundImageY = 0;
  int m_nBackgroundJpegQuality = 85;
  int m_nJpegQuality = 85;
  int m_nSoundBits = 4;
  unsigned m_nDefaultTweens = 6;
  std::string m_strRippleMode;
  bool m_bLoop = true;
  bool m_bTransparent = false;
  bool m_bJpegForAlphaImages = true;
  int m_nSkinJpegQuality = 95;
  std::string m_strFlashVars;
  std::string m_strMetaTitle;
  std::string m_strMetaDescription;
  std::string m_strSwfSubfolder;
  bool m_bLoadFirst = true;
  bool m_bFlash6Components = false;
  bool m_bFlash8Components = false;
  bool m_bExportTransitionsGif = false;
  bool m_bCompress = true;
  int m_nFlashVersion = -2;
  int m_bVarIsObjectName = 0;

  bool operator==(const DocSettings&) const = default;
};

// Sizes of the eight counted lists of the current movie when a read that adds
// to it began; an object index i read from the text names entry base + i.
struct BaseCounts {
  int m_nBaseShapeParents = 0;
  int m_nBaseBonesParents = 0;
  int m_nBaseFonts = 0;
  int m_nBaseGlyphHolders = 0;
  int m_nBaseCharGlyphParents = 0;
  int m_nBaseSymbolGlyphParents = 0;
  int m_nBaseSounds = 0;
  int m_nBaseBitmaps = 0;

  bool operator==(const BaseCounts&) const = default;
};

// The values of the preloader block of documents older than version 72, as
// read; the document turns them into a preloader effect.
struct LegacyPreloader {
  bool on = false;
  int percent = 100;
  int style = 0;
  std::string movieFile;
  std::string loadingText = "Loading";
  std::uint32_t textColor = 0;
  int textSize = 10;
  int charSet = 0;
  std::string fontName;
  int fontWeight = 500;
  int italic = 0;
  bool progressBar = false;
  int barWidth = 80;
  int barHeight = 6;
  std::uint32_t barColor = 0;
  int barThickness = 0;
  int barX = 0;
  int barY = 0;
};

class FunDocContext {
 public:
  FunDocContext() = default;
  FunDocContext(const FunDocContext&) = delete;
  FunDocContext& operator=(const FunDocContext&) = delete;
  virtual ~FunDocContext();

  DocSettings m_Settings;

  // What the document can hold: shape kinds, effect families, record tags.
  KindRegistry& Kinds() { return m_Kinds; }
  const KindRegistry& Kinds() const { return m_Kinds; }

  int m_nProgramVersion = kProgramVersion;
  int m_nFileVersion = 0;  // version of the text being (last) read
  // Size and background of the text last read, set by every reader kind.
  unsigned m_nReadWidth = 0;
  unsigned m_nReadHeight = 0;
  std::uint32_t m_clrReadBackground = 0;

  BaseCounts m_Base;

  // Movie numbering of the save under way.
  int m_nSaveCounter = 0;
  std::vector<CFunMovie*> m_SavedMovies;  // not owned; every movie read, in order

  CFunFile* m_pActiveReader = nullptr;  // the reader while a read runs
  // Diagnostics ("MakeAsciiFun"): a read of a compressed document leaves a
  // copy of its text in the process's private temp folder, named here.
  bool m_bMakeAsciiFun = false;
  std::string m_strAsciiCopyPath;
  // The buffer document of copy, paste and symbol editing, kept in memory.
  std::string m_strTempBuffer;
  bool m_bWritingSingleShape = false;   // a shape state omits its group link

  CFunMovie* GetCurrentMovie() const { return m_pCurrentMovie; }
  CFunMovieHolder* PeekCurrentMovieHolder() const { return m_pCurrentHolder; }
  // Makes the pair current; callers pass the holder's own movie (or the
  // document's main movie with no holder).
  void SetCurrentMovie(CFunMovieHolder* holder, CFunMovie* movie) {
    m_pCurrentHolder = holder;
    m_pCurrentMovie = movie;
  }

  // Message box of the reading and writing (default: the host's message box).
  virtual void ShowMessage(const std::string& text);
  // One line to "bugreport.txt" (default: the application's bug report).
  virtual void TraceToBugReport(const std::string& text);

  // The preloader effect of the header (row 13); written only when present.
  virtual bool HasPreloader() const { return false; }
  virtual bool WritePreloader(FunWriter& out);
  // The legacy preloader block of an old document, for the open reader only.
  virtual void ApplyLegacyPreloader(const LegacyPreloader& values);

  // The save-index preparation of the document's movies: clears the numbers
  // of its movies and, unless forExport, numbers its library movies so that a
  // buffer document refers to them by number (see PrepareSaveIndices in
  // formats/fun/movie/movie_section.h). The default document keeps no library.
  virtual void PrepareMovieNumbers(bool forExport) { (void)forExport; }

  // Colour and gradient samples of the header.
  virtual int GetSolidSampleCount() const { return 0; }
  virtual int GetGradientSampleCount() const { return 0; }
  virtual bool WriteSamples(FunWriter& out);  // solid samples, then gradient samples
  virtual void ReserveSamples(int solid, int gradient);

 private:
  KindRegistry m_Kinds;
  CFunMovie* m_pCurrentMovie = nullptr;
  CFunMovieHolder* m_pCurrentHolder = nullptr;
};

}  // namespace glim
