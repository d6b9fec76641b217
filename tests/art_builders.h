// The art tests put into a document: closed rectangles and squares with corner anchors, compound
// paths of squares side by side, and open paths with handles. One set for every fixture;
// each touches only the document it is given, and keeps one selection flag per segment as the
// host's own art does.
#pragma once

#include <initializer_list>
#include <vector>

#include "AIArt.h"
#include "document/document.h"

namespace qv::test {

// A closed path around the rectangle, corners only (no handles), from the lower-left corner
// upwards, at the top of `where`.
inline host::Art& addRectangle(host::Document& doc, AIReal left, AIReal bottom, AIReal right,
                               AIReal top, host::Container where = {}) {
  host::Art& art = doc.create(kPathArt, where);
  const AIRealPoint corners[] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
  for (const AIRealPoint corner : corners) art.segments.push_back({corner, corner, corner, true});
  art.segmentSelection.assign(art.segments.size(), kSegmentNotSelected);
  art.closed = true;
  return art;
}

inline host::Art& addSquare(host::Document& doc, AIReal left, AIReal bottom, AIReal size,
                            host::Container where = {}) {
  return addRectangle(doc, left, bottom, left + size, bottom + size, where);
}

// A compound path of squares of `size` whose left sides are at `lefts`.
inline host::Art& addCompound(host::Document& doc, std::initializer_list<AIReal> lefts,
                              AIReal bottom, AIReal size) {
  host::Art& compound = doc.create(kCompoundPathArt);
  for (const AIReal left : lefts) addSquare(doc, left, bottom, size, {nullptr, &compound});
  return compound;
}

// An anchor with its two handles.
struct Point3 {
  AIRealPoint p, in, out;
};

// An open path through `points`, none of them selected, at the top of `where`.
inline host::Art& addPath(host::Document& doc, const std::vector<Point3>& points,
                          host::Container where = {}) {
  host::Art& art = doc.create(kPathArt, where);
  for (const Point3& point : points) art.segments.push_back({point.p, point.in, point.out, false});
  art.segmentSelection.assign(points.size(), kSegmentNotSelected);
  return art;
}

}  // namespace qv::test
