/*
 * Registers handlers that turn each tagged library movie in a document's text into a movie of the
 * document's library. An opening handler makes a temporary clip or button, adds its nested movie
 * to the library and enters it for reading. The parser's nested owner links both ends: it must be
 * unset at the opening tag and set at the closing one.
 */
#include "kinds/clip/library_records.h"

#include <memory>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/movie/movie_section.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

bool LibraryMovieStart(BodyParse& p, bool button, const char* tag) {
    // Library movies stand beside the main movie, never inside another.
    if (p.NestingDepth() > 0 || p.cur.nestedOwner) return p.In().Fail("unknown tag " + std::string(tag));
    std::unique_ptr<CShapeSprite> owner = button ? std::make_unique<CShapeButton>() : std::make_unique<CShapeSprite>();
    owner->CreateNestedMovie(&p.Doc());
    CFunMovie* movie = owner->GetMovie();
    CFunMovieHolder* holder = owner->GetHolder();
    if (!movie || !holder) return p.In().BadValue(tag, "CFunMovie");
    p.Doc().AddLibraryMovie(movie->shared_from_this());
    p.cur.nestedOwner = MakeParserOwned(std::move(owner));
    return EnterNestedMovie(p, holder, tag, "CFunMovie");
}

bool LibraryMovieEnd(BodyParse& p) {
    if (!p.cur.nestedOwner || !LeaveNestedMovie(p)) return p.In().Fail("unknown tag $mcel$");
    // The movie lives on in the library; its temporary clip goes.
    p.cur.nestedOwner.reset();
    // Cleared so that a record after the closing tag cannot land in a shape, state or key frame of
    // the library movie just left.
    p.cur.shapeParent = nullptr;
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return true;
}

}  // namespace

bool RegisterMovieLibrary(KindRegistry& registry) {
    bool ok = registry.AddFunTag("$mcl$", [](BodyParse& p) { return LibraryMovieStart(p, false, "$mcl$"); });
    // The call stands before "&& ok" so that this tag is added even when an earlier one was
    // refused.
    ok = registry.AddFunTag("$btl$", [](BodyParse& p) { return LibraryMovieStart(p, true, "$btl$"); }) && ok;
    ok = registry.AddFunTag("$mcel$", LibraryMovieEnd) && ok;
    return ok;
}

}  // namespace glim
