/*
 * Supplies the document-side storage that reading and writing share: export lists of bitmaps and
 * sounds, library movies, and colour samples. Entries added to an export list hold a use of their
 * object until ClearExportMedia, which has to run while those objects still exist. The write
 * methods send the lists through a FunWriter in a fixed order, and the record counts apply the
 * same gap tests as the sample writer.
 */
#include "formats/fun/fun_doc_context.h"

#include <algorithm>

#include "formats/fun/fun_writer.h"
#include "formats/fun/records/gradient_records.h"
#include "formats/fun/records/media_records.h"

namespace glim {

namespace {
bool NoSolidGap(const CSolidSample&) { return false; }
// Used by both WriteSamples and GradientSampleRecordCount, so that the count in the header matches
// the records that follow it.
bool WithoutGradient(const CGradientSample& s) { return !s.m_pGradient; }

template <class T>
void AddRef(std::vector<ExportMediaRef<T>>& list, T* object, std::unique_ptr<T> owned) {
    // A null object is ignored. Adding one listed bitmap twice leaves one entry and one AddRef,
    // which the single Release in ClearRefs balances.
    if (!object) return;
    auto same = [object](const ExportMediaRef<T>& e) { return e.object == object; };
    if (std::any_of(list.begin(), list.end(), same)) return;
    object->AddRef();
    ExportMediaRef<T> entry;
    entry.object = object;
    entry.owned = std::move(owned);
    list.push_back(std::move(entry));
}

template <class T>
void ClearRefs(std::vector<ExportMediaRef<T>>& list) {
    for (auto& e : list) {
        // Owned objects are not released here: clearing the list destroys them through their
        // unique_ptr.
        if (!e.owned && e.object) e.object->Release();
    }
    list.clear();
}

}  // namespace

// The objects of the movies' lists may be gone by now: their entries are
// dropped without touching them (the document clears the lists first).
FunDocContext::~FunDocContext() = default;

void FunDocContext::AddExportBitmap(CShapeBitmap* bitmap) { AddRef(m_ExportBitmaps, bitmap, {}); }

void FunDocContext::AddExportBitmap(std::unique_ptr<CShapeBitmap> bitmap) {
    // The raw pointer is taken before the move, after which `bitmap` is null.
    CShapeBitmap* raw = bitmap.get();
    AddRef(m_ExportBitmaps, raw, std::move(bitmap));
}

void FunDocContext::AddExportSound(CSwfSound* sound) { AddRef(m_ExportSounds, sound, {}); }

void FunDocContext::AddExportSound(std::unique_ptr<CSwfSound> sound) {
    CSwfSound* raw = sound.get();
    AddRef(m_ExportSounds, raw, std::move(sound));
}

void FunDocContext::ClearExportMedia() {
    ClearRefs(m_ExportBitmaps);
    ClearRefs(m_ExportSounds);
}

bool FunDocContext::WriteExportMedia(FunWriter& out) {
    for (const auto& e : m_ExportBitmaps) {
        if (e.object && !fun::WriteBitmap(out, *this, *e.object, true)) return false;
    }
    for (const auto& e : m_ExportSounds) {
        if (e.object && !fun::WriteSound(out, *this, *e.object, true)) return false;
    }
    return true;
}

// With no preloader to write, true keeps the save going.
bool FunDocContext::WritePreloader(FunWriter&) { return true; }

std::vector<CFunMovie*> FunDocContext::GetLibraryMovies() const {
    std::vector<CFunMovie*> movies;
    for (const MovieHandle& m : m_LibraryMovies) movies.push_back(m.get());
    return movies;
}

void FunDocContext::ApplyLegacyPreloader(const LegacyPreloader&) {}

bool FunDocContext::WriteSamples(FunWriter& out) {
    for (int i = 0; i < m_SolidSamples.Count(); ++i) {
        const CSolidSample* s = m_SolidSamples.Get(i);
        if (!s) continue;
        out.Tag("$ssam$");
        out.TagColor("$c$", s->m_Color);
        out.TagInt("$t$", s->m_nTransparency);
    }
    for (int i = 0; i < m_GradientSamples.Count(); ++i) {
        const CGradientSample* s = m_GradientSamples.Get(i);
        if (!s || WithoutGradient(*s)) continue;
        out.Tag("$gsam$");
        if (!fun::WriteGradientSample(out, *s->m_pGradient)) return false;
    }
    return true;
}

int FunDocContext::SolidSampleRecordCount() const { return m_SolidSamples.CountUsable(NoSolidGap); }
int FunDocContext::GradientSampleRecordCount() const { return m_GradientSamples.CountUsable(WithoutGradient); }

void FunDocContext::ReserveSamples(int solid, int gradient) {
    // A count of 0 or less leaves the list as it stands; it does not empty it.
    if (solid > 0) m_SolidSamples.SetCount(solid);
    if (gradient > 0) m_GradientSamples.SetCount(gradient);
}

}  // namespace glim
