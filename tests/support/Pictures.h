// The pictures a run keeps, as the tests and benchmarks look at them: how many files it has
// decoded, what it keeps, and the controls that drop them or bound them. The run keeps its cache
// protected; the tests reach it through a class of their own derived from it, never made.
#pragma once

#include <cstdint>

#include "toolkit/PictureCache.h"
#include "toolkit/Run.h"

namespace testing {

// The run as a derived class sees it, by a pointer to its protected member.
struct RunInside : tk::Run {
    RunInside() = delete;
    static constexpr auto kPictureCache = &RunInside::pictureCache;
};

inline tk::detail::Cache& pictureCache(const tk::Run& run) { return (run.*RunInside::kPictureCache)(); }

// How many files the run has decoded since it began, and what it keeps.
inline tk::detail::PictureCacheFigures pictureCacheFigures(const tk::Run& run) { return pictureCache(run).figures(); }
// Drops every picture the run keeps, so that the next showing of each reads its file.
inline void forgetPictures(tk::Run& run) { pictureCache(run).clear(); }
// Sets what the run's kept pictures may take in all (tk::kPictureCacheBytes unless set).
inline void limitPictureCache(tk::Run& run, std::int64_t bytes) { pictureCache(run).limit(bytes); }

} // namespace testing
